/*
 * Tests for importing question banks in the text layout, where a line holding " - " opens a
 * question and KORVENA closes it. The first tests import whole banks, mostly built with Q(), and
 * compare the score fractions, the question count and the report. The later ones call the block
 * reader, the extractors and the label remover directly, without an import. Accented text is in
 * Windows-1252, written as byte escapes or passed through W().
 */
#include "importacao/layout_texto.h"

#include <gtest/gtest.h>

#include "apoio.h"
#include "importacao/bloco.h"
#include "importacao/rotulos.h"
#include "importacao_teste.h"

namespace quizarno::importacao {
namespace {

using teste::W;
using V = std::vector<std::string>;

// Gives one question with four alternatives and no end marker, so each test adds KORVENA where the
// question should close. The key goes in unchanged, which lets a test pass an empty, lower-case or
// tagged one.
std::string Q(const std::string& n, const std::string& chave = "A") {
    return n + " - Enunciado " + n + "\r\na) um\r\nb) dois\r\nc) tr\xEAs\r\nd) quatro\r\nResposta Certa " +
           chave + "\r\nRefer\xEAncia : Lei " + n + "\r\n";
}

TEST(LayoutTexto, LineHoldingEndAndNextStartYieldsBoth) {
    // The KORVENA line in the middle closes 01 and opens 02. If it were used up by the first
    // block, question 02 would lose its start.
    auto j = Importado(TipoLayout::Texto, Q("01") +
                                              "KORVENA 02 - Enunciado\r\na) um b) dois c) x d) y\r\n"
                                              "Resposta Certa B Refer\xEAncia : x KORVENA\r\n");
    EXPECT_EQ(Fracoes(j->quiz), (V{"100,0,0,0", "0,100,0,0"}));
}

TEST(LayoutTexto, StartLineHoldingTheEndMarkerIsReadOnce) {
    // Were the first line left in the queue after its block, it would open question 01 a second
    // time and a third row of fractions would appear.
    auto j = Importado(TipoLayout::Texto,
                       "01 - q a) 1 b) 2 c) 3 d) 4 Resposta Certa C Refer\xEAncia : x KORVENA\r\n" +
                           Q("02", "D") + "KORVENA\r\n");
    EXPECT_EQ(Fracoes(j->quiz), (V{"0,0,100,0", "0,0,0,100"}));
}

TEST(LayoutTexto, EndMarkerInOtherCapitalsInsideABlockDoesNotRepeatItsTail) {
    // "b) 2 - x" holds the start marker, so reading the block's tail again from the korvena line
    // would count a second question.
    auto j = Importado(TipoLayout::Texto,
                       "01 - q\r\nkorvena a) 1\r\nb) 2 - x\r\nc) 3\r\nd) 4\r\nResposta Certa A\r\n"
                       "KORVENA\r\n");
    EXPECT_EQ(Questoes(j->quiz), 1);
}

TEST(LayoutTexto, LastQuestionWithoutEndMarkerIsNotWritten) {
    auto j = Importado(TipoLayout::Texto, Q("01") + "KORVENA\r\n" + Q("02"));
    EXPECT_EQ(Questoes(j->quiz), 1);
    j = Importado(TipoLayout::Texto, "titulo\r\n" + Q("01") + Q("02"));  // no end marker at all: one block
    EXPECT_EQ(Questoes(j->quiz), 1);
}

TEST(LayoutTexto, KeysAndHoles) {
    // Capitals and tags around the key do not matter: b scores the second alternative and <b>c</b>
    // the third. The other keys score nothing, and W and F stay out of the report, unlike the E of
    // the next test.
    const std::pair<std::string, std::string> casos[] = {
        {"b", "0,100,0,0"}, {"W", "0,0,0,0"}, {"F", "0,0,0,0"},
        {": B", "0,0,0,0"}, {"", "0,0,0,0"},  {"<b>c</b>", "0,0,100,0"},
    };
    for (const auto& [chave, fracoes] : casos) {
        auto j = Importado(TipoLayout::Texto, Q("01", chave) + "KORVENA\r\n");
        EXPECT_EQ(Fracoes(j->quiz), V{fracoes}) << chave;
        EXPECT_EQ(j->relatorio, "") << chave;
    }
    // The empty a) keeps its place, so key C still scores the third of four. The last KORVENA has
    // no line break after it.
    auto j = Importado(
        TipoLayout::Texto,
        "01 - q\r\na) b) dois c) tr\xEAs d) quatro\r\nResposta Certa A Refer\xEAncia :\r\nKORVENA\r\n"
        "02 - q\r\na) b) dois c) tr\xEAs d) quatro\r\nResposta Certa C Refer\xEAncia :\r\nKORVENA");
    EXPECT_EQ(Fracoes(j->quiz), (V{"100,0,0,0", "0,0,100,0"}));
    EXPECT_EQ(j->relatorio, "");
}

TEST(LayoutTexto, ReportsCountsOtherThanFourAndKeysWithoutAlternative) {
    // Each question is reported for its own reason: 01 has too few alternatives, 02 has a key with
    // no alternative, 03 has five alternatives.
    auto j =
        Importado(TipoLayout::Texto,
                  "01 - q\r\na) um c) tr\xEAs\r\nResposta Certa A Refer\xEAncia :\r\nKORVENA\r\n" +
                      Q("02", "E") + "KORVENA\r\n" +
                      "03 - q\r\na) 1 b) 2 c) 3 d) 4 e) 5\r\nResposta Certa A Refer\xEAncia :\r\nKORVENA");
    EXPECT_EQ(Fracoes(j->quiz), (V{"100", "0,0,0,0", "100,0,0,0,0"}));
    // With b) missing, a) does not stop at c): the rest becomes its text, which leaves 01 a single
    // alternative.
    EXPECT_NE(j->quiz.find("<p>um c) tr\xEAs<br>"), std::string::npos);
    EXPECT_EQ(j->relatorio, W("Verificar eventuais problemas nas questões:  01 02 03"));
}

TEST(ExtrairTexto, QuestionTextAlternativesAndExplanation) {
    // The first "a)" found is the one inside "o(a)", so the question text ends at "o(" and w is
    // cut to start there.
    Texto w = "  o(a) militar a) um", out;
    ExtrairEnunciado("a)", w, out);
    EXPECT_EQ(out, "o(");
    EXPECT_EQ(w, "a) militar a) um");

    // The markers match in either case. Each call leaves bloco at the next marker; when that is
    // absent, as c) is here, the alternative takes all that is left.
    std::string_view bloco = "A) um\r\nB) dois";
    ExtrairAlternativaTexto("a)", "b)", bloco, out);
    EXPECT_EQ(out, "um");
    EXPECT_EQ(bloco, "B) dois");
    ExtrairAlternativaTexto("b)", "c)", bloco, out);
    EXPECT_EQ(out, "dois");
    EXPECT_EQ(bloco, "");

    EXPECT_EQ(
        ExtrairExplicacao("Refer\xEAncia :", "B Refer\xEAncia :\tCF\r\nExplica\xE7\xE3o : <b>sim</b>. Aut"),
        "CF  sim. Aut");
    // Without the reference marker the whole text comes back, not an empty one.
    EXPECT_EQ(ExtrairExplicacao("Refer\xEAncia :", "Resposta Certa B"), "Resposta Certa B");
}

TEST(LerBlocoTexto, WorkedExampleLeavesTheEndLineAtTheHead) {
    FilaOrigem f;
    // "Banco" comes before any start and is skipped. The end line gives the block its text before
    // KORVENA but stays queued, since it may also open the next question.
    f.DefinirTexto(W("Banco\r\n01 - Qual\r\na) x\r\nAutor: KORVENA\r\n02 - b"));
    EXPECT_EQ(LerBlocoTexto(f, " - ", "KORVENA"), "01 - Qual\r\na) x\r\nAutor:");
    EXPECT_EQ(f.PrimeiraLinha(), "Autor: KORVENA");
    // The leftover "Autor: KORVENA" opens nothing, so this call moves on to 02 and runs out of
    // lines.
    EXPECT_EQ(LerBlocoTexto(f, " - ", "KORVENA"), "");  // the last question has no end marker
    EXPECT_TRUE(f.Vazia());
}

TEST(LimparRotulos, BlanksTheFortyFiveLabelsOnly) {
    ASSERT_EQ(RotulosDisciplinaNivel().size(), 45u);
    EXPECT_EQ(RotulosDisciplinaNivel().front(), W("VEDU\tFÁCIL"));
    EXPECT_EQ(RotulosDisciplinaNivel().back(), W("GORMINASTERIAMÉDIO"));
    // A tab, one blank or nothing may join the two words, and each label leaves one blank, hence
    // three between a and b. Other capitals, two blanks or a dash keep the text as it is.
    Texto t = W("a VEDU FÁCIL b VEDU\tFÁCIL c TARVIDIFÍCIL d Vedu Fácil e VEDU  FÁCIL f VEDU - FÁCIL");
    LimparRotulos(t);
    EXPECT_EQ(t, W("a   b   c   d Vedu Fácil e VEDU  FÁCIL f VEDU - FÁCIL"));
}

// Labels are looked for only before the level words; on any text the result must be each label
// replaced in table order, the space one leaves making the next ("VEDUVEDU FÁCILFÁCIL").
TEST(LimparRotulos, AgreesWithEachLabelInTurnOnRandomTexts) {
    // "CIL" and "Á" are pieces of level words, so the texts hold near misses as well as whole
    // labels.
    std::vector<std::string> pecas = {"VEDU", "QUIRANTE", "MOLVEN", "TARVI", "GORMINASTERIA",
                                      "\t",   " ",        "x",      "CIL",   "Á"};
    for (const char* nivel : {"FÁCIL", "DIFÍCIL", "MÉDIO"})
        pecas.push_back(W(nivel));
    // Index 9 is "Á", the only accented piece in the list above; it moves if a piece is put before
    // it.
    pecas[9] = W(pecas[9]);
    teste::TextosAleatorios textos(std::move(pecas), 45);
    for (int i = 0; i < 20000; ++i) {
        const Texto t = textos.Gerar(0, 14);
        Texto esperado = t;
        for (const Texto& rotulo : RotulosDisciplinaNivel())
            cp1252::SubstituiTodos(esperado, rotulo, " ");
        Texto obtido = t;
        LimparRotulos(obtido);
        ASSERT_EQ(obtido, esperado) << t;
    }
}

}  // namespace
}  // namespace quizarno::importacao
