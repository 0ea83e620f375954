#pragma once
// Substitution tables: ordered rows (search, replacement) applied one after the other, each row a
// replace-all pass over what the rows before it produced.
#include <span>
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::text {

using cp1252::Texto;

struct Substituicao {
    std::string_view busca;
    std::string_view troca;
};

using Tabela = std::span<const Substituicao>;

// Applies every row in order. Same result as one SubstituiTodos per row, on two buffers however many
// rows match. A table of more than kLinhasSemContagem rows also counts the text's bytes: a row whose
// characters the text cannot hold is then skipped without a scan, and the others are searched from
// their rarest byte.
Texto AplicaTabela(Texto texto, Tabela tabela);
// The same on `texto` in place, with `rascunho` as the second buffer: a caller that applies several
// passes to a large text lends one buffer to all of them. What `rascunho` held is lost.
void AplicaTabela(Texto& texto, Tabela tabela, Texto& rascunho);
inline constexpr std::size_t kLinhasSemContagem = 4;

// The plain form, one SubstituiTodos per row: the reference AplicaTabela is checked against.
Texto AplicaTabelaLiteral(Texto texto, Tabela tabela);

}  // namespace quizarno::text
