#pragma once
// The character cleaner: every "?" replaced, the control character 0x1F deleted, the en dash (0x96)
// made a hyphen. Windows-1252 in and out; any text is valid.
#include "text/tabela.h"

namespace quizarno::text {

extern const Tabela TabelaLimpezaEditor;      // "?" becomes " "
extern const Tabela TabelaLimpezaImportacao;  // "?" becomes " <br>"

inline Texto LimparCaracteres(Texto texto, Tabela tabela) {
    return AplicaTabela(std::move(texto), tabela);
}

}  // namespace quizarno::text
