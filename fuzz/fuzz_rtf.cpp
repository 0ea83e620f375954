// The RTF reducer takes any bytes and ends; what it gives is at most as long as the references it makes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "invariantes.h"
#include "leitura/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    const auto texto = quizarno::leitura::RtfParaTexto(bytes);
    // Every displayed character costs at least one source byte, except a line end (2 bytes for "\par"'s 4)
    // and a "&#N;" reference (at most 9 bytes for "\uN" of at least 3): 4 times the input bounds them all.
    quizarno::fuzz::Exige(texto.size() <= 4 * tamanho + 16, "output bounded by the input");
    return 0;
}
