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

// The readers look at each line once and go to the end marker's line straight; on any queue they must
// give, and leave, what the line-by-line forms below (as the layout's rules read) give and leave.
namespace linha_a_linha {

bool EmBranco(std::string_view l) {
    return cp1252::Apara(l).empty();
}
void RemoveEmBranco(FilaOrigem& f) {
    while (!f.Vazia() && EmBranco(f.PrimeiraLinha()))
        f.RemoverPrimeira();
}
Texto Juntar(FilaOrigem& f, std::string_view m) {
    Texto r;
    while (!f.Vazia() && !cp1252::Contem(f.PrimeiraLinha(), m)) {
        RemoveEmBranco(f);
        if (cp1252::Contem(f.PrimeiraLinha(), m))
            break;
        r += f.PrimeiraLinha();
        f.RemoverPrimeira();
    }
    return r;
}
Texto Marcada(FilaOrigem& f, std::string_view m) {
    Texto r;
    while (!f.Vazia() && cp1252::Contem(f.PrimeiraLinha(), m)) {
        RemoveEmBranco(f);
        if (!cp1252::Contem(f.PrimeiraLinha(), m))
            break;
        const std::string_view l = cp1252::Apara(f.PrimeiraLinha());
        r = Texto(cp1252::Esquerda(l, static_cast<long long>(cp1252::Pos(m, l)) - 1));
        f.RemoverPrimeira();
    }
    return r;
}
Texto Feedback(FilaOrigem& f, std::string_view inicio, std::string_view fim) {
    const Texto t(f.Texto());
    const std::size_t s = cp1252::Pos(inicio, t), e = cp1252::Pos(fim, t);
    Texto r;
    if (s != 0 && e != 0 && s + 4 < e)
        r = Texto(cp1252::Apara(std::string_view(t).substr(s + 3, e - s - 4)));
    while (!f.Vazia() && !cp1252::Contem(f.PrimeiraLinha(), fim))
        f.RemoverPrimeira();
    f.RemoverPrimeira();
    while (!f.Vazia() && f.PrimeiraLinha().empty())
        f.RemoverPrimeira();
    return r;
}

}  // namespace linha_a_linha

TEST(LayoutPadrao, QueueReadersAgreeWithTheLineByLineFormsOnRandomQueues) {
    teste::TextosAleatorios textos(
        {"\r\n", "\r\n", " ", "\t", "x", "A)<**>", ")<**>", "f<*>", "f<**>", "a) um", "f<"}, 19);
    for (int i = 0; i < 5000; ++i) {
        const std::string t = textos.Gerar(0, 16);
        for (const std::string_view m : {std::string_view(")<**>"), std::string_view("f<*>")}) {
            FilaOrigem a = Com(t), b = Com(t);
            ASSERT_EQ(JuntarLinhasAteMarcador(a, m), linha_a_linha::Juntar(b, m)) << t;
            ASSERT_EQ(a.Texto(), b.Texto()) << t;
            ASSERT_EQ(a.NumeroDaPrimeira(), b.NumeroDaPrimeira()) << t;
            ASSERT_EQ(LerLinhaMarcada(a, m), linha_a_linha::Marcada(b, m)) << t;
            ASSERT_EQ(a.Texto(), b.Texto()) << t;
        }
        FilaOrigem a = Com(t), b = Com(t);
        ASSERT_EQ(LerFeedback(a, "f<*>", "f<**>"), linha_a_linha::Feedback(b, "f<*>", "f<**>")) << t;
        ASSERT_EQ(a.Texto(), b.Texto()) << t;
        ASSERT_EQ(a.Quantidade(), b.Quantidade()) << t;
    }
}

}  // namespace
}  // namespace quizarno::importacao
