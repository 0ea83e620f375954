#pragma once
// The character cleaner: every "?" replaced, the control character 0x1F deleted, the en dash (0x96)
// made a hyphen. Windows-1252 in and out; any text is valid.
#include "text/tabela.h"

namespace quizarno::text {

extern const Tabela TabelaLimpezaEditor;      // "?" becomes " "
extern const Tabela TabelaLimpezaImportacao;  // "?" becomes " <br>"

// The same as AplicaTabela(texto, tabela). Each row of the two tables above looks for one byte that no
// replacement writes, so every byte is replaced at most once and the rows' order cannot matter: the
// text is then rewritten where it stands (a whole bank is never copied when it has room for what the
// replacements add, as the file reader leaves it), and a text without any of the bytes is not written.
Texto LimparCaracteres(Texto texto, Tabela tabela);

}  // namespace quizarno::text
