/*
 * Checks the single preview page of a quiz and, on their own, the HTML cleaning and the numbering
 * of alternatives. A fixture is read, sometimes with one piece replaced, and given to MontarPrevia
 * with a file name; the result holds the whole page and, for each question, its name, HTML,
 * findings and whether it is imported. LimparHtml is called with small resolvers that decide what
 * a picture's src turns into. The page must carry what it shows, so the tests look for what would
 * run or load from outside and expect it gone.
 */
#include "quiz/previa.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "quiz/limpeza_html.h"

namespace quizarno::quiz {
namespace {

// Binary mode keeps the fixture's line ends as stored. A file that cannot be opened gives an empty
// string, so the failure shows up later, in the test's own checks.
std::string Fixture(const std::string& nome) {
    std::ifstream f(std::string(QUIZARNO_TEST_DATA) + "/verificar/" + nome, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool Contem(const std::string& texto, const std::string& trecho) {
    return texto.find(trecho) != std::string::npos;
}

TEST(Previa, AlternativesAreNumberedAsMoodleNumbersThem) {
    struct Caso {
        std::size_t k;
        const char* estilo;
        const char* numero;
    };
    // `k` counts from 0, so 9 in style 123 is "10. " and 8 in IIII is "IX. ". The style none gives
    // no number, and one that is not known gives ERR.
    const Caso casos[] = {{0, "ABCD", "A. "}, {3, "ABCD", "D. "},  {1, "abc", "b. "}, {9, "123", "10. "},
                          {3, "iii", "iv. "}, {8, "IIII", "IX. "}, {2, "none", ""},   {0, "ABC", "ERR"}};
    for (const Caso& c : casos)
        EXPECT_EQ(NumeroDaAlternativa(c.k, c.estilo), c.numero) << c.estilo << " " << c.k;
}

TEST(Previa, ShowsEachQuestionWithItsPictureAndTheCorrectAnswerMarked) {
    const Previa p = MontarPrevia(Fixture("valido_com_imagem.xml"), "valido_com_imagem.xml");
    ASSERT_EQ(p.questoes.size(), 2u);
    EXPECT_EQ(p.questoes[0].nome, "Questão 1 - Estatística");
    EXPECT_TRUE(p.questoes[0].importada);
    const std::string& q1 = p.questoes[0].html;
    EXPECT_TRUE(Contem(q1, "<img src=\"data:image/png;base64,iVBORw0KGgo"));
    EXPECT_FALSE(Contem(p.pagina, "@@PLUGINFILE@@"));
    EXPECT_TRUE(Contem(
        q1, "<span class=\"answernumber\">B. </span><div class=\"texto\"><p>A terceira<br></p></div>"));
    EXPECT_TRUE(Contem(q1, "<div class=\"alt correta\">"));
    EXPECT_TRUE(Contem(q1, "A resposta correta é: A terceira</div>"));
    EXPECT_TRUE(Contem(q1, "<h3>Feedback geral</h3><p>A terceira barra é a mais alta.</p>"));
    EXPECT_TRUE(Contem(q1, "O Moodle embaralha as alternativas"));
    EXPECT_TRUE(Contem(p.pagina, "<a href=\"#q2\">"));
    EXPECT_FALSE(Contem(p.pagina, "<script"));
}

TEST(Previa, APageWithTexCarriesKatexAndItsFontsAndOneWithoutCarriesNoScript) {
    std::string quiz = Fixture("valido_com_imagem.xml");
    const std::string primeira = "<p>A primeira<br></p>";
    // Only the first alternative becomes a formula, yet the page must then carry the script and
    // the fonts.
    quiz.replace(quiz.find(primeira), primeira.size(), "<p>\\(\\frac{b}{2a}\\)<br></p>");
    const Previa p = MontarPrevia(quiz, "q.xml");
    EXPECT_TRUE(Contem(p.questoes[0].html, "\\(\\frac{b}{2a}\\)"));
    EXPECT_TRUE(Contem(p.pagina, "script-src 'unsafe-inline'; font-src data:;"));
    EXPECT_TRUE(Contem(p.pagina, "renderMathInElement(document.body"));
    EXPECT_TRUE(Contem(p.pagina, "src:url(data:font/woff2;base64,"));
    EXPECT_FALSE(Contem(p.pagina, "url(fonts/"));  // nothing to load from anywhere
    // The same quiz without the formula: the page must not name a font source at all.
    EXPECT_FALSE(Contem(MontarPrevia(Fixture("valido_com_imagem.xml"), "q.xml").pagina, "font-src"));
}

TEST(Previa, BlankAlternativeIsDroppedAndTheOthersMoveUpALetter) {
    std::string quiz = Fixture("valido_com_imagem.xml");
    const std::string primeira = "<p>A primeira<br></p>";
    // The answer element stays, with its text empty. A terceira, lettered B in the untouched quiz,
    // now becomes A.
    quiz.replace(quiz.find(primeira), primeira.size(), "");
    const Previa p = MontarPrevia(quiz, "q.xml");
    EXPECT_TRUE(Contem(p.questoes[0].html,
                       "<span class=\"answernumber\">A. </span><div class=\"texto\"><p>A terceira"));
    ASSERT_EQ(p.questoes[0].achados.size(), 1u);
}

TEST(Previa, NamesAndFindingsAreEscapedAndFindingsStandBesideTheirQuestion) {
    std::string quiz = Fixture("sem_100.xml");
    const std::string nome = "Questão 2 - Geografia";
    // The tags go in as entities so that the XML stays well formed; once parsed, the name holds a
    // real <script> element, which must reach neither the name nor the page.
    quiz.replace(quiz.find(nome), nome.size(), "&lt;script&gt;alert(1)&lt;/script&gt; &amp; 2");
    const Previa p = MontarPrevia(quiz, "<sem_100>.xml");
    // Moodle strips the tags from the name; the blank piece of text between two references is dropped.
    EXPECT_EQ(p.questoes[1].nome, "alert(1)& 2");
    EXPECT_FALSE(Contem(p.pagina, "<script"));
    EXPECT_TRUE(Contem(p.pagina, "<title>Prévia: &lt;sem_100&gt;.xml</title>"));
    EXPECT_TRUE(
        Contem(p.questoes[1].html, "<aside class=\"achados\"><h3>Problemas</h3><ul><li class=\"aviso\">"));
    EXPECT_TRUE(Contem(
        p.questoes[1].html,
        "<li class=\"erro\"><span class=\"grav\">Erro</span> (linha 39): nenhuma alternativa vale 100%"));
    EXPECT_TRUE(Contem(p.questoes[1].html, "Nenhuma alternativa está marcada como correta."));
    // Having no answer at 100% is an error, but it does not stop the import, so importada stays
    // true.
    EXPECT_TRUE(p.questoes[1].importada);
}

TEST(Previa, AQuestionWithoutProblemsInARefusedFileSaysWhyItIsNotImported) {
    // The second question is fine, but the file is refused for a grade of the first.
    const Previa p = MontarPrevia(Fixture("fracao_33.xml"), "fracao_33.xml");
    ASSERT_EQ(p.questoes.size(), 2u);
    EXPECT_FALSE(p.questoes[1].importada);
    EXPECT_TRUE(Contem(p.questoes[1].html, "Nenhum problema nesta questão, mas o Moodle não a importa"));
}

TEST(LimparHtml, KeepsMarkupAndRemovesWhatRunsOrLoads) {
    // Gives no data URL for any picture: the second field is the text that takes the picture's
    // place, here the src in brackets.
    const ResolverImagem nenhuma = [](const std::string& src) {
        return FonteImagem{std::nullopt, "[" + src + "]"};
    };
    struct Caso {
        const char* html;
        const char* limpo;
    };
    // An unwanted attribute is dropped and its element kept; links lose their tags and keep their
    // text; script, style and svg go with what they hold; elements left open are closed at the
    // end.
    const Caso casos[] = {
        {"<p>a <b>b</b> <i>c</i><br>d</p>", "<p>a <b>b</b> <i>c</i><br>d</p>"},
        {"<p onclick=\"x()\" style=\"color:red\">t</p>", "<p style=\"color:red\">t</p>"},
        {"<p style=\"background:url(http://x/y.png)\">t</p>", "<p>t</p>"},
        {"a<script>alert(1)</script>b", "ab"},
        {"<iframe src=\"http://x\"></iframe>c", "c"},
        {"<a href=\"javascript:alert(1)\">l</a>", "l"},
        {"<a href=\"http://x\">l</a>", "l"},
        {"<img src=\"http://x/y.png\" onerror=\"alert(1)\">",
         "<span class=\"sem-imagem\">[http://x/y.png]</span>"},
        {"<table border=\"1\"><tr><td colspan=\"2\">x</td></tr></table>",
         "<table border=\"1\"><tr><td colspan=\"2\">x</td></tr></table>"},
        {"<div><p>aberto", "<div><p>aberto</p></div>"},
        {"1 &lt; 2 &amp; 3", "1 &lt; 2 &amp; 3"},
        {"<link rel=\"stylesheet\" href=\"http://x\"><style>@import url(x)</style>t", "t"},
        {"<svg><script>alert(1)</script></svg>t", "t"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LimparHtml(c.html, nenhuma), c.limpo) << c.html;
}

TEST(LimparHtml, PicturesComeFromTheResolver) {
    const ResolverImagem resolve = [](const std::string& src) {
        // Only this exact src resolves, so a match proves that the resolver is asked with the src
        // as written in the HTML.
        return src == "@@PLUGINFILE@@/a.png" ? FonteImagem{"data:image/png;base64,AAAA", {}} : FonteImagem{};
    };
    EXPECT_EQ(LimparHtml("<img src=\"@@PLUGINFILE@@/a.png\" width=\"10\" alt=\"x\">", resolve),
              "<img src=\"data:image/png;base64,AAAA\" width=\"10\" alt=\"x\">");
}

}  // namespace
}  // namespace quizarno::quiz
