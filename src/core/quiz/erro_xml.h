#pragma once
// Why the parser refused a quiz file, told in Portuguese with what to do: the libxml2 error turned into
// the author's terms (a tag left open, a loose "&" or "<", a forbidden character, …).
#include <string>

#include "quiz/arvore.h"

namespace quizarno::quiz {

// The cause of `arvore.erro` (non-zero), UTF-8, without a final stop; libxml2's own message in
// parentheses when the error is an uncommon one.
std::string CausaDoErroXml(const ArvoreXml& arvore);

}  // namespace quizarno::quiz
