/*
 * Turns a paragraph's number into its label text: digits, letters or Roman numerals. Numero picks
 * the format and checks the range, and a number that letters or Roman numerals can't take falls
 * through to plain digits.
 */
#include "leitura/numeracao.h"

#include <string>

#include "text/romanos.h"

namespace quizarno::leitura {
namespace {

// Letters grow without bound with n; past this a number is written in digits.
constexpr long long kMaiorLetra = 26 * 40;
// Roman numerals are written with repeated M past 3999; past this, in digits.
constexpr long long kMaiorRomano = 40'000;

// Needs n >= 1, which Numero checks. There is no zero digit, hence n - 1: 28 gives "bb" in
// Repetidas (27 / 26 + 1 = 2 letters, 27 % 26 = 1), and "ab" in EmSequencia ('b' first, then n = 1
// puts 'a' in front).
Texto Letra(long long n, Letras letras, char a) {
    Texto r;
    if (letras == Letras::Repetidas) {
        r.assign(static_cast<std::size_t>((n - 1) / 26 + 1), static_cast<char>(a + (n - 1) % 26));
        return r;
    }
    for (; n > 0; n = (n - 1) / 26)
        r.insert(r.begin(), static_cast<char>(a + (n - 1) % 26));
    return r;
}

}  // namespace

Texto Numero(FormatoNumero formato, long long n, Letras letras) {
    switch (formato) {
        case FormatoNumero::Nenhum:
            return {};
        case FormatoNumero::DecimalZero:
            // 7 gives "07"; 10 and negative numbers get no zero.
            return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
        case FormatoNumero::LetraMinuscula:
        case FormatoNumero::LetraMaiuscula:
            if (n < 1 || n > kMaiorLetra)
                break;
            return Letra(n, letras, formato == FormatoNumero::LetraMinuscula ? 'a' : 'A');
        case FormatoNumero::RomanoMinusculo:
        case FormatoNumero::RomanoMaiusculo: {
            if (n < 1 || n > kMaiorRomano)
                break;
            Texto r = text::NumeroRomano(static_cast<int>(n));
            if (formato == FormatoNumero::RomanoMinusculo)
                for (char& c : r)
                    c = static_cast<char>(c + 32);
            return r;
        }
        case FormatoNumero::Decimal:
            break;
    }
    return std::to_string(n);
}

}  // namespace quizarno::leitura
