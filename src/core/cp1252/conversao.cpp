/*
 * Converts text between UTF-8 and Windows-1252, and line ends to CR LF. Reading, DeUtf8 takes one
 * character at a time and hands its code point to AcrescentaCodigo, which searches kFaixa80 for
 * the byte; writing, ParaUtf8 takes each byte through ParaUnicode, which indexes the same table
 * the other way. NormalizaCrLf stands apart and looks at bytes alone.
 */
#include "cp1252/conversao.h"

#include <array>
#include <cstdint>

#include "cp1252/reserva.h"
#include "cp1252/utf8.h"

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
    // Outside 0x80..0x9F byte and code point are equal. U+0080 falls through to the table, is not
    // in it, and becomes "&#128;".
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)) {
        destino += static_cast<char>(codigo);
        return;
    }
    // The index found gives the byte: U+2014 is at index 23, so it becomes 0x97.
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
    // A first guess only: U+0394 takes two bytes in UTF-8 but six as "&#916;", so the text may
    // still grow.
    ReservarTexto(r, utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            r += utf8[i++];
            continue;
        }
        const CaractereUtf8 c = LerUtf8(utf8, i);
        if (c.valido) {
            AcrescentaCodigo(r, c.codigo);
            i += c.bytes;
        } else {
            r += utf8[i++];  // kept as the Windows-1252 character it would be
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
        EscreverUtf8(r, ParaUnicode(b));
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
            // Skipping the LF keeps a pair from giving two line ends; "\r\r\n" still gives two.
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
