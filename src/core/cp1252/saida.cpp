#include "cp1252/saida.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cp1252/conversao.h"
#include "cp1252/referencia.h"

namespace quizarno::cp1252 {
namespace {

// What a byte asks of the converter beyond being copied.
enum Classe : std::uint8_t { kCopia, kAlto, kEComercial, kCr, kLf };

struct Utf8DeByte {
    std::array<char, 3> bytes;
    std::uint8_t tamanho;
};

// The UTF-8 form of every byte (the ASCII half is never looked up).
const std::array<Utf8DeByte, 256>& TabelaUtf8() {
    static const std::array<Utf8DeByte, 256> tabela = [] {
        std::array<Utf8DeByte, 256> t{};
        for (int b = 0x80; b < 0x100; ++b) {
            const char32_t c = ParaUnicode(static_cast<unsigned char>(b));  // below U+10000
            if (c < 0x800)
                t[b] = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
            else
                t[b] = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                         static_cast<char>(0x80 | (c & 0x3F))},
                        3};
        }
        return t;
    }();
    return tabela;
}

std::array<Classe, 256> Classes(bool linhas) {
    std::array<Classe, 256> t{};
    for (int b = 0x80; b < 0x100; ++b)
        t[b] = kAlto;
    t['&'] = kEComercial;
    if (linhas) {
        t['\r'] = kCr;
        t['\n'] = kLf;
    }
    return t;
}

// A code point of U+0080 or above as UTF-8.
char* EscreveUtf8(char* o, char32_t c) {
    if (c < 0x800) {
        *o++ = static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        *o++ = static_cast<char>(0xE0 | (c >> 12));
        *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        *o++ = static_cast<char>(0xF0 | (c >> 18));
        *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    *o++ = static_cast<char>(0x80 | (c & 0x3F));
    return o;
}

// How many of the kLote bytes at `s` can be copied as they are before one the converter must look at
// (kLote when none).
#if defined(__SSE2__)
constexpr int kLote = 16;

int BytesSimples(const char* s, bool linhas) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    __m128i atencao = _mm_cmpeq_epi8(v, _mm_set1_epi8('&'));
    if (linhas)
        atencao = _mm_or_si128(atencao, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                                     _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
    // The high bit of each byte: set for the bytes above 0x7F and for the ones compared equal.
    const auto r = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(v, atencao)));
    return r == 0 ? kLote : std::countr_zero(r);
}
#else
constexpr int kLote = 8;
constexpr std::uint64_t kUns = 0x0101010101010101;
constexpr std::uint64_t kAltos = 0x8080808080808080;

// Nonzero when one of the eight bytes of `v` is `c`; the lowest flag is exact.
constexpr std::uint64_t TemByteIgual(std::uint64_t v, unsigned char c) {
    const std::uint64_t x = v ^ (kUns * c);
    return (x - kUns) & ~x & kAltos;
}

int BytesSimples(const char* s, bool linhas) {
    std::uint64_t v;
    std::memcpy(&v, s, sizeof v);
    std::uint64_t r = (v & kAltos) | TemByteIgual(v, '&');
    if (linhas)
        r |= TemByteIgual(v, '\r') | TemByteIgual(v, '\n');
    return r == 0 ? kLote : std::countr_zero(r) / 8;
}
#endif

}  // namespace

ConversorSaida::ConversorSaida(FormaSaida forma) : forma_(forma) {}

std::string_view ConversorSaida::Converter(std::string_view pedaco) {
    Esvaziar();
    Acrescentar(pedaco);
    return Convertido();
}

void ConversorSaida::Garante(std::size_t mais) {
    if (usado_ + mais <= capacidade_)
        return;
    const std::size_t nova = std::max(usado_ + mais, 2 * capacidade_);
    // Left uninitialised, as make_unique_for_overwrite would leave it (not every standard library has it).
    std::unique_ptr<char[]> maior(new char[nova]);
    if (usado_ > 0)
        std::memcpy(maior.get(), buffer_.get(), usado_);
    buffer_ = std::move(maior);
    capacidade_ = nova;
}

void ConversorSaida::Acrescentar(std::string_view pedaco) {
    if (forma_ == FormaSaida::Cp1252) {
        Garante(pedaco.size());
        std::memcpy(buffer_.get() + usado_, pedaco.data(), pedaco.size());
        usado_ += pedaco.size();
        return;
    }
    static const std::array<Classe, 256> kLinhas = Classes(true);
    static const std::array<Classe, 256> kSemLinhas = Classes(false);
    const auto& utf8 = TabelaUtf8();

    // Every byte gives at most three (a reference gives fewer than it takes; a lone CR or LF two).
    Garante(3 * pedaco.size());
    char* const inicio = buffer_.get() + usado_;
    char* o = inicio;
    const char* s = pedaco.data();
    const char* const fim = s + pedaco.size();
    if (crNoFim_ && s < fim && *s == '\n')
        ++s;  // the second half of a CR LF already written
    crNoFim_ = false;
    const bool linhas = forma_ == FormaSaida::Quiz;
    const std::array<Classe, 256>& classe = linhas ? kLinhas : kSemLinhas;
    while (s < fim) {
        // Plain ASCII is most of a quiz: copied a batch at a time up to the next byte to look at.
        if (fim - s >= kLote) {
            const int n = BytesSimples(s, linhas);
            std::memcpy(o, s, kLote);
            o += n;
            s += n;
            if (n == kLote)
                continue;
        }
        const auto b = static_cast<unsigned char>(*s);
        switch (classe[b]) {
            case kCopia:
                *o++ = *s++;
                break;
            case kAlto: {
                const Utf8DeByte& u = utf8[b];
                o[0] = u.bytes[0];
                o[1] = u.bytes[1];
                o[2] = u.bytes[2];
                o += u.tamanho;
                ++s;
                break;
            }
            case kEComercial:
                if (const auto ref = LerReferencia(pedaco, static_cast<std::size_t>(s - pedaco.data()))) {
                    o = EscreveUtf8(o, ref->codigo);
                    s += ref->tamanho;
                } else {
                    *o++ = *s++;
                }
                break;
            case kCr:
                *o++ = '\r';
                *o++ = '\n';
                ++s;
                if (s == fim)
                    crNoFim_ = true;
                else if (*s == '\n')
                    ++s;
                break;
            case kLf:
                *o++ = '\r';
                *o++ = '\n';
                ++s;
                break;
        }
    }
    usado_ += static_cast<std::size_t>(o - inicio);
}

std::string QuizParaSaida(std::string_view texto) {
    ConversorSaida conversor(FormaSaida::Quiz);
    return std::string(conversor.Converter(texto));
}

}  // namespace quizarno::cp1252
