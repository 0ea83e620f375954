/*
 * Cuts the joined quiz text back into opening, questions and closing by stored offsets, gathered
 * in one value or sent piece by piece.
 */
#include "importacao/resultado.h"

namespace quizarno::importacao {

// Needs `texto` still filled: once it is emptied, substr throws for a question whose `inicio` is
// above 0.
format::QuizRepartido QuizImportado::Repartido() const {
    format::QuizRepartido r;
    r.abertura = Abertura();
    r.questoes.reserve(questoes.size());
    for (std::size_t i = 0; i < questoes.size(); ++i)
        r.questoes.push_back(Questao(i));
    r.fechamento = Fechamento();
    return r;
}

void QuizImportado::Entregar(format::DestinoQuiz& destino) const {
    // Place 0 cannot be mistaken for a question's, since those start at 1.
    destino.Receber({format::TipoPedaco::Abertura, Abertura(), 0, {}, false});
    for (std::size_t i = 0; i < questoes.size(); ++i)
        destino.Receber({format::TipoPedaco::Questao, Questao(i), questoes[i].ordem, questoes[i].numero,
                         questoes[i].temRespostaCerta});
    destino.Receber({format::TipoPedaco::Fechamento, Fechamento(), 0, {}, false});
}

}  // namespace quizarno::importacao
