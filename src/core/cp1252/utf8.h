#pragma once
// UTF-8 read one character at a time, the way the Unicode standard recommends ("maximal subpart"): a
// well-formed sequence gives its code point; an ill-formed one gives none and covers the bytes from its
// first up to the first byte that cannot continue it (at least one). Well-formed excludes overlong forms,
// surrogates and code points past U+10FFFF.
#include <cstddef>
#include <string>
#include <string_view>

namespace quizarno::cp1252 {

struct CaractereUtf8 {
    char32_t codigo = 0;    // the code point, when `valido`
    std::size_t bytes = 1;  // bytes the sequence covers, well-formed or not
    bool valido = false;
};

// The character that starts at byte `i` of `s` (i < s.size()).
inline CaractereUtf8 LerUtf8(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80)
        return {c, 1, true};
    std::size_t continuacoes = 0;
    unsigned char minimo = 0x80, maximo = 0xBF;  // range of the second byte
    char32_t codigo = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        continuacoes = 1;
        codigo = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        continuacoes = 2;
        codigo = c & 0x0F;
        if (c == 0xE0)
            minimo = 0xA0;  // shorter forms are overlong
        if (c == 0xED)
            maximo = 0x9F;  // past it, the surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        continuacoes = 3;
        codigo = c & 0x07;
        if (c == 0xF0)
            minimo = 0x90;
        if (c == 0xF4)
            maximo = 0x8F;  // past it, beyond U+10FFFF
    } else {
        return {0, 1, false};
    }
    std::size_t k = 1;
    for (; k <= continuacoes; ++k) {
        if (i + k >= s.size())
            return {0, k, false};
        const unsigned char t = b(i + k);
        if (k == 1 ? (t < minimo || t > maximo) : (t < 0x80 || t > 0xBF))
            return {0, k, false};
        codigo = codigo << 6 | (t & 0x3F);
    }
    return {codigo, k, true};
}

// The UTF-8 bytes of a code point (at most U+10FFFF) appended to `destino`.
inline void EscreverUtf8(std::string& destino, char32_t c) {
    if (c < 0x80) {
        destino += static_cast<char>(c);
    } else if (c < 0x800) {
        destino += static_cast<char>(0xC0 | c >> 6);
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        destino += static_cast<char>(0xE0 | c >> 12);
        destino += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        destino += static_cast<char>(0xF0 | c >> 18);
        destino += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        destino += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace quizarno::cp1252
