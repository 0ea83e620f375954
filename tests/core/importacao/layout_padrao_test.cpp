/*
 * Checks the Padrao layout on two levels: whole imports of short banks, read back through
 * fractions, titles and report, and the readers that take a question's parts off the line queue.
 * The readers share that queue, and each leaves it at the line where the next one starts, so the
 * tests check what remains as well as what is returned. Simple line-by-line versions of three
 * readers serve as the reference for a comparison on random queues.
 */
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

TEST(LayoutPadrao, QuestionWithoutStartMarkerKeepsItsWholeText) {
    auto j = Importado(TipoLayout::Padrao,
                       "12 Texto longo\r\nA)<**>\r\na) x\r\nb) y\r\nc) z\r\nd) w\r\nf<*> e f<**>\r\n");
    // Without the start marker no number is cut off: the title has two blanks where it would
    // stand, and the 12 stays in the question's text. The D is the subject that Importado sets.
    EXPECT_NE(j->quiz.find("Quest\xE3o  - D </text>"), std::string::npos);
    EXPECT_NE(j->quiz.find("<p>12 Texto longo<br></p>"), std::string::npos);
}

TEST(LayoutPadrao, MissingKeyAndAlternativeCountAreReported) {
    auto j = Importado(TipoLayout::Padrao, "3)<*> q\r\n)<**>\r\na) x\r\nb) y\r\nc) z\r\nf<*> e f<**>\r\n");
    EXPECT_EQ(Fracoes(j->quiz), V{"0,0,0"});
    // Question 3 is named twice because it has two faults: no letter before the key marker, and
    // three alternatives only.
    EXPECT_EQ(j->relatorio,
              W("Verificar eventuais problemas nas questões: 3,  3,  Verificar espaçamento depois da "
                "letra do gabarito ou a quantidade de alternativas"));
}

TEST(LayoutPadrao, ExplanationWithoutEndMarkerDropsTheRest) {
    auto j = Importado(TipoLayout::Padrao,
                       "1)<*> q\r\nA)<**>\r\na) x\r\nb) y\r\nc) z\r\nd) w\r\nf<*> sem fim\r\n"
                       "2)<*> q\r\nB)<**>\r\na) x\r\nb) y\r\nc) z\r\nd) w\r\nf<*> e f<**>\r\n");
    // The first end marker after the open explanation is the one on the last line of question 2,
    // so that whole question is consumed with it and a single question is left.
    EXPECT_EQ(Fracoes(j->quiz), V{"100,0,0,0"});
}

TEST(LayoutPadrao, LinesOfTheHeadAndOfAnAlternativeKeepTheirWordsApart) {
    auto j =
        Importado(TipoLayout::Padrao,
                  "1)<*> Julgue os itens abaixo.\r\nI - a legalidade;\r\nII - a moralidade.\r\nA)<**>\r\n"
                  "a) nenhum dos\r\nitens\r\nb) I\r\nc) II\r\nd) I e II\r\nf<*> e f<**>\r\n");
    // Line ends in the question's text become a pair of break tags, while those inside an
    // alternative become one blank.
    EXPECT_NE(
        j->quiz.find("<p>Julgue os itens abaixo.<br><br>I - a legalidade;<br><br>II - a moralidade.<br></p>"),
        std::string::npos);
    EXPECT_NE(j->quiz.find("<p>nenhum dos itens<br></p>"), std::string::npos);
}

TEST(JuntarLinhasAteMarcador, JoinsNonBlankLinesWithOneBlankWhereNeitherSideHasOne) {
    FilaOrigem f = Com("  \r\num \r\n\r\ndois\r\ntr\xEAs\r\n\tquatro\r\nB)<**>\r\nx");
    // The line "um " brings its own blank and the last line its tab, so a blank is put in only
    // between the second and the third words.
    EXPECT_EQ(JuntarLinhasAteMarcador(f, ")<**>"), "um dois tr\xEAs\tquatro");
    EXPECT_EQ(f.PrimeiraLinha(), "B)<**>");
    // The marked line is still at the head, so a second call has nothing to join and removes
    // nothing.
    EXPECT_EQ(JuntarLinhasAteMarcador(f, ")<**>"), "");
}

TEST(JuntarLinhasAteMarcador, NotesWhereEachLineStartsAndItsLine) {
    FilaOrigem f = Com("um\r\n\r\n dois\r\ntr\xEAs\r\nB)<**>");
    std::vector<LinhaJunta> linhas;
    EXPECT_EQ(JuntarLinhasAteMarcador(f, ")<**>", &linhas), "um dois tr\xEAs");
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[1].inicio, 2u);  // its own blank
    EXPECT_EQ(linhas[2].inicio, 8u);  // after the blank put in
    EXPECT_EQ(LinhaDaJuncao(linhas, 0), 1u);
    EXPECT_EQ(LinhaDaJuncao(linhas, 4), 3u);
    EXPECT_EQ(LinhaDaJuncao(linhas, 7), 3u);
    EXPECT_EQ(LinhaDaJuncao(linhas, 8), 4u);
    EXPECT_EQ(LinhaDaJuncao({}, 3), 0u);
}

TEST(LerLinhaMarcada, TakesTheLastOfTheConsecutiveMarkedLines) {
    FilaOrigem f = Com(" A)<**>\r\n c )<**> \r\na) x");
    // Both marked lines are consumed and the later one wins. The line is trimmed as a whole, but
    // the blank between the letter and the marker is kept.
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
    // The marker d) does not occur, so the rest of the text is taken and w ends up empty.
    EXPECT_EQ(SepararAlternativa("c)", "d)", w), "tr\xEAs");
    EXPECT_EQ(w, "");

    bool vazia = true;
    w = "a) um b) dois";
    EXPECT_EQ(SepararAlternativa("a)", "b)", w, &vazia), "um");
    EXPECT_FALSE(vazia);
    w = "a) b) texto de b";  // a blank alternative takes the text after the next marker
    EXPECT_EQ(SepararAlternativa("a)", "b)", w, &vazia), "texto de b");
    EXPECT_TRUE(vazia);
    EXPECT_EQ(w, "");
    w = "a)  ";  // the last one, blank: nothing after it to take
    EXPECT_EQ(SepararAlternativa("a)", "b)", w, &vazia), "");
    // The flag tells that the text was taken from behind the next marker, not that the result is
    // empty.
    EXPECT_FALSE(vazia);
}

TEST(LerFeedback, TakesTheTextBetweenMarkersAndConsumesThroughTheEndLine) {
    FilaOrigem f = Com("f<*> linha um\r\nlinha dois f<**> resto\r\n\r\n\r\n2)<*> q");
    // What follows the end marker on its line is dropped, and so are the empty lines after it,
    // which leaves the next question at the head.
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
Texto Juntar(FilaOrigem& f, std::string_view m, std::vector<LinhaJunta>& linhas) {
    Texto r;
    while (!f.Vazia() && !cp1252::Contem(f.PrimeiraLinha(), m)) {
        RemoveEmBranco(f);
        // Checked again because removing blank lines may have emptied the queue or brought the
        // marker to the head.
        if (f.Vazia() || cp1252::Contem(f.PrimeiraLinha(), m))
            break;
        cp1252::AcrescentaLinha(r, f.PrimeiraLinha());
        // Measured back from the end of the joined text, so a blank added before the line is not
        // counted: "um dois" plus the next word gives 12 - 4 = 8. It has to come before the line
        // is removed.
        linhas.push_back({r.size() - f.PrimeiraLinha().size(), f.NumeroDaPrimeira()});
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
        // Pos counts from 1, so Pos - 1 characters stand before the marker: in "c )<**>" it is at
        // 3 and "c " is kept. Each pass overwrites r, which is why the last line wins.
        r = Texto(cp1252::Esquerda(l, static_cast<long long>(cp1252::Pos(m, l)) - 1));
        f.RemoverPrimeira();
    }
    return r;
}
Texto Feedback(FilaOrigem& f, std::string_view inicio, std::string_view fim) {
    const Texto t(f.Texto());
    const std::size_t s = cp1252::Pos(inicio, t), e = cp1252::Pos(fim, t);
    Texto r;
    // The offsets assume a start marker of four characters. In "f<*> x f<**>" s is 1 and e is 8,
    // so three characters are taken from index 4 and trimmed to "x". An end marker that comes
    // first, or right after the start, gives nothing.
    if (s != 0 && e != 0 && s + 4 < e)
        r = Texto(cp1252::Apara(std::string_view(t).substr(s + 3, e - s - 4)));
    while (!f.Vazia() && !cp1252::Contem(f.PrimeiraLinha(), fim))
        f.RemoverPrimeira();
    f.RemoverPrimeira();
    // Only lines without a single character go here; a line of blanks stays, unlike in the two
    // readers above.
    while (!f.Vazia() && f.PrimeiraLinha().empty())
        f.RemoverPrimeira();
    return r;
}

}  // namespace linha_a_linha

TEST(LayoutPadrao, QueueReadersAgreeWithTheLineByLineFormsOnRandomQueues) {
    // Whole markers, pieces of them, blanks and line ends, so that markers turn up doubled, out of
    // order, cut short or missing.
    teste::TextosAleatorios textos(
        {"\r\n", "\r\n", " ", "\t", "x", "A)<**>", ")<**>", "f<*>", "f<**>", "a) um", "f<"}, 19);
    for (int i = 0; i < 5000; ++i) {
        const std::string t = textos.Gerar(0, 16);
        for (const std::string_view m : {std::string_view(")<**>"), std::string_view("f<*>")}) {
            FilaOrigem a = Com(t), b = Com(t);
            std::vector<LinhaJunta> linhasA, linhasB;
            ASSERT_EQ(JuntarLinhasAteMarcador(a, m, &linhasA), linha_a_linha::Juntar(b, m, linhasB)) << t;
            ASSERT_EQ(linhasA.size(), linhasB.size()) << t;
            for (std::size_t k = 0; k < linhasA.size(); ++k) {
                ASSERT_EQ(linhasA[k].inicio, linhasB[k].inicio) << t;
                ASSERT_EQ(linhasA[k].numero, linhasB[k].numero) << t;
            }
            ASSERT_EQ(a.Texto(), b.Texto()) << t;
            ASSERT_EQ(a.NumeroDaPrimeira(), b.NumeroDaPrimeira()) << t;
            // Goes on with the queues as the joining left them, the marked line at the head if
            // there is one, which is the order a question's parts have in the bank.
            ASSERT_EQ(LerLinhaMarcada(a, m), linha_a_linha::Marcada(b, m)) << t;
            ASSERT_EQ(a.Texto(), b.Texto()) << t;
        }
        // Fresh queues, because the loop above has consumed its own.
        FilaOrigem a = Com(t), b = Com(t);
        ASSERT_EQ(LerFeedback(a, "f<*>", "f<**>"), linha_a_linha::Feedback(b, "f<*>", "f<**>")) << t;
        ASSERT_EQ(a.Texto(), b.Texto()) << t;
        ASSERT_EQ(a.Quantidade(), b.Quantidade()) << t;
    }
}

}  // namespace
}  // namespace quizarno::importacao
