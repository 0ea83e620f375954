#include "cp1252/referencia.h"

#include "cp1252/conversao.h"

namespace quizarno::cp1252 {
namespace {

constexpr std::size_t kMaxDigitos = 7;  // U+10FFFF is 1114111

bool PermitidoEmXml(char32_t c) {
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

std::optional<Referencia> LerReferencia(std::string_view texto, std::size_t pos) {
    if (pos + 3 >= texto.size() || texto[pos] != '&' || texto[pos + 1] != '#' || texto[pos + 2] == '0')
        return std::nullopt;
    char32_t codigo = 0;
    std::size_t i = pos + 2;
    while (i < texto.size() && i - (pos + 2) < kMaxDigitos && texto[i] >= '0' && texto[i] <= '9')
        codigo = codigo * 10 + static_cast<char32_t>(texto[i++] - '0');
    if (i == pos + 2 || i >= texto.size() || texto[i] != ';' || !PermitidoEmXml(codigo))
        return std::nullopt;
    // Only the form the decoders write: a character the code page holds has its own byte instead.
    Texto escrito;
    AcrescentaCodigo(escrito, codigo);
    const std::size_t tamanho = i + 1 - pos;
    if (escrito != texto.substr(pos, tamanho))
        return std::nullopt;
    return Referencia{codigo, tamanho};
}

}  // namespace quizarno::cp1252
