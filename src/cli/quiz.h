#pragma once
// Subcommands that read a Moodle XML quiz file: "verificar" (would Moodle import it, and what is wrong)
// and "visualizar" (the quiz as a student sees it, as one HTML page).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/comum.h"
#include "quiz/verificacao.h"

namespace quizarno::cli {

int ExecutarVerificar(const Contexto& ctx);
int ExecutarVisualizar(const Contexto& ctx);

// A size as written in an option: bytes, or a number with K, M or G (powers of 1024; "1.5M" allowed).
// Absent when it is not one.
std::optional<std::size_t> LerTamanho(std::string_view texto);

// Options both subcommands take: the quiz file, --limite TAMANHO, --moodle 4|5 (checked, with no effect:
// the releases import alike), and those listed in `outras` (names with a value) whose values are returned
// in `valores` in the same order.
struct OpcoesDeQuiz {
    std::string arquivo;
    quiz::OpcoesVerificacao verificacao;
    bool json = false;
    std::vector<std::string> valores;
};
OpcoesDeQuiz LerOpcoesDeQuiz(const std::vector<std::string>& args, std::string_view subcomando,
                             bool aceitaJson, const std::vector<std::string_view>& outras);

}  // namespace quizarno::cli
