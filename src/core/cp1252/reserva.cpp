#include "cp1252/reserva.h"

#include <sys/mman.h>

#include <cstdint>

namespace quizarno::cp1252 {
namespace {

// Below this a text's pages are too few to matter.
constexpr std::size_t kGrande = std::size_t{8} << 20;
constexpr std::uintptr_t kPagina = 4096;

}  // namespace

void ReservarTexto(Texto& texto, std::size_t tamanho) {
    const bool nova = tamanho > texto.capacity();
    texto.reserve(tamanho);
    if (!nova || tamanho < kGrande)
        return;
    // Only the whole pages inside the new buffer; a refusal (no huge pages here) changes nothing.
    const auto inicio = (reinterpret_cast<std::uintptr_t>(texto.data()) + kPagina - 1) & ~(kPagina - 1);
    const auto fim = (reinterpret_cast<std::uintptr_t>(texto.data()) + texto.capacity()) & ~(kPagina - 1);
    if (fim > inicio)
        ::madvise(reinterpret_cast<void*>(inicio), fim - inicio, MADV_HUGEPAGE);
}

}  // namespace quizarno::cp1252
