#pragma once
// The article and inciso formatter, last step on an imported explanation: repairs a label written
// twice before its " - ", breaks before "Art." (not after "o "), drops "inc.", takes back the breaks
// after "inciso" and after a word ending in "e", and collapses four "<br>" into two.
// Windows-1252 in and out; any text is valid.
#include "text/tabela.h"

namespace quizarno::text {

Texto FormatarArtigos(Texto texto);
// The same with the closing rows applied one after the other: the reference FormatarArtigos, which
// applies most of them in two scans, is checked against.
Texto FormatarArtigosLiteral(Texto texto);

// The 18 closing replacements, in order.
extern const Tabela TabelaFechamentoArtigos;

}  // namespace quizarno::text
