#pragma once
// What every subcommand of quizarno-cli shares: the encoding mode, reading input, writing output,
// and usage errors (one Portuguese line on stderr, exit 2).
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cp1252/texto.h"

namespace quizarno::cli {

using cp1252::Texto;

// Raised for a wrong option or unreadable input; main prints the message and exits 2.
struct ErroDeUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Contexto {
    bool cp1252 = false;                  // bytes in and out unchanged, no detection
    std::vector<std::string> argumentos;  // after the subcommand name
};

// The whole of stdin as internal text (decoded unless in byte-exact mode).
Texto LerEntradaPadrao(const Contexto& ctx);
// The whole file as internal text; ErroDeUso with a Portuguese message when it cannot be read.
Texto LerArquivo(const Contexto& ctx, const std::string& caminho);
// Internal text as the mode writes it: UTF-8, or the bytes unchanged.
std::string ParaSaida(const Contexto& ctx, std::string_view texto);
void EscreverSaidaPadrao(std::string_view bytes);
// Internal text on stdout as the mode writes it, without a copy in byte-exact mode.
void EscreverSaida(const Contexto& ctx, std::string_view texto);

using Subcomando = int (*)(const Contexto&);

int ExecutarTexto(const Contexto& ctx);
int ExecutarImportar(const Contexto& ctx);
int ExecutarQuestao(const Contexto& ctx);

}  // namespace quizarno::cli
