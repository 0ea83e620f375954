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
    // Only an occurrence that no letter stands right before (cp1252::EhLetra) is replaced: a numeral
    // row then leaves the end of a longer word or numeral alone ("XVI -", "CPI-").
    bool semLetraAntes = false;
};

using Tabela = std::span<const Substituicao>;

// Applies every row in order. Same result as one SubstituiTodos per row, on two buffers however many
// rows match. A row that cannot occur is skipped without a scan: on a large text with a table of more
// than kLinhasSemContagem rows, when a byte it needs is missing (the text's byte counts are kept); on
// a short text with a table of more than kLinhasParaPares rows, when a pair of adjacent bytes it holds
// is missing. A row is searched from its least common byte.
Texto AplicaTabela(Texto texto, Tabela tabela);
// The same on `texto` in place, with `rascunho` as the second buffer: a caller that applies several
// passes to a large text lends one buffer to all of them. What `rascunho` held is lost.
void AplicaTabela(Texto& texto, Tabela tabela, Texto& rascunho);
inline constexpr std::size_t kLinhasSemContagem = 4;
inline constexpr std::size_t kLinhasParaPares = 8;

// The plain form, one SubstituiTodos per row: the reference AplicaTabela is checked against.
Texto AplicaTabelaLiteral(Texto texto, Tabela tabela);

}  // namespace quizarno::text
