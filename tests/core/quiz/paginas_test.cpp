/*
 * Builds small quizzes in memory and checks the preview pages made from them: how page numbers map
 * to file names, which questions a page holds and what it links to. The same bytes feed a memory
 * source, which MontarPagina reads, and, where a test needs the verdict, Verificar, whose result
 * is passed by pointer. A null verdict stands for a check not yet finished, so the page then names
 * no totals. The HTML is checked by looking for exact pieces of text, so changes to the markup
 * reach these tests.
 */
#include "quiz/paginas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "quiz/verificacao.h"

namespace quizarno::quiz {
namespace {

// A quiz of `n` questions "Questão 1" …; question `ruim` (1-based, 0 for none) has a grade off Moodle's
// list, for which Moodle refuses the whole file.
std::string UmQuiz(std::size_t n, std::size_t ruim = 0) {
    std::string quiz = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // `i` starts at 1, so the default `ruim` of 0 matches no question. UmQuiz(15, 12) gives
    // question 12 the grades 0 and 33 and the other fourteen 0 and 100.
    for (std::size_t i = 1; i <= n; ++i)
        quiz += "<question type=\"multichoice\"><name><text>Questão " + std::to_string(i) +
                "</text></name><questiontext format=\"html\"><text>Qual?</text></questiontext>"
                "<answer fraction=\"0\"><text>um</text></answer><answer fraction=\"" +
                (i == ruim ? "33" : "100") + "\"><text>dois</text></answer></question>\n";
    return quiz + "</quiz>\n";
}

bool Contem(const std::string& texto, const std::string& trecho) {
    return texto.find(trecho) != std::string::npos;
}

TEST(Paginas, PagesAreKnownByTheirFileNames) {
    struct Caso {
        const char* nome;
        std::size_t pagina;
    };
    // 0 means that the name is not a page's: the number 0, a leading zero, missing digits, another
    // extension, trailing characters and another prefix are all turned down.
    const Caso casos[] = {{"pagina-1.html", 1},  {"pagina-27.html", 27}, {"pagina-0.html", 0},
                          {"pagina-03.html", 0}, {"pagina-.html", 0},    {"pagina-2.htm", 0},
                          {"pagina-2x.html", 0}, {"outra-2.html", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(PaginaDoNome(c.nome), c.pagina) << c.nome;
    for (std::size_t n : {1u, 2u, 123u})
        EXPECT_EQ(PaginaDoNome(NomeDaPagina(n)), n);
    // The arguments are the question's 1-based number and the page size. With 100 a page, question
    // 100 still ends page 1 and 101 opens page 2.
    EXPECT_EQ(PaginaDaQuestao(1, 100), 1u);
    EXPECT_EQ(PaginaDaQuestao(100, 100), 1u);
    EXPECT_EQ(PaginaDaQuestao(101, 100), 2u);
}

// Each page holds its own questions' sections and list, and links to the pages around it; with the
// verdict it says how many there are.
TEST(Paginas, EachPageHoldsItsQuestionsAndLinksToItsNeighbours) {
    // At 10 questions a page, 25 make 1 to 10, 11 to 20 and a short last page, 21 to 25.
    const std::string bytes = UmQuiz(25);
    arquivo::FonteDeMemoria fonte(bytes);
    const Quiz verificado = Verificar(bytes);
    struct Caso {
        std::size_t numero;
        bool comVeredito;
        std::size_t primeira, ultima;
        bool haMais;
        const char* situacao;
    };
    // Pages 1 and 3 come both with and without the verdict: haMais must be right even before the
    // totals are known.
    const Caso casos[] = {
        {1, false, 1, 10, true, "Página 1 · questões 1 a 10</span>"},
        {1, true, 1, 10, true, "Página 1 de 3 · questões 1 a 10 de 25</span>"},
        {2, true, 11, 20, true, "Página 2 de 3 · questões 11 a 20 de 25</span>"},
        {3, false, 21, 25, false, "Página 3 · questões 21 a 25</span>"},
        {3, true, 21, 25, false, "Página 3 de 3 · questões 21 a 25 de 25</span>"},
    };
    for (const Caso& c : casos) {
        const PaginaDaPrevia p =
            MontarPagina(fonte, "q.xml", c.numero, c.comVeredito ? &verificado : nullptr, 10);
        SCOPED_TRACE(c.situacao);
        EXPECT_EQ(p.primeira, c.primeira);
        EXPECT_EQ(p.ultima, c.ultima);
        EXPECT_EQ(p.haMais, c.haMais);
        EXPECT_FALSE(p.interrompida);
        EXPECT_TRUE(Contem(p.html, c.situacao));
        // The closing quote is part of the text sought; without it, looking for q1 would also find
        // q10.
        EXPECT_TRUE(Contem(p.html, "id=\"q" + std::to_string(c.primeira) + "\""));
        EXPECT_TRUE(Contem(p.html, "id=\"q" + std::to_string(c.ultima) + "\""));
        EXPECT_FALSE(Contem(p.html, "id=\"q" + std::to_string(c.primeira - 1) + "\""));
        EXPECT_FALSE(Contem(p.html, "id=\"q" + std::to_string(c.ultima + 1) + "\""));
        EXPECT_TRUE(Contem(p.html, "href=\"#q" + std::to_string(c.ultima) + "\""));
        EXPECT_FALSE(Contem(p.html, "href=\"#q" + std::to_string(c.ultima + 1) + "\""));
        EXPECT_EQ(Contem(p.html, "href=\"pagina-" + std::to_string(c.numero + 1) + ".html\""), c.haMais);
        // For page 1 this looks for pagina-0.html, which must be absent, as 1 > 1 is false.
        EXPECT_EQ(Contem(p.html, "href=\"pagina-" + std::to_string(c.numero - 1) + ".html\""), c.numero > 1);
        EXPECT_EQ(Contem(p.html, "O Quizarno ainda está conferindo o resto do arquivo."), !c.comVeredito);
        EXPECT_EQ(Contem(p.html, "O Moodle importa o arquivo: 25 questões, 0 avisos."), c.comVeredito);
    }
    // Past the last question: no question, no page after it.
    const PaginaDaPrevia alem = MontarPagina(fonte, "q.xml", 4, &verificado, 10);
    // 0 marks a page with no question, since question numbers start at 1.
    EXPECT_EQ(alem.primeira, 0u);
    EXPECT_FALSE(alem.haMais);
    EXPECT_FALSE(Contem(alem.html, "<section"));
}

// A quiz that fits one page is the command line's page: no links between pages.
TEST(Paginas, OnePageQuizHasNoPageLinks) {
    const std::string bytes = UmQuiz(3);
    arquivo::FonteDeMemoria fonte(bytes);
    const PaginaDaPrevia p = MontarPagina(fonte, "q.xml", 1, nullptr, 10);
    EXPECT_EQ(p.ultima, 3u);
    EXPECT_FALSE(p.haMais);
    EXPECT_FALSE(Contem(p.html, "nav class=\"paginas"));
}

// The file is refused for one question: that question alone is marked, on its page and in its list.
TEST(Paginas, OnlyTheFailingQuestionIsMarkedWhenTheFileIsRefused) {
    const std::string bytes = UmQuiz(15, 12);
    arquivo::FonteDeMemoria fonte(bytes);
    const Quiz verificado = Verificar(bytes);
    ASSERT_FALSE(verificado.aceito);
    const PaginaDaPrevia p = MontarPagina(fonte, "q.xml", 2, &verificado, 10);
    EXPECT_TRUE(Contem(p.html, "<section class=\"questao falha\" id=\"q12\">"));
    // The others stay ok although the refused file imports none of them: the class tells of a
    // question's own fault, not of the file's verdict.
    for (int n : {11, 13, 14, 15})
        EXPECT_TRUE(Contem(p.html, "<section class=\"questao ok\" id=\"q" + std::to_string(n) + "\">")) << n;
    // The first and the last match are at the same place, so there is exactly one; the check for
    // q12 above rules out both being npos.
    EXPECT_EQ(p.html.find("class=\"questao falha\""), p.html.rfind("class=\"questao falha\""));
    EXPECT_TRUE(Contem(p.html, "<li class=\"falha\"><a href=\"#q12\">"));
    EXPECT_TRUE(Contem(p.html, "<li class=\"ok\"><a href=\"#q11\">"));
}

// A file Moodle cannot parse has no section per question; the verdict's list still names them.
TEST(Paginas, UnparsableFileListsItsQuestionsFromTheVerdict) {
    std::string bytes = UmQuiz(3);
    // The length is the same, but the closing tag no longer matches <quiz>, so the XML breaks only
    // after the three questions.
    bytes.replace(bytes.find("</quiz>"), 7, "</quix>");
    arquivo::FonteDeMemoria fonte(bytes);
    const Quiz verificado = Verificar(bytes);
    ASSERT_EQ(verificado.questoes.size(), 3u);
    const PaginaDaPrevia p = MontarPagina(fonte, "q.xml", 1, &verificado, 10);
    EXPECT_EQ(p.primeira, 1u);
    EXPECT_EQ(p.ultima, 3u);
    EXPECT_TRUE(Contem(p.html, "href=\"#q3\""));
    EXPECT_TRUE(Contem(p.html, "O Moodle não importa o arquivo"));
}

TEST(Paginas, RaisedStopEndsThePageEarly) {
    const std::string bytes = UmQuiz(30);
    arquivo::FonteDeMemoria fonte(bytes);
    // Raised before the call, so the outcome does not depend on timing between threads.
    const std::atomic<bool> parar = true;
    const PaginaDaPrevia p = MontarPagina(fonte, "q.xml", 1, nullptr, 10, &parar);
    EXPECT_TRUE(p.interrompida);
    EXPECT_FALSE(Contem(p.html, "<section"));
}

}  // namespace
}  // namespace quizarno::quiz
