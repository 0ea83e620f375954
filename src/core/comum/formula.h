#pragma once
// A formula found in a question bank, kept as the TeX Moodle typesets, and how its place is kept in the
// text: its mark (comum/marca.h), the byte 0x8D, the formula's index in the bank's list, 0x8D again. The
// quiz writer turns the mark into "\( … \)" (inline) or "\[ … \]" (display) in the field's HTML.
#include <cstddef>
#include <string>
#include <vector>

#include "comum/marca.h"

namespace quizarno::comum {

struct Formula {
    std::string tex;        // UTF-8 TeX, without delimiters; every brace balanced
    bool exibida = false;   // display (alone in its paragraph, or a Word math paragraph)
    std::size_t linha = 0;  // where it stands in the bank (1-based line or paragraph)
    bool operator==(const Formula&) const = default;
};

using Formulas = std::vector<Formula>;

inline void AcrescentaMarcaFormula(std::string& texto, std::size_t indice) {
    AcrescentaMarca(texto, TipoMarca::Formula, indice);
}

}  // namespace quizarno::comum
