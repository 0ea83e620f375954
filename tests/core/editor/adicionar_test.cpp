/*
 * Checks how a question typed into the editor becomes a quiz block, and what is left in the editor
 * when it is refused. A test fills an Editor, runs AdicionarQuestao or ClicarAdicionar with a
 * DialogosGravados that answers confirmations and records the boxes shown, then compares the
 * returned block, the recorded boxes and the editor's fields. The expected block comes from the
 * same format helpers, so those comparisons cover the values handed over, while a few tests search
 * the block for literal markup. AdicionarQuestao changes the Editor it is given, so tests with
 * several additions must refill the boxes that a success empties.
 */
#include "editor/adicionar.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "apoio.h"
#include "editor/alternativas.h"
#include "editor/mensagens.h"
#include "editor/recusa.h"
#include "editor/salvar.h"
#include "format/preenchimento.h"
#include "text/formatar_texto.h"

namespace quizarno::editor {
namespace {

using teste::W;
using Tipo = DialogosGravados::Tipo;
using Mostrado = DialogosGravados::Mostrado;

// Answer keys are zero-based positions, so B is 1 and ends up as the letter "B" in LetraGabarito.
// E is the fifth letter, which lets a case name a key that four alternatives do not reach.
constexpr int A = 0, B = 1, E = 4;

// Everything an addition needs is present, so a test changes only the field it is about. The
// number 7 makes the outcome visible: it becomes 8 after a success and stays 7 after a refusal.
Editor Preenchido(Texto alternativas, int gabarito = B) {
    Editor e;
    e.numero = "7";
    e.disciplina = W("Física");
    e.texto = "Quanto vale x";
    e.alternativas = std::move(alternativas);
    e.feedback = "Porque sim";
    e.gabarito = gabarito;
    return e;
}

// The block the format helpers give for these alternatives (text, fraction) under the filled editor's label.
Texto BlocoEsperado(const std::vector<std::pair<Texto, Texto>>& alternativas,
                    std::string_view rotulo = "7 - F\xEDsica", std::string_view texto = "Quanto vale x",
                    std::string_view feedback = "Porque sim") {
    // The default arguments repeat what Preenchido types, with the subject written as its
    // single-byte text. Change both together, or the tests that rely on the defaults will fail.
    std::vector<Texto> linhas;
    for (const auto& [t, fracao] : alternativas)
        linhas.push_back(format::PreencherAlternativa(fracao, t));
    return format::PreencherQuestao(rotulo, texto, feedback, format::JuntarAlternativas(linhas));
}

// The fractions fit only the key B: the second alternative gets 100 and the others 0.
const std::vector<std::pair<Texto, Texto>> kQuatroComB = {
    {"um", "0"}, {"dois", "100"}, {"tres", "0"}, {"quatro", "0"}};

TEST(AdicionarQuestao, FourAlternativesAddTheBlockAndAdvance) {
    Editor e = Preenchido("A) um\r\nB) dois\r\nC) tres\r\nD) quatro");
    DialogosGravados d;
    const auto bloco = AdicionarQuestao(e, d);
    ASSERT_TRUE(bloco.has_value());
    EXPECT_EQ(*bloco, BlocoEsperado(kQuatroComB));
    EXPECT_TRUE(d.Mostrados().empty());
    // The buffer receives the block plus three line breaks, while the returned block carries none
    // of them.
    EXPECT_EQ(e.saida, *bloco + "\r\n\r\n\r\n");
    EXPECT_EQ(e.numero, "8");
    EXPECT_EQ(e.QtdAdicionadas, 1);
    EXPECT_EQ(e.LabelMsg, W("Adicionado 1 Questão/Questões de Física"));
    EXPECT_EQ(e.texto, "");
    EXPECT_EQ(e.alternativas, "");
    EXPECT_EQ(e.feedback, "");
    // The boxes are emptied, but the letter and the cleaned texts of the question just added stay
    // in the editor.
    EXPECT_EQ(e.LetraGabarito, "B");
    EXPECT_EQ(e.TextoQuestao, "Quanto vale x");
    EXPECT_EQ(e.TextoFeedback, "Porque sim");
}

struct CasoAlternativas {
    const char* nome;
    Texto alternativas;
    int gabarito;
    bool sim;                                        // answer to the confirmation
    std::vector<Mostrado> dialogos;                  // boxes shown, in order
    std::vector<std::pair<Texto, Texto>> esperadas;  // empty: nothing added
};

// Must stay above kCasos: objects of one source file are initialised in the order they are
// defined, and the table copies this text.
const Texto kSemErro = Texto(kErroNasAlternativas);

// Four alternatives are added without a box, and any other count here asks first, so four with
// `sim` false also proves that nothing was asked. Splitting looks for the next letter's marker
// only: in the gap case C) is never found, so B runs to the end and swallows "D) quatro". With "x
// " in front, the cut for A ends two characters late and takes in "B)". In "(b) certo" the marker
// inside A ends it early, and B then runs up to C).
const CasoAlternativas kCasos[] = {
    {"one line", "A) um B) dois C) tres D) quatro", B, false, {}, kQuatroComB},
    {"lower-case markers", "a) um\r\nb) dois\r\nc) tres\r\nd) quatro", B, false, {}, kQuatroComB},
    {"alternative over several lines",
     "A) um\r\n  e meio\r\n\r\nB) dois C) tres\r\nD) quatro",
     A,
     false,
     {},
     {{"um e meio", "100"}, {"dois", "0"}, {"tres", "0"}, {"quatro", "0"}}},
    {"five with Yes",
     "A) 1\r\nB) 2\r\nC) 3\r\nD) 4\r\nE) 5",
     E,
     true,
     {{Tipo::Confirmacao, "Confirma as alternativas [A B C D E]?"}},
     {{"1", "0"}, {"2", "0"}, {"3", "0"}, {"4", "0"}, {"5", "100"}}},
    {"five with No",
     "A) 1\r\nB) 2\r\nC) 3\r\nD) 4\r\nE) 5",
     E,
     false,
     {{Tipo::Confirmacao, "Confirma as alternativas [A B C D E]?"}},
     {}},
    {"three with Yes",
     "A) 1 B) 2 C) 3",
     B,
     true,
     {{Tipo::Confirmacao, "Confirma as alternativas [A B C]?"}},
     {{"1", "0"}, {"2", "100"}, {"3", "0"}}},
    {"three with No",
     "A) 1 B) 2 C) 3",
     B,
     false,
     {{Tipo::Confirmacao, "Confirma as alternativas [A B C]?"}},
     {}},
    {"no marker at all, even with Yes",
     "um dois",
     A,
     true,
     {{Tipo::Confirmacao, "Confirma as alternativas []?"}, {Tipo::Informacao, kSemErro}},
     {}},
    {"no alternatives left after cleaning",
     "??",
     A,
     true,
     {{Tipo::Confirmacao, "Confirma as alternativas []?"}, {Tipo::Informacao, kSemErro}},
     {}},
    {"a gap in the letters",
     "A) um\r\nB) dois\r\nD) quatro",
     B,
     true,
     {{Tipo::Confirmacao, "Confirma as alternativas [A B]?"}},
     {{"um", "0"}, {"dois D) quatro", "100"}}},
    {"text before the first marker",
     "x A) um B) dois C) tres D) quatro",
     B,
     false,
     {},
     {{"um B)", "0"}, {"dois", "100"}, {"tres", "0"}, {"quatro", "0"}}},
    // The first prefix is "X A", so no alternative carries the key A.
    {"text before the first marker hides the key's letter",
     "x A) um B) dois C) tres D) quatro",
     A,
     false,
     {{Tipo::Informacao, kSemErro}},
     {}},
    {"b) inside alternative A",
     "A) item (b) certo\r\nB) dois\r\nC) tres\r\nD) quatro",
     B,
     false,
     {},
     {{"item (", "0"}, {"certo B) dois", "100"}, {"tres", "0"}, {"quatro", "0"}}},
    {"an answer key that names no alternative",
     "A) um B) dois C) tres D) quatro",
     E,
     false,
     {{Tipo::Informacao, kSemErro}},
     {}},
    {"an answer key past the alternatives, after Yes",
     "A) 1 B) 2 C) 3",
     E,
     true,
     {{Tipo::Confirmacao, "Confirma as alternativas [A B C]?"}, {Tipo::Informacao, kSemErro}},
     {}},
};

TEST(AdicionarQuestao, SplitsConfirmsAndGradesTheAlternatives) {
    for (const CasoAlternativas& c : kCasos) {
        SCOPED_TRACE(c.nome);
        Editor e = Preenchido(c.alternativas, c.gabarito);
        DialogosGravados d(c.sim);
        const auto bloco = AdicionarQuestao(e, d);
        EXPECT_EQ(d.Mostrados(), c.dialogos);
        if (c.esperadas.empty()) {
            // A refusal must hand back the alternatives with their line breaks, although splitting
            // works on a joined copy of them.
            EXPECT_EQ(e.alternativas, c.alternativas);
            EXPECT_FALSE(bloco.has_value());
            EXPECT_EQ(e.saida, "");
            EXPECT_EQ(e.numero, "7");
            EXPECT_EQ(e.QtdAdicionadas, 0);
            EXPECT_EQ(e.texto, "Quanto vale x");
            EXPECT_EQ(e.feedback, "Porque sim");
        } else {
            ASSERT_TRUE(bloco.has_value());
            EXPECT_EQ(*bloco, BlocoEsperado(c.esperadas));
            EXPECT_EQ(e.alternativas, "");
            EXPECT_EQ(e.numero, "8");
        }
    }
}

// Nothing added: every box keeps what the author typed, uncleaned, so the next try starts from it.
TEST(AdicionarQuestao, RefusedRunLeavesEveryBoxAsTyped) {
    // Three alternatives force the confirmation, and the No below refuses after the texts have
    // already been cleaned.
    Editor e = Preenchido("A) 1 B) 2 C) 3");
    e.texto = "Quanto? \x96 x";
    e.feedback = W("Por quê?");
    e.LabelMsg = "antes";
    DialogosGravados d(false);
    EXPECT_FALSE(AdicionarQuestao(e, d).has_value());
    EXPECT_EQ(e.texto, "Quanto? \x96 x");
    EXPECT_EQ(e.feedback, W("Por quê?"));
    EXPECT_EQ(e.alternativas, "A) 1 B) 2 C) 3");
    // The cleaned copies are written before the confirmation, so they change even though the run
    // is refused: the question mark is gone and the en dash is now a hyphen.
    EXPECT_EQ(e.TextoQuestao, "Quanto  - x");
    EXPECT_EQ(e.TextoFeedback, W("Por quê"));
    EXPECT_EQ(e.LetraGabarito, "B");
    // AdicionarQuestao itself leaves the result line alone on a refusal; it is ClicarAdicionar
    // that puts the reason there.
    EXPECT_EQ(e.LabelMsg, "antes");
}

TEST(AdicionarQuestao, QuestionTextPassesBothFormatters) {
    const Texto texto = "Julgue: I- certo; II - errado ( ) ok \x93x\x94";
    Editor e = Preenchido("A) um B) dois C) tres D) quatro");
    e.texto = texto;
    DialogosGravados d;
    ASSERT_TRUE(AdicionarQuestao(e, d).has_value());
    // The order matters: the editor's table runs first and the import table works on its result.
    const Texto esperado =
        text::FormatarTexto(text::FormatarTexto(texto, text::TabelaTextoEditor), text::TabelaTextoImportacao);
    EXPECT_EQ(e.TextoQuestao, esperado);
    // Without this, the test would also pass if neither formatter changed anything in the sample.
    EXPECT_NE(esperado, texto);
}

TEST(AdicionarQuestao, LineBreaksOfTextAndFeedbackBecomeBr) {
    Editor e = Preenchido("A) um B) dois C) tres D) quatro");
    e.texto = "linha um\r\nlinha dois";
    // Each CR LF pair gives one <br>, so the blank line between a and b shows up as two in a row.
    e.feedback = "a\r\n\r\nb";
    DialogosGravados d;
    const auto bloco = AdicionarQuestao(e, d);
    ASSERT_TRUE(bloco.has_value());
    EXPECT_EQ(e.TextoQuestao, "linha um<br>linha dois");
    EXPECT_EQ(e.TextoFeedback, "a<br><br>b");
    EXPECT_EQ(*bloco, BlocoEsperado(kQuatroComB, "7 - F\xEDsica", "linha um<br>linha dois", "a<br><br>b"));
}

TEST(AdicionarQuestao, PlaceholderWordsTypedByTheAuthorReachTheQuizAsTyped) {
    // The typed words look like the names the block's template fills in. Filling them one after
    // another over the whole text would replace the author's words too, for example putting the
    // feedback inside the question.
    Editor e = Preenchido("A) o #answer B) #alternativas C) #answertext D) quatro");
    e.texto = "Ponha #feedback, #texto e #numero";
    e.feedback = "ver #alternativas";
    DialogosGravados d;
    const auto bloco = AdicionarQuestao(e, d);
    ASSERT_TRUE(bloco.has_value());
    EXPECT_NE(bloco->find("<p>Ponha #feedback, #texto e #numero<br></p>"), Texto::npos);
    EXPECT_NE(bloco->find("<p>ver #alternativas</p>"), Texto::npos);
    EXPECT_NE(bloco->find("fraction=\"0\" format=\"html\"><text><![CDATA[<p>o #answer<br></p>"), Texto::npos);
    // The fraction is checked along with the text, because B is the key and its alternative is
    // itself one of those words.
    EXPECT_NE(bloco->find("fraction=\"100\" format=\"html\"><text><![CDATA[<p>#alternativas<br></p>"),
              Texto::npos);
    EXPECT_NE(bloco->find("<p>#answertext<br></p>"), Texto::npos);
}

TEST(AdicionarQuestao, AlternativeReferringToTheOthersKeepsTheOrder) {
    // "Todas as anteriores" makes sense only in last place, so shuffling the answers would break
    // the question.
    Editor e = Preenchido("A) um B) dois C) tres D) Todas as anteriores");
    DialogosGravados d;
    const auto fixa = AdicionarQuestao(e, d);
    ASSERT_TRUE(fixa.has_value());
    EXPECT_NE(fixa->find("<shuffleanswers>false</shuffleanswers>"), Texto::npos);
    EXPECT_TRUE(d.Mostrados().empty());

    // The second question, added right after the fixed one, shows that the order setting is
    // decided again for each question.
    e = Preenchido("A) um B) dois C) tres D) quatro");
    const auto embaralhada = AdicionarQuestao(e, d);
    ASSERT_TRUE(embaralhada.has_value());
    EXPECT_NE(embaralhada->find("<shuffleanswers>true</shuffleanswers>"), Texto::npos);
}

TEST(AdicionarQuestao, NumberWithLeadingZerosLabelsAsTypedAndAdvances) {
    Editor e = Preenchido("A) um B) dois C) tres D) quatro");
    e.numero = "0012";
    DialogosGravados d;
    const auto bloco = AdicionarQuestao(e, d);
    ASSERT_TRUE(bloco.has_value());
    EXPECT_EQ(*bloco, BlocoEsperado(kQuatroComB, "0012 - F\xEDsica"));
    // The label keeps the zeros, but the next number is computed: 0012 counts as 12 and gives 13.
    EXPECT_EQ(e.numero, "13");
}

TEST(AdicionarQuestao, CountStartsAgainAfterSalvarWhileTheBufferKeepsGrowing) {
    Editor e;
    e.disciplina = "Lei";
    e.numero = "1";
    DialogosGravados d;
    // A success empties the text and the alternatives, so they are typed again each time. The
    // number is left alone and must run 1, 2, 3 by itself.
    auto adiciona = [&] {
        e.texto = "Texto";
        e.alternativas = "A) um B) dois C) tres D) quatro";
        e.gabarito = A;
        return AdicionarQuestao(e, d);
    };
    const auto primeiro = adiciona();
    const auto segundo = adiciona();
    ASSERT_TRUE(primeiro && segundo);
    EXPECT_EQ(e.LabelMsg, W("Adicionado 2 Questão/Questões de Lei"));
    // TextoSalvar is called for its effect as well: it sets the count back to 0 but keeps the
    // buffer and the number.
    EXPECT_FALSE(TextoSalvar(e).empty());
    EXPECT_EQ(e.QtdAdicionadas, 0);
    const auto terceiro = adiciona();
    ASSERT_TRUE(terceiro);
    EXPECT_EQ(e.LabelMsg, W("Adicionado 1 Questão/Questões de Lei"));
    EXPECT_EQ(e.saida, *primeiro + "\r\n\r\n\r\n" + *segundo + "\r\n\r\n\r\n" + *terceiro + "\r\n\r\n\r\n");
    // The count has started again at 1, yet the label goes on with 3.
    EXPECT_NE(terceiro->find("Quest\xE3o 3 - Lei"), Texto::npos);
}

TEST(AdicionarQuestao, WithoutAnAnswerKeyAsksForOneAndChangesNothing) {
    const Editor antes = Preenchido("A) um B) dois C) tres D) quatro", kSemGabarito);
    Editor e = antes;
    DialogosGravados d;
    EXPECT_FALSE(AdicionarQuestao(e, d).has_value());
    EXPECT_EQ(d.Mostrados(), (std::vector<Mostrado>{{Tipo::Mensagem, "Selecione o gabarito!!!"}}));
    // The whole editor is compared, so the key is checked before any cleaned copy or letter is
    // written, unlike a No to the confirmation.
    EXPECT_EQ(e, antes);
}

TEST(AdicionarQuestao, NumberThatIsNotAWholeNumberIsRefused) {
    // Blanks, signs and fractions are refused as well as letters, and the last value has twenty
    // digits, more than a 64-bit integer can hold.
    for (const char* numero : {"", "12a", " 12", "-3", "1.5", "99999999999999999999"}) {
        SCOPED_TRACE(numero);
        Editor e = Preenchido("A) um B) dois C) tres D) quatro");
        e.numero = numero;
        const Editor antes = e;
        DialogosGravados d;
        EXPECT_FALSE(AdicionarQuestao(e, d).has_value());
        EXPECT_EQ(d.Mostrados(),
                  (std::vector<Mostrado>{{Tipo::Mensagem, W("Número da questão inválido!!!")}}));
        EXPECT_EQ(e, antes);
    }
}

TEST(AdicionarQuestao, BlankQuestionNeverReusesThePreviousOne) {
    Editor e = Preenchido("A) um B) dois C) tres D) quatro");
    DialogosGravados d;
    ASSERT_TRUE(AdicionarQuestao(e, d).has_value());
    const Texto saida = e.saida;
    // Not empty as typed, but nothing is left after cleaning. The first question's text is still
    // in TextoQuestao and must not be used in its place.
    e.texto = " ?? \r\n";
    e.alternativas = "A) um B) dois C) tres D) quatro";
    e.gabarito = A;
    EXPECT_FALSE(AdicionarQuestao(e, d).has_value());
    EXPECT_EQ(d.Mostrados(), (std::vector<Mostrado>{{Tipo::Mensagem, W("Preencha o texto da questão!!!")}}));
    EXPECT_EQ(e.saida, saida);
    EXPECT_EQ(e.numero, "8");
    EXPECT_EQ(e.alternativas, "A) um B) dois C) tres D) quatro");
}

TEST(AdicionarQuestao, BlankFeedbackGivesAnEmptyFeedbackNotThePreviousOne) {
    Editor e = Preenchido("A) um B) dois C) tres D) quatro");
    DialogosGravados d;
    ASSERT_TRUE(AdicionarQuestao(e, d).has_value());
    e.texto = "Quanto vale x";
    e.alternativas = "A) um B) dois C) tres D) quatro";
    // The feedback is optional: a blank one does not stop the question, but it must overwrite the
    // "Porque sim" kept in TextoFeedback.
    e.feedback = "  \r\n ";
    e.gabarito = B;
    const auto bloco = AdicionarQuestao(e, d);
    ASSERT_TRUE(bloco.has_value());
    EXPECT_EQ(e.TextoFeedback, "");
    EXPECT_EQ(*bloco, BlocoEsperado(kQuatroComB, "8 - F\xEDsica", "Quanto vale x", ""));
}

// One alternative per line, numbered in its text, so a wrong cut shows which alternative it hit.
Texto Alternativas(int quantas) {
    Texto r;
    for (int k = 1; k <= quantas; ++k)
        r += Marcador(k) + " x" + std::to_string(k) + "\r\n";
    return r;
}

// Marker k is the character of code 96 + k, so the 54th is 0x96, the en dash. Cleaning turns it
// into a hyphen before the split, the marker is not found, and alternative 53 (0x95) takes all the
// remaining text. That is why the question box ends at \x95.
TEST(AdicionarQuestao, TheCleanedEnDashEndsTheAlternativesAtTheFiftyThird) {
    Editor e = Preenchido(Alternativas(60));
    DialogosGravados d(true);
    const auto bloco = AdicionarQuestao(e, d);
    ASSERT_TRUE(bloco.has_value());
    ASSERT_EQ(d.Mostrados().size(), 1u);
    const Texto& pergunta = d.Mostrados()[0].texto;
    EXPECT_TRUE(pergunta.starts_with("Confirma as alternativas [A B C D E F"));
    EXPECT_TRUE(
        pergunta.ends_with(" Z { | } ~ \x7F \x80 \x81 \x82 \x83 \x84 \x85 \x86 \x87 \x88 \x89 \x8A \x8B \x8C "
                           "\x8D \x8E \x8F \x90 \x91 \x92 \x93 \x94 \x95]?"));
    EXPECT_NE(bloco->find("<p>x53 -) x54 \x97) x55"), Texto::npos);
}

TEST(ClicarAdicionar, EmptySubjectAsksForItAndClearsTheAnswerKey) {
    Editor e = Preenchido("A) um B) dois C) tres D) quatro");
    e.disciplina = "  ";
    e.numero = "";
    // A default is set so that applying it by mistake would show as 2 instead of no key.
    e.GabaritoPadrao = 2;
    DialogosGravados d;
    EXPECT_FALSE(ClicarAdicionar(e, d).has_value());
    EXPECT_EQ(d.Mostrados(), (std::vector<Mostrado>{{Tipo::Mensagem, "Preencha a disciplina!!!"}}));
    // The empty number is filled with 1 even though the click adds nothing.
    EXPECT_EQ(e.numero, "1");
    EXPECT_EQ(e.gabarito, kSemGabarito);
    EXPECT_EQ(e.texto, "Quanto vale x");
}

TEST(ClicarAdicionar, AnswerKeyDefaultComesBackOnlyWhenNoBoxWasShown) {
    Editor e = Preenchido("A) um B) dois C) tres D) quatro");
    e.GabaritoPadrao = 2;
    DialogosGravados d(true);
    ASSERT_TRUE(ClicarAdicionar(e, d).has_value());
    EXPECT_EQ(e.gabarito, 2);

    // The key is not set again: the default 2 put back by the first click serves as C. Three
    // alternatives then bring up the confirmation, and that box alone drops the default, although
    // the answer is Yes and the question is added.
    e.texto = "Outra";
    e.alternativas = "A) um B) dois C) tres";
    ASSERT_TRUE(ClicarAdicionar(e, d).has_value());
    EXPECT_EQ(e.GabaritoPadrao, kSemGabarito);
    EXPECT_EQ(e.gabarito, kSemGabarito);
}

// After a refusal the result line says why, never the "Adicionado …" of the question before.
TEST(ClicarAdicionar, RefusalReplacesTheLastResultLineByItsReason) {
    Editor e = Preenchido("A) um B) dois C) tres D) quatro");
    DialogosGravados sim(true);
    ASSERT_TRUE(ClicarAdicionar(e, sim).has_value());
    ASSERT_EQ(e.LabelMsg, W("Adicionado 1 Questão/Questões de Física"));
    struct Caso {
        const char* nome;
        Texto alternativas;
        bool sim;
        Texto motivo;
    };
    // Each reason is computed from a fresh editor with the same alternatives, so the test does not
    // repeat the wording.
    const Caso casos[] = {
        {"five alternatives, No", "A) 1 B) 2 C) 3 D) 4 E) 5", false,
         MotivoDaRecusa(Preenchido("A) 1 B) 2 C) 3 D) 4 E) 5"))},
        {"no marker at all, Yes", "um dois", true, MotivoDaRecusa(Preenchido("um dois"), true)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Text and key are set before each click, because the earlier success emptied the text and
        // a click may change the key.
        e.texto = "Quanto vale x";
        e.alternativas = c.alternativas;
        e.gabarito = B;
        DialogosGravados d(c.sim);
        EXPECT_FALSE(ClicarAdicionar(e, d).has_value());
        // An empty reason would let the next comparison pass with a blank result line.
        EXPECT_FALSE(c.motivo.empty());
        EXPECT_EQ(e.LabelMsg, c.motivo);
        EXPECT_EQ(e.alternativas, c.alternativas);
    }
}

// Each requirement is taken away in turn from a filled editor, and blanks count as nothing typed.
// A single alternative is enough here; the number of alternatives is only questioned when adding.
TEST(PodeAdicionar, NeedsAnswerKeyQuestionAndAlternatives) {
    Editor e = Preenchido("A) um");
    EXPECT_TRUE(PodeAdicionar(e));
    e.gabarito = kSemGabarito;
    EXPECT_FALSE(PodeAdicionar(e));
    e = Preenchido(" \r\n ");
    EXPECT_FALSE(PodeAdicionar(e));
    e = Preenchido("A) um");
    e.texto = "\t";
    EXPECT_FALSE(PodeAdicionar(e));
}

}  // namespace
}  // namespace quizarno::editor
