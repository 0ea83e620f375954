#include "importacao/layout_padrao.h"

#include <gtest/gtest.h>

#include "apoio.h"
#include "importacao_teste.h"

namespace quizarno::importacao {
namespace {

using teste::W;
using V = std::vector<std::string>;

FilaOrigem Com(std::string texto) {
    FilaOrigem f;
    f.DefinirTexto(std::move(texto));
    return f;
}

TEST(LayoutPadrao, QuestionWithoutStartMarkerLosesThreeCharacters) {
    auto j = Importado(TipoLayout::Padrao,
                       "12 Texto longo\r\nA)<**>\r\na) x\r\nb) y\r\nc) z\r\nd) w\r\nf<*> e f<**>\r\n");
    EXPECT_NE(j->quiz.find("Quest\xE3o  - D </text>"), std::string::npos);
    EXPECT_NE(j->quiz.find("<p>Texto longo<br></p>"), std::string::npos);
}

TEST(LayoutPadrao, MissingKeyAndAlternativeCountAreReported) {
    auto j = Importado(TipoLayout::Padrao, "3)<*> q\r\n)<**>\r\na) x\r\nb) y\r\nc) z\r\nf<*> e f<**>\r\n");
    EXPECT_EQ(Fracoes(j->quiz), V{"0,0,0"});
    EXPECT_EQ(j->relatorio,
              W("Verificar eventuais problemas nas questões: 3,  3,  Verificar espaçamento depois da "
                "letra do gabarito ou a quantidade de alternativas"));
}

TEST(LayoutPadrao, ExplanationWithoutEndMarkerDropsTheRest) {
    auto j = Importado(TipoLayout::Padrao,
                       "1)<*> q\r\nA)<**>\r\na) x\r\nb) y\r\nc) z\r\nd) w\r\nf<*> sem fim\r\n"
                       "2)<*> q\r\nB)<**>\r\na) x\r\nb) y\r\nc) z\r\nd) w\r\nf<*> e f<**>\r\n");
    EXPECT_EQ(Fracoes(j->quiz), V{"100,0,0,0"});
}

TEST(JuntarLinhasAteMarcador, JoinsNonBlankLinesWithNothingBetween) {
    FilaOrigem f = Com("  \r\num \r\n\r\ndois\r\nB)<**>\r\nx");
    EXPECT_EQ(JuntarLinhasAteMarcador(f, ")<**>"), "um dois");
    EXPECT_EQ(f.PrimeiraLinha(), "B)<**>");
    EXPECT_EQ(JuntarLinhasAteMarcador(f, ")<**>"), "");
}

TEST(LerLinhaMarcada, TakesTheLastOfTheConsecutiveMarkedLines) {
    FilaOrigem f = Com(" A)<**>\r\n c )<**> \r\na) x");
    EXPECT_EQ(LerLinhaMarcada(f, ")<**>"), "c ");
    EXPECT_EQ(f.PrimeiraLinha(), "a) x");
    EXPECT_EQ(LerLinhaMarcada(f, ")<**>"), "");
    EXPECT_EQ(f.Quantidade(), 1u);
}

TEST(SepararAlternativa, CutsEachAlternativeAndTakesTheLastWhole) {
    std::string_view w = "a) um B) dois c) tr\xEAs";
    EXPECT_EQ(SepararAlternativa("a)", "b)", w), "um");
    EXPECT_EQ(w, "B) dois c) tr\xEAs");
    EXPECT_EQ(SepararAlternativa("b)", "c)", w), "dois");
    EXPECT_EQ(SepararAlternativa("c)", "d)", w), "tr\xEAs");
    EXPECT_EQ(w, "");

    w = "a) b) texto de b";  // a blank alternative takes the text after the next marker
    EXPECT_EQ(SepararAlternativa("a)", "b)", w), "texto de b");
    EXPECT_EQ(w, "");
}

TEST(LerFeedback, TakesTheTextBetweenMarkersAndConsumesThroughTheEndLine) {
    FilaOrigem f = Com("f<*> linha um\r\nlinha dois f<**> resto\r\n\r\n\r\n2)<*> q");
    EXPECT_EQ(LerFeedback(f, "f<*>", "f<**>"), "linha um\r\nlinha dois");
    EXPECT_EQ(f.PrimeiraLinha(), "2)<*> q");

    f = Com("f<**> antes f<*> depois\r\nx");  // the start marker after the end one gives nothing
    EXPECT_EQ(LerFeedback(f, "f<*>", "f<**>"), "");
    EXPECT_EQ(f.PrimeiraLinha(), "x");
}

}  // namespace
}  // namespace quizarno::importacao
