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

// Applies every row in order. Same result as one SubstituiTodos per row, but a row whose bytes or
// pairs of bytes the text does not hold is skipped without a scan, and the others are searched from
// their least common byte.
Texto AplicaTabela(Texto texto, Tabela tabela);

// The plain form, one SubstituiTodos per row: the reference AplicaTabela is checked against.
Texto AplicaTabelaLiteral(Texto texto, Tabela tabela);

}  // namespace quizarno::text
