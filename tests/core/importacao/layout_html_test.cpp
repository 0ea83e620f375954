/*
 * Feeds small HTML banks through a whole import and checks the fractions, the report and the
 * completion text, then calls the cutting functions directly. The import tests build their banks
 * from Tabela and kQuatro or write them out, and read the quiz back with Fracoes, which gives one
 * text per question. The direct tests depend on the order of calls, because each reader takes what
 * it read off the queue or the text it was given.
 */
#include "importacao/layout_html.h"

#include <gtest/gtest.h>

#include "apoio.h"
#include "importacao/bloco.h"
#include "importacao_teste.h"

namespace quizarno::importacao {
namespace {

using teste::W;
using V = std::vector<std::string>;

// Gives a table with no line end, so that several can be joined on one line. The key is written as
// passed, which lets a test use a small letter or one that has no alternative.
std::string Tabela(const std::string& n, const std::string& alternativas, const std::string& chave) {
    return "<table><tr><td>" + n + " -  <font color=\"#000080\">Enunciado " + n + "</font><p>" +
           alternativas + "Resposta Certa: <b>" + chave + "</b><br>Refer\xEAncia : Lei " + n +
           "</td></tr></table>";
}
// Ends with a line break tag, so that a fifth alternative can simply be appended.
const std::string kQuatro = "a) um<br>b) dois<br>c) tr\xEAs<br>d) quatro<br>";

TEST(LayoutHtml, EveryBlockOnOneLineIsConvertedOnce) {
    // A whole file on one line, and "</table><table>" between lines: each table once, in order.
    const std::string umaLinha =
        Tabela("1", kQuatro, "A") + Tabela("2", kQuatro, "B") + Tabela("3", kQuatro, "C");
    auto j = Importado(TipoLayout::Html, umaLinha);
    EXPECT_EQ(Fracoes(j->quiz), (V{"100,0,0,0", "0,100,0,0", "0,0,100,0"}));
    EXPECT_EQ(j->conclusao, W("Importação concluída!!! 3 Questão(ões)"));

    j = Importado(TipoLayout::Html,
                  "x\r\n" + Tabela("1", kQuatro, "D") + "\r\n" + Tabela("2", kQuatro, "a") + "\r\n");
    // The line before the first table is skipped, and the small a counts as the key A.
    EXPECT_EQ(Fracoes(j->quiz), (V{"0,0,0,100", "100,0,0,0"}));
}

TEST(LayoutHtml, EndMarkerInOtherCapitalsInsideABlockDoesNotRepeatItsTail) {
    const std::string banco = "<table>\r\n1 -  <font color=\"#000080\">q</font><p>\r\n</TABLE> resto\r\n" +
                              kQuatro + "\r\nResposta Certa <b>A</b> Refer\xEAncia : x\r\n</table>\r\n";
    auto j = Importado(TipoLayout::Html, banco);
    // The alternatives after the capitalised end tag still belong to the question, so the block
    // runs on to the tag in small letters, and its tail gives no second question.
    EXPECT_EQ(Fracoes(j->quiz), (V{"100,0,0,0"}));
}

TEST(LayoutHtml, TablesWithAttributesOrCapitalsGiveNoQuestion) {
    auto j = Importado(TipoLayout::Html, "<table border=1>1 - a</table>\r\n<TABLE>2</TABLE>\r\n");
    // The start marker has to match exactly, so neither table is found.
    EXPECT_EQ(j->quiz, "<quiz>\r\n</quiz>\r\n");
    EXPECT_EQ(j->conclusao, W("Nada importado: o banco não tem nenhuma questão"));
}

TEST(LayoutHtml, HoleGetsZeroFractionOrTheKey) {
    auto j = Importado(TipoLayout::Html, Tabela("1", "a) um<br>b) <br>c) tr\xEAs<br>d) quatro<br>", "C") +
                                             Tabela("2", "a) um<br>b)<br>c) tr\xEAs<br>d) quatro<br>", "b"));
    // A blank alternative keeps its position: key C still falls on the third answer, and key b
    // puts the full fraction on the blank one.
    EXPECT_EQ(Fracoes(j->quiz), (V{"0,0,100,0", "0,100,0,0"}));
    EXPECT_EQ(j->relatorio, "");  // four positions, holes included
}

TEST(LayoutHtml, KeyWithoutItsAlternativeIsReported) {
    auto j = Importado(TipoLayout::Html, Tabela("7", kQuatro, "E") + Tabela("8", kQuatro, "X"));
    EXPECT_EQ(Fracoes(j->quiz), (V{"0,0,0,0", "0,0,0,0"}));
    // Both questions end with four zero fractions, but only the key E is reported; the X of
    // question 8 is not.
    EXPECT_EQ(j->relatorio, W("Verificar eventuais problemas nas questões:  7"));
}

TEST(LayoutHtml, FiveAlternativesAreWrittenAndReported) {
    auto j = Importado(TipoLayout::Html, Tabela("9", kQuatro + "e) cinco<br>", "E"));
    EXPECT_EQ(Fracoes(j->quiz), (V{"0,0,0,0,100"}));
    EXPECT_EQ(j->relatorio, W("Verificar eventuais problemas nas questões:  9"));
}

TEST(LayoutHtml, ExplanationLinesKeepTheirWordsApart) {
    const std::string banco =
        "<table>\r\n1 -  <font color=\"#000080\">q</font><p>\r\n" + kQuatro +
        "\r\nResposta Certa <b>A</b><br>\r\nRefer\xEAncia : CF\r\n"
        "Explica\xE7\xE3o : o caput \xE9 constitucional.\r\nAs demais n\xE3o.\r\n</table>\r\n";
    auto j = Importado(TipoLayout::Html, banco);
    // The label of the second line is gone and leaves two blanks, while the next line end becomes
    // one.
    EXPECT_NE(j->quiz.find(W("<p>CF  o caput é constitucional. As demais não.</p>")), std::string::npos);
}

TEST(LerBloco, CutsFromStartThroughEndAndSkipsLinesBetween) {
    FilaOrigem f;
    f.DefinirTexto("lixo\r\n<table>a\r\nb</table>\r\nentre\r\n<table>c</table>");
    EXPECT_EQ(LerBloco(f, "<table>", "</table>"), "<table>a\r\nb</table>");
    EXPECT_EQ(f.PrimeiraLinha(), "b</table>");  // the closing line stays at the head
    // The rest of the first block and the line between the tables hold no start marker, so this
    // call passes over them.
    EXPECT_EQ(LerBloco(f, "<table>", "</table>"), "<table>c</table>");
    EXPECT_EQ(LerBloco(f, "<table>", "</table>"), "");
    EXPECT_TRUE(f.Vazia());
}

TEST(ExtrairHtml, CutsNumberQuestionTextAndAlternatives) {
    Texto w = "<tr><td><b>12</b>\r\n -  <font color=\"#000080\">Texto <i>x</i></font><p>\r\na) um<br>";
    EXPECT_EQ(ExtrairNumeroHtml(kMarcadorNumeroHtml, w), "12");
    EXPECT_EQ(ExtrairEnunciadoHtml(kMarcadorNumeroHtml, "</font><p>", w), "Texto <i>x</i>");
    // Both readers work on the same w in this order, and the line end before the first alternative
    // is gone too.
    EXPECT_EQ(w, "a) um<br>");

    Texto semMarcador = "<td>Texto</font><p>resto";
    EXPECT_EQ(ExtrairNumeroHtml(kMarcadorNumeroHtml, semMarcador), "");
    EXPECT_EQ(ExtrairEnunciadoHtml(kMarcadorNumeroHtml, "</font><p>", semMarcador), "Texto");

    std::string_view r = "A) um<br> b) dois";
    // The marker matches in either case, and the cut also drops the blank after the tag.
    EXPECT_EQ(ExtrairAlternativaHtml("a)", "<br>", r), "um");
    EXPECT_EQ(r, "b) dois");
    EXPECT_EQ(ExtrairAlternativaHtml("b)", "<br>", r), "");  // no "<br>": no entry, three characters lost
    // Without its marker and blank the text is "dois"; three characters fewer leave the last
    // letter.
    EXPECT_EQ(r, "s");
}

}  // namespace
}  // namespace quizarno::importacao
