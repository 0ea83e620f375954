/*
 * Checks that a quiz text is cut into an opening, its questions and a closing, and that files
 * written from those cuts are still valid quizzes. The first tests use short literal texts; the
 * last two read a fixture, convert it from UTF-8, cut it, and hand the cuts with a verification
 * result to PlanoDeGravacao. What it writes goes to a temporary folder and is read back as bytes.
 * The rule behind all of it is that the cuts, joined in order, give the input again.
 */
#include "format/reparticao.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "format/plano_gravacao.h"
#include "quiz/verificacao.h"

namespace quizarno::format {
namespace {

// Binary mode keeps "\r\n" as two bytes on platforms that would otherwise translate it, which the
// size and equality checks need. A file that cannot be opened yields an empty string, not an
// error.
std::string Ler(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Adds no separator between the pieces, so a byte lost or repeated at a cut shows up as a
// difference from the input.
std::string Juntar(const QuizRepartido& r) {
    std::string t(r.abertura);
    for (std::string_view q : r.questoes)
        t += q;
    return t += r.fechamento;
}

TEST(RepartirQuiz, CutsAtEachQuestionAndTheCutsJoinToTheText) {
    struct Caso {
        const char* nome;
        std::string quiz;
        std::string abertura;
        std::vector<std::string> questoes;
        std::string fechamento;
    };
    // The cases fix who owns the white space: indentation goes with the question after it, and
    // blanks up to and including the line end go with the question before it. So "
    // <question>y</question>  \n" is one cut, and the line end after "<quiz>" belongs to the
    // opening.
    const std::vector<Caso> casos = {
        {"as the import writes it",
         "<quiz>\r\n<question a>x</question>\r\n<question b>y</question>\r\n</quiz>\r\n",
         "<quiz>\r\n",
         {"<question a>x</question>\r\n", "<question b>y</question>\r\n"},
         "</quiz>\r\n"},
        {"declaration, comment, indentation and LF",
         "<?xml version=\"1.0\"?>\n<!-- banco -->\n<quiz>\n  <question>x</question>\n  "
         "<question>y</question>  \n</quiz>\n",
         "<?xml version=\"1.0\"?>\n<!-- banco -->\n<quiz>\n",
         {"  <question>x</question>\n", "  <question>y</question>  \n"},
         "</quiz>\n"},
        {"markup-like text inside CDATA, a comment and a quoted attribute",
         "<quiz>\r\n<question t='a>b'><text><![CDATA[</question><question>]]></text><!-- </question> "
         "--></question>\r\n"
         "</quiz>",
         "<quiz>\r\n",
         {"<question t='a>b'><text><![CDATA[</question><question>]]></text><!-- </question> "
          "--></question>\r\n"},
         "</quiz>"},
        {"one line, empty elements inside",
         "<quiz><question><br/><x a=\"/\"/></question><question/></quiz>",
         "<quiz>",
         {"<question><br/><x a=\"/\"/></question>", "<question/>"},
         "</quiz>"},
        {"another element between questions goes with the next one",
         "<quiz>\n<question>x</question>\n<outro>z</outro>\n<question>y</question>\n</quiz>\n",
         "<quiz>\n",
         {"<question>x</question>\n", "<outro>z</outro>\n<question>y</question>\n"},
         "</quiz>\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::optional<QuizRepartido> r = RepartirQuiz(c.quiz);
        // The result is dereferenced below, so an empty one has to end the test here.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->abertura, c.abertura);
        // Copies the cuts into strings so that both sides have the same type and are compared by
        // content.
        EXPECT_EQ(std::vector<std::string>(r->questoes.begin(), r->questoes.end()), c.questoes);
        EXPECT_EQ(r->fechamento, c.fechamento);
        EXPECT_EQ(Juntar(*r), c.quiz);
    }
}

TEST(RepartirQuiz, RefusesWhatIsNotAQuizOfQuestions) {
    // The last text has balanced elements; what sets it apart from an accepted quiz is the DOCTYPE
    // with an entity declaration.
    for (const char* quiz : {
             "",
             "texto solto",
             "<quiz>\r\n</quiz>\r\n",                         // no question
             "<quiz/>",                                       // no question
             "<outro><question>x</question></outro>",         // another root
             "<quiz><question>x</question>",                  // root left open
             "<quiz><question>x</quiz>",                      // question left open
             "<quiz><question><![CDATA[x</question></quiz>",  // CDATA left open
             "<quiz><question a=\"x>y</question></quiz>",     // quote left open
             "<!DOCTYPE quiz [<!ENTITY e \"x\">]><quiz><question>&e;</question></quiz>",
         }) {
        SCOPED_TRACE(quiz);
        EXPECT_FALSE(RepartirQuiz(quiz));
    }
}

// A quiz of pictured questions cut into parts under a small limit: every part is a quiz Moodle imports,
// under the limit, and the parts' questions, in order, are the quiz's.
TEST(RepartirQuiz, PartsOfARealQuizEachImportAndTogetherAreTheQuiz) {
    const cp1252::Texto uma = cp1252::DeUtf8(Ler(QUIZARNO_TEST_DATA "/verificar/valido_com_imagem.xml"));
    const std::optional<QuizRepartido> r1 = RepartirQuiz(uma);
    ASSERT_TRUE(r1);
    // The loop below repeats these two questions five times, which is where the ten questions
    // expected later come from.
    ASSERT_EQ(r1->questoes.size(), 2u);
    cp1252::Texto quiz(r1->abertura), esperadas;
    for (int i = 0; i < 5; ++i)
        for (std::string_view q : r1->questoes)
            esperadas += q;
    quiz += esperadas;
    quiz += r1->fechamento;
    const std::optional<QuizRepartido> r = RepartirQuiz(quiz);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->questoes.size(), 10u);

    // The limit applies to the written files, so it is taken from the converted text and not from
    // the Windows-1252 one. At a third of the whole, two parts could hold at most two thirds of
    // it, so at least three are needed.
    const std::size_t limite = cp1252::QuizParaSaida(quiz).size() / 3;
    // The process id keeps runs that share the temporary folder apart. TempDir already ends in a
    // separator, so none is added.
    const std::string pasta = testing::TempDir() + "quizarno_reparticao_" + std::to_string(::getpid());
    std::filesystem::create_directories(pasta);
    // The plan gets the cuts as they were before conversion, but the verification of the converted
    // text, which is the form that reaches the disk.
    const PlanoDeGravacao plano(*r, quiz::Verificar(cp1252::QuizParaSaida(quiz)), pasta + "/quiz.xml");
    const GravacaoFeita feita = plano.Gravar({false, true, limite});
    ASSERT_FALSE(feita.falha);
    EXPECT_GE(feita.partes.size(), 3u);
    std::string questoes;
    for (const ParteGravada& gravada : feita.partes) {
        const std::string& parte = gravada.caminho;
        EXPECT_FALSE(gravada.acimaDoLimite);
        const std::string bytes = Ler(parte);
        EXPECT_LE(bytes.size(), limite) << parte;
        EXPECT_TRUE(quiz::Verificar(bytes).aceito) << parte;
        // Cutting each part again shows that it has an opening, questions and a closing of its
        // own; the opening must be the same in each part.
        const std::optional<QuizRepartido> p = RepartirQuiz(bytes);
        ASSERT_TRUE(p) << parte;
        EXPECT_EQ(p->abertura, cp1252::QuizParaSaida(r->abertura));
        for (std::string_view q : p->questoes)
            questoes += q;
    }
    // Joined in the order the parts were reported, the questions must equal the ten originals,
    // which catches one that is lost, repeated, moved or split between two files.
    EXPECT_EQ(questoes, cp1252::QuizParaSaida(esperadas));
    std::filesystem::remove_all(pasta);
}

// The questions without a correct answer (Moodle imports them, and no student can answer them right),
// left out: what remains imports with nothing to tell.
TEST(RepartirQuiz, LeavingOutTheQuestionsWithoutAnAnswerAt100LeavesAQuizMoodleImports) {
    const std::string utf8 = Ler(QUIZARNO_TEST_DATA "/verificar/sem_100.xml");
    const quiz::Quiz antes = quiz::Verificar(utf8);
    // The fixture must have something to report before the omission, or the empty list at the end
    // would prove nothing.
    ASSERT_FALSE(quiz::TodosOsAchados(antes).empty());
    const cp1252::Texto texto = cp1252::DeUtf8(utf8);
    const std::optional<QuizRepartido> r = RepartirQuiz(texto);
    ASSERT_TRUE(r);
    // Equal counts let an index from the verification stand for the same question among the cuts.
    ASSERT_EQ(r->questoes.size(), antes.questoes.size());
    const std::string pasta =
        testing::TempDir() + "quizarno_reparticao_omissao_" + std::to_string(::getpid());
    std::filesystem::create_directories(pasta);
    const PlanoDeGravacao plano(*r, antes, pasta + "/quiz.xml");
    // Indexes start at 0, so 1 is the second question.
    EXPECT_EQ(plano.SemResposta(), std::vector<std::size_t>{1});
    EXPECT_EQ(plano.DeixadasDeFora(), std::vector<std::size_t>{1});
    const GravacaoFeita feita = plano.Gravar({true, false, kLimiteDeEnvioPadrao});
    ASSERT_FALSE(feita.falha);
    const std::string gravado = Ler(pasta + "/quiz.xml");
    // The expected file is the opening, question 0 and the closing, so the omitted question must
    // take its own white space with it and leave no gap.
    EXPECT_EQ(gravado, cp1252::QuizParaSaida(std::string(r->abertura) + std::string(r->questoes[0]) +
                                             std::string(r->fechamento)));
    const quiz::Quiz depois = quiz::Verificar(gravado);
    EXPECT_TRUE(depois.aceito);
    EXPECT_TRUE(quiz::TodosOsAchados(depois).empty());
    std::filesystem::remove_all(pasta);
}

}  // namespace
}  // namespace quizarno::format
