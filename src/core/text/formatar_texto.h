#pragma once
// The question text formatter: typographic quotes made plain, "( )" blanks and Roman-numeral items
// I..X started on a new paragraph ("<br><br>"). Windows-1252 in, Windows-1252 out; any text is valid.
#include "text/tabela.h"

namespace quizarno::text {

// The main window's table (51 rows) and the import window's (48 rows).
extern const Tabela TabelaTextoEditor;
extern const Tabela TabelaTextoImportacao;

// Applies `tabela`, then turns the item markers back into punctuation ("___" to ".", then "***" to "-").
// The import table's rows are applied in one scan of the text.
Texto FormatarTexto(Texto texto, Tabela tabela);
// The plain form, one replace-all per row: the reference FormatarTexto is checked against.
Texto FormatarTextoLiteral(Texto texto, Tabela tabela);

}  // namespace quizarno::text
