#pragma once
// Findings and texts as JSON, for every front that hands them to a program: the command line's --json,
// the page's worker.
#include <string>
#include <string_view>

#include "comum/achado.h"

namespace quizarno::comum {

// A JSON array of objects {"linha": N, "questao": "N", "gravidade": "erro"|"aviso", "mensagem": "…"}
// (linha 0 and questao "" when absent), always UTF-8.
std::string AchadosEmJson(const Achados& achados);

// A JSON string literal of UTF-8 text: quotes, backslashes and control characters escaped; a byte that
// is not UTF-8 becomes U+FFFD.
std::string TextoJson(std::string_view utf8);

}  // namespace quizarno::comum
