#include "cp1252/conversao.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdint>

#include "cp1252/reserva.h"

namespace quizarno::cp1252 {
namespace {

// Code points of bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

void AcrescentaReferencia(Texto& destino, char32_t codigo) {
    destino += "&#";
    destino += std::to_string(static_cast<std::uint32_t>(codigo));
    destino += ';';
}

}  // namespace

char32_t ParaUnicode(unsigned char byte) {
    return (byte >= 0x80 && byte < 0xA0) ? kFaixa80[byte - 0x80] : static_cast<char32_t>(byte);
}

void AcrescentaCodigo(Texto& destino, char32_t codigo) {
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)) {
        destino += static_cast<char>(codigo);
        return;
    }
    for (std::size_t i = 0; i < kFaixa80.size(); ++i) {
        if (kFaixa80[i] == codigo) {
            destino += static_cast<char>(0x80 + i);
            return;
        }
    }
    AcrescentaReferencia(destino, codigo);
}

Texto DeUtf8(std::string_view utf8) {
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    Texto r;
    ReservarTexto(r, utf8.size());
    const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
    std::int64_t i = 0;
    const auto total = static_cast<std::int64_t>(utf8.size());
    while (i < total) {
        if (s[i] < 0x80) {
            r += static_cast<char>(s[i++]);
            continue;
        }
        std::int32_t j = 0;
        const auto janela = static_cast<std::int32_t>(std::min<std::int64_t>(4, total - i));
        UChar32 c;
        U8_NEXT(s + i, j, janela, c);
        if (c < 0) {
            r += static_cast<char>(s[i++]);  // kept as the Windows-1252 character it would be
        } else {
            AcrescentaCodigo(r, static_cast<char32_t>(c));
            i += j;
        }
    }
    return r;
}

std::string ParaUtf8(std::string_view texto) {
    std::string r;
    r.reserve(texto.size() + texto.size() / 8);
    for (char ch : texto) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            r += ch;
            continue;
        }
        std::uint8_t buf[4];
        std::int32_t n = 0;
        U8_APPEND_UNSAFE(buf, n,
                         static_cast<UChar32>(ParaUnicode(b)));  // code points below U+10000, 3 bytes at most
        r.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
    }
    return r;
}

std::string NormalizaCrLf(std::string_view texto) {
    std::string r;
    r.reserve(texto.size() + texto.size() / 32);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r') {
            r += kCrLf;
            if (i + 1 < texto.size() && texto[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            r += kCrLf;
        } else {
            r += c;
        }
    }
    return r;
}

}  // namespace quizarno::cp1252
