#pragma once
// Alternatives that point at the others by their place or letter ("todas as anteriores", "a e b estão
// corretas"): shuffled, they would say something else, so a question that has one is written with its
// alternatives in the order the author gave them. Windows-1252 text.
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::format {

using cp1252::Texto;

// The phrase by which `alternativa` refers to the others, in small letters with single blanks ("todas
// as anteriores", "nenhuma das anteriores", "as alternativas anteriores", "a e b estão corretas"); empty
// when it refers to none. Capitals, accented ones too, and runs of blanks do not matter.
Texto ReferenciaAsOutras(std::string_view alternativa);
// The same, always folding the whole alternative first: the plain form the other is checked against.
Texto ReferenciaAsOutrasLiteral(std::string_view alternativa);

}  // namespace quizarno::format
