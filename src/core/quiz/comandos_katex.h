#pragma once
// Whether KaTeX (and so Moodle's typesetting of TeX) knows a control word or an environment.
#include <string_view>

namespace quizarno::quiz {

// `nome` without its backslash ("frac").
bool ComandoConhecido(std::string_view nome);
// The name between \begin{ and } ("pmatrix").
bool AmbienteConhecido(std::string_view nome);

}  // namespace quizarno::quiz
