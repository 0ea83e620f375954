#pragma once
// Roman numerals for the paragraph formatter's item pass.
#include <array>

#include "cp1252/texto.h"

namespace quizarno::text {

using cp1252::Texto;

inline constexpr int kQtdRomanos = 190;

// The import window's numeral list: entry i (1-based, through Em) holds the numeral of i once filled.
class ListaRomanos {
  public:
    const Texto& Em(int i) const { return itens_.at(static_cast<std::size_t>(i - 1)); }
    Texto& Em(int i) { return itens_.at(static_cast<std::size_t>(i - 1)); }
    bool operator==(const ListaRomanos&) const = default;

  private:
    std::array<Texto, kQtdRomanos> itens_{};
};

// The Roman numeral of n (n >= 0; 0 gives the empty text), in capitals, subtractive notation; past 3999
// the M is repeated.
Texto NumeroRomano(int n);

// Entry i := NumeroRomano(i) for i = 1..190.
void PreencherRomanos(ListaRomanos& romanos);

// A list filled by PreencherRomanos, built once.
const ListaRomanos& RomanosPreenchidos();

}  // namespace quizarno::text
