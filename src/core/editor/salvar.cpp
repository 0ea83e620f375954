/*
 * Wraps the output buffer in the quiz lines; the early return comes before the counter is reset.
 */
#include "editor/salvar.h"

#include "format/modelo.h"

namespace quizarno::editor {

Texto TextoSalvar(Editor& e) {
    if (e.saida.empty())
        return {};
    Texto r;
    // The fixed parts take 19 bytes, within the 24 reserved.
    r.reserve(e.saida.size() + 24);
    r += format::kAbreQuiz;
    r += cp1252::kCrLf;
    r += e.saida;
    r += cp1252::kCrLf;
    r += format::kFechaQuiz;
    r += cp1252::kCrLf;
    e.QtdAdicionadas = 0;
    return r;
}

}  // namespace quizarno::editor
