#pragma once
// The formatting tags of an HTML bank's text that survive the markup removal: <b> and <strong>, <i> and
// <em>, <u>, <s>, <strike> and <del>, <sup>, <sub> (either case, with or without attributes, opening and
// closing) become formatting marks (comum/marca.h), which the tag removal does not see and the quiz
// writer turns back into <b>, <i>, <u>, <s>, <sup> and <sub>.
#include "cp1252/texto.h"

namespace quizarno::importacao {

using cp1252::Texto;

Texto ProtegerFormatacaoHtml(std::string_view texto);

}  // namespace quizarno::importacao
