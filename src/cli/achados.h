#pragma once
// Findings as the command line shows them, for every subcommand that reports them: one line each on
// stderr in the form editors and terminals jump to, or a JSON array for scripts.
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/comum.h"
#include "comum/achado.h"
#include "comum/json.h"

namespace quizarno::cli {

using comum::AchadosEmJson;
using comum::TextoJson;

// "ARQUIVO:LINHA: questão N: erro: mensagem" — without "LINHA:" when the finding has no line, without
// "questão N: " when it is about the whole file. In the context's encoding, no line end.
std::string LinhaDeAchado(const Contexto& ctx, std::string_view arquivo, const comum::Achado& achado);

// Every finding, one line each.
void EscreverAchados(const Contexto& ctx, std::FILE* saida, std::string_view arquivo,
                     const comum::Achados& achados);

}  // namespace quizarno::cli
