/*
 * Builds the fixed pieces that open and close a quiz; their views point at constants, so they
 * outlive the call.
 */
#include "format/destino.h"

#include "format/modelo.h"

namespace quizarno::format {
namespace {

constexpr std::string_view kLinhaAbertura = "<quiz>\r\n";
constexpr std::string_view kLinhaFechamento = "</quiz>\r\n";
// Compilation stops if a tag in format/modelo.h and its line here drift apart.
static_assert(kLinhaAbertura.substr(0, kAbreQuiz.size()) == kAbreQuiz);
static_assert(kLinhaFechamento.substr(0, kFechaQuiz.size()) == kFechaQuiz);

}  // namespace

PedacoQuiz PedacoAbertura() {
    return {TipoPedaco::Abertura, kLinhaAbertura, 0, {}, false};
}

PedacoQuiz PedacoFechamento() {
    return {TipoPedaco::Fechamento, kLinhaFechamento, 0, {}, false};
}

}  // namespace quizarno::format
