/*
 * Checks the reason the editor gives for refusing a question, where an empty text means that the
 * question can be added. Cases start from one sound question, spoil a single thing in it and
 * compare the answer with the message built for that fault. A second argument of true stands for a
 * user who has confirmed an unusual number of alternatives, which lifts that check but not those
 * on the letters.
 */
#include "editor/recusa.h"

#include <gtest/gtest.h>

#include "importacao/mensagens.h"
#include "leitura/mensagens.h"

namespace quizarno::editor {
namespace {

using leitura::Mensagem;
using namespace importacao;

// A question with no fault, so that what a case changes is its sole cause of refusal. The key
// counts from 0: 1 is alternative b.
Editor Pronto() {
    Editor e;
    e.numero = "7";
    e.disciplina = "Direito";
    e.texto = "Qual?";
    e.alternativas = "a) um\r\nb) dois\r\nc) tr\xEAs\r\nd) quatro";
    e.gabarito = 1;
    return e;
}

TEST(MotivoDaRecusa, NamesTheFirstFaultInTheButtonsOrder) {
    struct Caso {
        const char* nome;
        void (*mexe)(Editor&);
        Texto motivo;
    };
    // The key stays at b in the case of three alternatives, so the count is the one thing wrong
    // there. In the last case 4 means E, one past the four alternatives given.
    const Caso casos[] = {
        {"a question that is added", [](Editor&) {}, {}},
        {"no subject", [](Editor& e) { e.disciplina = "  "; }, Mensagem(kMsgSemDisciplina)},
        {"no answer key", [](Editor& e) { e.gabarito = kSemGabarito; }, Mensagem(kMsgEscolhaGabarito)},
        {"a number with letters", [](Editor& e) { e.numero = "7a"; }, Mensagem(kMsgNumeroInvalido)},
        {"an empty number box counts as 1", [](Editor& e) { e.numero.clear(); }, {}},
        {"no question text", [](Editor& e) { e.texto = "\r\n "; }, Mensagem(kMsgSemEnunciado)},
        {"three alternatives", [](Editor& e) { e.alternativas = "a) um b) dois c) tr\xEAs"; },
         Mensagem(kMsgQuantidade, {"3 alternativas", "a, b, c"})},
        {"the key names no alternative", [](Editor& e) { e.gabarito = 4; },
         Mensagem(kMsgGabaritoSemAlternativa, {"E"})},
    };
    for (const Caso& c : casos) {
        Editor e = Pronto();
        c.mexe(e);
        EXPECT_EQ(MotivoDaRecusa(e), c.motivo) << c.nome;
    }
}

TEST(MotivoDaRecusa, AfterConfirmingTheCountTheLettersAreChecked) {
    Editor e = Pronto();
    e.alternativas = "a) um b) dois c) tr\xEAs";
    // The text is refused for its count in the test above; with the count confirmed it passes,
    // since key b exists among a, b and c.
    EXPECT_EQ(MotivoDaRecusa(e, true), Texto{});
    e.gabarito = 3;  // D: no such alternative
    EXPECT_EQ(MotivoDaRecusa(e, true), Mensagem(kMsgGabaritoSemAlternativa, {"D"}));
    e.alternativas = "um dois";  // no letter at all
    EXPECT_EQ(MotivoDaRecusa(e, true), Mensagem(kMsgAlternativaSemLetra));
}

TEST(MotivoDaRecusa, LeavesTheEditorAsItWas) {
    const Editor antes = Pronto();
    // The copy gets a key that is refused, then its old key back. Any other difference from the
    // original must have come from the call.
    Editor e = antes;
    e.gabarito = 4;
    MotivoDaRecusa(e);
    e.gabarito = antes.gabarito;
    EXPECT_EQ(e, antes);
}

}  // namespace
}  // namespace quizarno::editor
