/*
 * Turns a bank's raw bytes into Windows-1252 text in two steps: Detecta picks an encoding, and
 * Decodificar drops the byte-order mark and hands the rest to that encoding's decoder. Detecta
 * goes from the strongest evidence to the weakest: a mark, then the pattern of NUL bytes, then a
 * count of well-formed UTF-8 sequences against lone high bytes. The UTF-16 walker serves both
 * steps, once to check a guess and once to decode. The functions share no state, so a caller that
 * already holds the encoding passes it on and saves a second scan.
 */
#include "leitura/codificacao.h"

#include <bit>
#include <cstdint>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cp1252/conversao.h"
#include "cp1252/reserva.h"
#include "cp1252/utf8.h"
#include "leitura/mensagens.h"

namespace quizarno::leitura {
namespace {

using cp1252::AcrescentaCodigo;
using cp1252::ReservarTexto;

constexpr char32_t kSubstituto = 0xFFFD;

// Goes through an unsigned type because char may be signed: 0xE9 would otherwise widen to a huge
// char32_t and spoil the shifts and comparisons.
std::uint8_t Byte(std::string_view s, std::size_t i) {
    return static_cast<std::uint8_t>(s[i]);
}

bool Substituto(char32_t u) {
    return u >= 0xD800 && u <= 0xDFFF;
}
bool Alto(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool Baixo(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// `i` counts code units, not bytes, and the caller keeps 2 * i + 1 inside `b`. The bytes 41 00
// give 0x0041 in little endian and 0x4100 in big endian.
char32_t Unidade16(std::string_view b, std::size_t i, bool bigEndian) {
    const char32_t x = Byte(b, 2 * i), y = Byte(b, 2 * i + 1);
    return bigEndian ? x << 8 | y : y << 8 | x;
}

// Walks UTF-16 code units: `emite` gets each character, U+FFFD for an unpaired surrogate and for an odd
// last byte. Gives whether every surrogate was paired and the length even.
template <typename Emite>
bool PercorrerUtf16(std::string_view bytes, bool bigEndian, Emite emite) {
    const std::size_t n = bytes.size() / 2;
    bool inteiro = bytes.size() % 2 == 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t u = Unidade16(bytes, i, bigEndian);
        if (Alto(u) && i + 1 < n && Baixo(Unidade16(bytes, i + 1, bigEndian))) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            emite(0x10000 + ((u - 0xD800) << 10) + (Unidade16(bytes, i + 1, bigEndian) - 0xDC00));
            ++i;
        } else if (Substituto(u)) {
            // Just this unit is consumed, so a character after an unpaired surrogate is still read
            // on its own.
            inteiro = false;
            emite(kSubstituto);
        } else {
            emite(u);
        }
    }
    if (bytes.size() % 2 != 0)
        emite(kSubstituto);
    return inteiro;
}

Texto DeUtf16(std::string_view bytes, bool bigEndian) {
    Texto r;
    ReservarTexto(r, bytes.size() / 2);
    PercorrerUtf16(bytes, bigEndian, [&r](char32_t c) { AcrescentaCodigo(r, c); });
    return r;
}

Texto DeUtf32(std::string_view bytes, bool bigEndian) {
    Texto r;
    ReservarTexto(r, bytes.size() / 4);
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        char32_t u = 0;
        // Big endian shifts the first byte by 24 and the last by 0; little endian the reverse.
        for (std::size_t k = 0; k < 4; ++k)
            u |= static_cast<char32_t>(Byte(bytes, i + k)) << (8 * (bigEndian ? 3 - k : k));
        AcrescentaCodigo(r, u > 0x10FFFF || Substituto(u) ? kSubstituto : u);
    }
    if (bytes.size() % 4 != 0)
        AcrescentaCodigo(r, kSubstituto);
    return r;
}

// A file without a BOM that is plainly UTF-16: the rule of Detecta.
std::optional<Codificacao> Utf16SemBom(std::string_view b) {
    if (b.empty() || b.size() % 2 != 0)
        return std::nullopt;
    std::size_t nulos = 0, pares = 0;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i] == '\0') {
            ++nulos;
            pares += i % 2 == 0 ? 1 : 0;
        }
    // Eight bytes need at least two NULs. NULs at both even and odd offsets fit neither byte order
    // and refuse the guess.
    if (nulos * 4 < b.size() || (pares != 0 && pares != nulos))
        return std::nullopt;
    // At least one NUL is certain here, so this is never 0 == 0. NULs at even offsets are the high
    // bytes of a big-endian file.
    const bool bigEndian = pares == nulos;
    // Decodes into nothing, just to learn whether the surrogates pair up.
    if (!PercorrerUtf16(b, bigEndian, [](char32_t) {}))
        return std::nullopt;
    return bigEndian ? Codificacao::Utf16BE : Codificacao::Utf16LE;
}

std::size_t TamanhoDoBom(Codificacao c) {
    switch (c) {
        case Codificacao::Utf8:
            return 3;
        case Codificacao::Utf16LE:
        case Codificacao::Utf16BE:
            return 2;
        case Codificacao::Utf32LE:
        case Codificacao::Utf32BE:
            return 4;
        case Codificacao::Windows1252:
            break;
    }
    return 0;
}

std::optional<Codificacao> PorBom(std::string_view b) {
    if (b.starts_with("\xEF\xBB\xBF"))
        return Codificacao::Utf8;
    // Tested before UTF-16 LE, whose mark FF FE is the start of this one. The explicit length
    // keeps the NULs, at which a plain literal would end.
    if (b.starts_with(std::string_view("\xFF\xFE\0\0", 4)))
        return Codificacao::Utf32LE;
    if (b.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return Codificacao::Utf32BE;
    if (b.starts_with("\xFF\xFE"))
        return Codificacao::Utf16LE;
    if (b.starts_with("\xFE\xFF"))
        return Codificacao::Utf16BE;
    return std::nullopt;
}

// UTF-8 read a character at a time: each byte that starts no well-formed sequence is its Windows-1252
// character, and the first of them on each line is named in a warning at that line.
TextoDecodificado DeUtf8Misto(std::string_view s) {
    TextoDecodificado r;
    ReservarTexto(r.texto, s.size());
    // Lines count from 1, so 0 means that no line has been warned about yet.
    std::size_t linha = 1, avisada = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::uint8_t b = Byte(s, i);
        if (b < 0x80) {
            if (b == '\n' || (b == '\r' && (i + 1 == s.size() || s[i + 1] != '\n')))
                ++linha;
            r.texto += static_cast<char>(b);
            ++i;
            continue;
        }
        if (const cp1252::CaractereUtf8 c = cp1252::LerUtf8(s, i); c.valido) {
            AcrescentaCodigo(r.texto, c.codigo);
            i += c.bytes;
            continue;
        }
        r.texto += static_cast<char>(b);
        if (avisada != linha) {
            avisada = linha;
            r.achados.push_back({linha,
                                 {},
                                 comum::Gravidade::Aviso,
                                 Mensagem(kCaractereNaoUtf8, {cp1252::ParaUtf8(std::string(1, char(b)))})});
        }
        ++i;
    }
    return r;
}

}  // namespace

Codificacao Detecta(std::string_view bytes) {
    if (const auto c = PorBom(bytes))
        return *c;
    // The UTF-16 guess needs NULs, so a file without one skips its full count.
    if (bytes.find('\0') != std::string_view::npos)
        if (const auto c = Utf16SemBom(bytes))
            return *c;
    std::size_t sequencias = 0, avulsos = 0;
    // At a byte of 0x80 or more: a well-formed sequence, or one lone byte.
    auto le = [&](std::size_t& i) {
        if (const cp1252::CaractereUtf8 c = cp1252::LerUtf8(bytes, i); c.valido) {
            ++sequencias;
            i += c.bytes;
        } else {
            ++avulsos;
            ++i;
        }
    };
    std::size_t i = 0;
#if defined(__SSE2__)
    // A high byte followed by plain ASCII starts no sequence: a lone byte. Sixteen bytes whose high bytes
    // are all followed so (the accents of a Windows-1252 bank) are counted at once; the others are read
    // one by one, a sequence perhaps running past them.
    const char* const p = bytes.data();
    // The second load below starts one byte later and reads up to i + 16, hence 17 bytes and not
    // 16.
    while (i + 17 <= bytes.size()) {
        const auto altos = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))));
        if (altos == 0) {
            i += 16;
            continue;
        }
        // Bit k tells whether the byte after the one at i + k is high, so no bit in common with
        // `altos` means that ASCII follows each high byte of the block.
        const auto depois = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1))));
        if ((altos & depois) == 0) {
            avulsos += static_cast<std::size_t>(std::popcount(altos));
            i += 16;
            continue;
        }
        // A sequence begun near the end may leave `i` past `fim`; the next block starts from
        // there, never inside a sequence.
        for (const std::size_t fim = i + 16; i < fim;) {
            if (Byte(bytes, i) < 0x80)
                ++i;
            else
                le(i);
        }
    }
#endif
    // Reads the tail too short for a block, or the whole file where SSE2 is absent.
    for (i = cp1252::ProximoNaoAscii(bytes, i); i < bytes.size(); i = cp1252::ProximoNaoAscii(bytes, i))
        le(i);
    // A tie goes to Windows-1252. Pure ASCII is such a tie, 0 to 0, and reads the same either way.
    return sequencias > avulsos ? Codificacao::Utf8 : Codificacao::Windows1252;
}

TextoDecodificado Decodificar(std::string_view bytes) {
    return Decodificar(bytes, Detecta(bytes));
}

TextoDecodificado Decodificar(std::string_view bytes, Codificacao c) {
    // The length comes from `c`, not from the mark found, so `c` must be what Detecta gave for
    // these same bytes.
    const std::string_view resto = bytes.substr(PorBom(bytes) ? TamanhoDoBom(c) : 0);
    switch (c) {
        case Codificacao::Utf8:
            return DeUtf8Misto(resto);
        case Codificacao::Utf16LE:
        case Codificacao::Utf16BE:
            return {DeUtf16(resto, c == Codificacao::Utf16BE), {}};
        case Codificacao::Utf32LE:
        case Codificacao::Utf32BE:
            return {DeUtf32(resto, c == Codificacao::Utf32BE), {}};
        case Codificacao::Windows1252:
            break;
    }
    return {Texto(bytes), {}};
}

Texto DeEntrada(std::string_view bytes) {
    return Decodificar(bytes).texto;
}

}  // namespace quizarno::leitura
