/*
 * Reproduces PHP's treatment of strings where C++ has no equivalent: trimming, numeric strings,
 * loose comparison and base64. IguaisSemTipo rests on LerNumero, and the two public base64
 * functions share one decoder that a flag makes strict or lenient. The functions keep no state
 * between calls; the table they share is built at compile time.
 */
#include "quiz/php.h"

#include <array>
#include <optional>

#include "comum/decimal.h"

namespace quizarno::quiz::php {
namespace {

// Blanks PHP allows around a numeric string.
constexpr bool EhBrancoNumerico(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Value of each byte in the base64 alphabet; -1 for the blanks PHP skips even in strict mode, -2 otherwise.
constexpr std::array<signed char, 256> TabelaBase64() {
    std::array<signed char, 256> t{};
    for (auto& v : t)
        v = -2;
    constexpr std::string_view alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alfabeto.size(); ++i)
        t[static_cast<unsigned char>(alfabeto[i])] = static_cast<signed char>(i);
    for (char c : {'\t', '\n', '\r', ' '})
        t[static_cast<unsigned char>(c)] = -1;
    return t;
}
constexpr auto kBase64 = TabelaBase64();

// Here i counts the accepted alphabet characters, not positions in s, so skipped bytes do not
// shift the groups of four.
std::optional<std::string> Base64(std::string_view s, bool estrito) {
    std::string r;
    r.reserve(s.size() / 4 * 3 + 3);
    std::size_t i = 0, preenchimento = 0;
    unsigned acumulado = 0;
    for (char c : s) {
        if (c == '=') {
            ++preenchimento;
            continue;
        }
        const int v = kBase64[static_cast<unsigned char>(c)];
        if (v == -1 || (v == -2 && !estrito))
            continue;
        // Lenient mode gets here only with a valid character, and decodes it even after a "=";
        // strict mode refuses data after padding.
        if (v == -2 || preenchimento > 0) {
            if (estrito)
                return std::nullopt;
        }
        // For "TWFu", T (19) and W (22) make 1238, and 1238 >> 4 is 77, "M". The first character
        // of a group yields no byte, having only six bits.
        acumulado = (acumulado << 6) | static_cast<unsigned>(v);
        switch (i % 4) {
            case 1:
                r += static_cast<char>((acumulado >> 4) & 0xFF);
                break;
            case 2:
                r += static_cast<char>((acumulado >> 2) & 0xFF);
                break;
            case 3:
                r += static_cast<char>(acumulado & 0xFF);
                acumulado = 0;
                break;
        }
        ++i;
    }
    // One character left over holds six bits, too few for a byte.
    if (estrito && i % 4 == 1)
        return std::nullopt;
    // Padding may be missing, but when present it must complete the group: "TWE=" passes with 3 +
    // 1.
    if (estrito && preenchimento > 0 && (preenchimento > 2 || (i + preenchimento) % 4 != 0))
        return std::nullopt;
    return r;
}

}  // namespace

std::string_view Apara(std::string_view s) {
    // The explicit length keeps the NUL in the set; without it the literal would end there.
    constexpr std::string_view brancos(" \t\n\r\0\x0B", 6);
    const std::size_t i = s.find_first_not_of(brancos);
    if (i == std::string_view::npos)
        return s.substr(s.size());  // empty, but still within s
    return s.substr(i, s.find_last_not_of(brancos) - i + 1);
}

Numero LerNumero(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && EhBrancoNumerico(s[i]))
        ++i;
    // A "+" goes before the digits as a "-" does; the decimal reader takes the "-" and the rest.
    const std::size_t mais = i < s.size() && s[i] == '+' ? 1 : 0;
    // Without this test "+-5" would pass, since the decimal reader accepts the "-5" left after the
    // "+".
    if (mais != 0 && i + 1 < s.size() && s[i + 1] == '-')
        return {};
    const std::optional<comum::DecimalLido> lido = comum::LerDecimal(s.substr(i + mais));
    if (!lido)
        return {};
    i += mais + lido->tamanho;
    Numero n;
    n.valor = lido->valor;
    while (i < s.size() && EhBrancoNumerico(s[i]))
        ++i;
    // "12 " is Numerico, while "12abc" is InicioNumerico with the value 12.
    n.forma = i == s.size() ? Numero::Forma::Numerico : Numero::Forma::InicioNumerico;
    return n;
}

// "+5" and "5 " are equal by value; "5a" and "5" are compared as text and differ.
bool IguaisSemTipo(std::string_view a, std::string_view b) {
    const Numero na = LerNumero(a), nb = LerNumero(b);
    if (na.forma == Numero::Forma::Numerico && nb.forma == Numero::Forma::Numerico)
        return na.valor == nb.valor;
    return a == b;
}

std::string Base64Decodifica(std::string_view s) {
    // Each path that returns nothing needs strict mode, so the dereference here has a value.
    return *Base64(s, false);
}

std::optional<std::string> Base64DecodificaEstrito(std::string_view s) {
    return Base64(s, true);
}

}  // namespace quizarno::quiz::php
