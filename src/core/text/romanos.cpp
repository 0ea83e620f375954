/*
 * Builds Roman numerals by repeatedly taking the largest value that still fits, and keeps one
 * shared, filled list for callers that need the standard numerals.
 */
#include "text/romanos.h"

#include <string_view>

namespace quizarno::text {
namespace {

struct Valor {
    int valor;
    std::string_view numeral;
};

// Must stay in falling order, subtractive pairs included: with 5 tried before 9, the number 9
// would come out as "VIV".
constexpr std::array<Valor, 13> kValores = {{{1000, "M"},
                                             {900, "CM"},
                                             {500, "D"},
                                             {400, "CD"},
                                             {100, "C"},
                                             {90, "XC"},
                                             {50, "L"},
                                             {40, "XL"},
                                             {10, "X"},
                                             {9, "IX"},
                                             {5, "V"},
                                             {4, "IV"},
                                             {1, "I"}}};

}  // namespace

Texto NumeroRomano(int n) {
    Texto r;
    for (const Valor& v : kValores) {
        // 94 takes XC, leaving 4, then IV; 190 takes C, then XC.
        while (n >= v.valor) {
            r += v.numeral;
            n -= v.valor;
        }
    }
    return r;
}

void PreencherRomanos(ListaRomanos& romanos) {
    for (int i = 1; i <= kQtdRomanos; ++i)
        romanos.Em(i) = NumeroRomano(i);
}

const ListaRomanos& RomanosPreenchidos() {
    // Built on the first call; C++ makes this initialisation run once even with several threads.
    static const ListaRomanos lista = [] {
        ListaRomanos l;
        PreencherRomanos(l);
        return l;
    }();
    return lista;
}

}  // namespace quizarno::text
