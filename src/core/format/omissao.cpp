/*
 * Filters questions by their correct answer and renumbers the rest: if the second of three is
 * dropped, the third goes on as 2.
 */
#include "format/omissao.h"

namespace quizarno::format {

void SemQuestoesSemResposta::Receber(const PedacoQuiz& pedaco) {
    if (pedaco.tipo != TipoPedaco::Questao)
        return destino_.Receber(pedaco);
    if (!pedaco.temRespostaCerta) {
        omitidas_.push_back({pedaco.ordem, Texto(pedaco.numero)});
        return;
    }
    PedacoQuiz passado = pedaco;
    passado.ordem = ++passadas_;
    destino_.Receber(passado);
}

}  // namespace quizarno::format
