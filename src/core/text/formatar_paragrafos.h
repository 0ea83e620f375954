#pragma once
// The paragraph formatter for imported explanations: a space before the headings "Explicação" and
// "Referência", and "<br><br>" before Roman-numeral items (I..CXC), "§", "parágrafo" and lettered
// items "a)".."Z)". Windows-1252 in and out; any text is valid.
#include "text/romanos.h"
#include "text/tabela.h"

namespace quizarno::text {

// `romanos` is the import window's numeral list; it must have been filled (PreencherRomanos).
Texto FormatarParagrafos(Texto texto, const ListaRomanos& romanos);

// The same steps done row by row, about 3,100 replace passes: the reference the fast form is checked
// against, and the benchmark's baseline.
Texto FormatarParagrafosLiteral(Texto texto, const ListaRomanos& romanos);

}  // namespace quizarno::text
