/*
 * Checks that a quiz sent piece by piece is cut into files that each hold whole questions between
 * their own opening and closing lines, and that a filter can drop questions on their way to a
 * destination. Pieces go through Receber in quiz order, and the files are read back after Concluir
 * has reported no failure. The filter test puts a small recording destination behind the filter,
 * so what comes out can be compared with what went in.
 */
#include "format/divisao.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "format/omissao.h"

namespace quizarno::format {
namespace {

std::string Ler(const std::string& caminho) {
    // Binary mode leaves CR LF as it stands, since the tests compare exact bytes.
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string Pasta() {
    // The process id keeps test processes that run at once out of each other's folder. Clearing it
    // first drops parts left by an earlier run.
    const std::string p = testing::TempDir() + "quizarno_divisao_" + std::to_string(::getpid());
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

PedacoQuiz Questao(std::string_view texto, std::size_t ordem, bool certa = true) {
    return {TipoPedaco::Questao, texto, ordem, "n", certa};
}

TEST(DivisaoQuiz, WholeQuestionsInPartsUnderTheLimitTogetherTheQuiz) {
    const std::string pasta = Pasta();
    // q1 and q2 make 70 bytes and fit in 83; q3 would make 120, so it opens part 2. The 200 bytes
    // of grande fit in no part and go alone into part 3, which leaves the second q1 for part 4.
    const std::string q1(40, 'a'), q2(30, 'b'), q3(50, 'c'), grande(200, 'g');
    // Opening and closing lines take 8 and 9 bytes: 100 bytes hold at most 83 of questions.
    DivisaoQuiz d(pasta + "/quiz.xml", 100);
    d.Receber(PedacoAbertura());
    for (std::string_view q : {std::string_view(q1), std::string_view(q2), std::string_view(q3),
                               std::string_view(grande), std::string_view(q1)})
        d.Receber(Questao(q, 1));
    d.Receber(PedacoFechamento());
    ASSERT_FALSE(d.Concluir());
    const std::vector<std::string> nomes = {pasta + "/quiz-1.xml", pasta + "/quiz-2.xml",
                                            pasta + "/quiz-3.xml", pasta + "/quiz-4.xml"};
    EXPECT_EQ(d.Partes(), nomes);
    EXPECT_EQ(Ler(nomes[0]), "<quiz>\r\n" + q1 + q2 + "</quiz>\r\n");
    EXPECT_EQ(Ler(nomes[1]), "<quiz>\r\n" + q3 + "</quiz>\r\n");
    EXPECT_EQ(Ler(nomes[2]), "<quiz>\r\n" + grande + "</quiz>\r\n");  // alone, over the limit
    EXPECT_EQ(Ler(nomes[3]), "<quiz>\r\n" + q1 + "</quiz>\r\n");
    // The 3 is the part's number, as in quiz-3.xml, not the question's place: grande comes fourth.
    EXPECT_EQ(d.AcimaDoLimite(), std::vector<std::size_t>{3});
    std::filesystem::remove_all(pasta);
}

TEST(DivisaoQuiz, PartNamesNumberBeforeTheExtension) {
    EXPECT_EQ(DivisaoQuiz::NomeDaParte("dir/quiz.xml", 2), "dir/quiz-2.xml");
    EXPECT_EQ(DivisaoQuiz::NomeDaParte("quiz", 10), "quiz-10");
}

TEST(SemQuestoesSemResposta, LeavesOutQuestionsWithoutACorrectAnswerAndCountsTheRestAnew) {
    struct Guarda final : DestinoQuiz {
        void Receber(const PedacoQuiz& p) override {
            texto += p.texto;
            if (p.tipo == TipoPedaco::Questao)
                ordens.push_back(p.ordem);
        }
        std::string texto;
        std::vector<std::size_t> ordens;
    } guarda;
    SemQuestoesSemResposta filtro(guarda);
    filtro.Receber(PedacoAbertura());
    filtro.Receber(Questao("A", 1));
    // The number "12" differs from the place 2, so a mix-up of the two in the omitted record would
    // show.
    filtro.Receber({TipoPedaco::Questao, "B", 2, "12", false});
    filtro.Receber(Questao("C", 3));
    filtro.Receber(PedacoFechamento());
    EXPECT_EQ(guarda.texto, "<quiz>\r\nAC</quiz>\r\n");
    // C goes in with order 3 and comes out with 2, while the omitted record keeps the place B had
    // in the input.
    EXPECT_EQ(guarda.ordens, (std::vector<std::size_t>{1, 2}));
    ASSERT_EQ(filtro.Omitidas().size(), 1u);
    EXPECT_EQ(filtro.Omitidas()[0].ordem, 2u);
    EXPECT_EQ(filtro.Omitidas()[0].numero, "12");
}

}  // namespace
}  // namespace quizarno::format
