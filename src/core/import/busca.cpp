#include "import/busca.h"

#include <cstring>

#include "cp1252/texto.h"

namespace quizarno::import {

using cp1252::MaiusculaAscii;

std::size_t BuscaSemCaixa(std::string_view texto, std::string_view marcador, std::size_t de) {
    if (marcador.empty() || de > texto.size() || marcador.size() > texto.size() - de)
        return std::string_view::npos;
    const char primeira = MaiusculaAscii(marcador[0]);
    const char outra = (primeira >= 'A' && primeira <= 'Z') ? static_cast<char>(primeira + 32) : primeira;
    const char* const fimBusca = texto.data() + (texto.size() - marcador.size()) + 1;
    // The next byte of each case that can start a match; each is looked for again only once passed, so
    // a search costs one pass over the text it crosses.
    auto proxima = [fimBusca](const char* de, char c) -> const char* {
        if (de >= fimBusca)
            return nullptr;
        return static_cast<const char*>(std::memchr(de, c, static_cast<std::size_t>(fimBusca - de)));
    };
    const char* a = proxima(texto.data() + de, primeira);
    const char* b = outra == primeira ? nullptr : proxima(texto.data() + de, outra);
    while (a || b) {
        const char* p = !a ? b : !b ? a : (a < b ? a : b);
        std::size_t k = 1;
        while (k < marcador.size() && MaiusculaAscii(p[k]) == MaiusculaAscii(marcador[k]))
            ++k;
        if (k == marcador.size())
            return static_cast<std::size_t>(p - texto.data());
        if (p == a)
            a = proxima(a + 1, primeira);
        if (p == b)
            b = proxima(b + 1, outra);
    }
    return std::string_view::npos;
}

}  // namespace quizarno::import
