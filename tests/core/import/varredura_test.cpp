/*
 * Checks the scanning that strips tags from a bank's text and cuts a question at its markers. The
 * cutters that take `texto` change it as they go, so the tests look both at the piece handed out
 * and at the rest left for the next cut. ExtrairAposMarcador returns its result instead.
 */
#include "import/varredura.h"

#include <gtest/gtest.h>

#include <random>

#include "apoio.h"

namespace quizarno::import {
namespace {

using teste::W;

TEST(RemoverMarcacao, JoinsLinesAndStripsTags) {
    const std::pair<const char*, const char*> casos[] = {
        {"  <p>A</p>\r\n<p>B</p>  ", "AB"},
        {"<br>", ""},
        {"x > 1 <b>y</b>", "x > 1 y"},
        {"<b>Lei</b> 8.112", "Lei 8.112"},
        {"<<b>i>x", "i>x"},    // the first tag is "<<b>"; what it leaves holds no "<"
        {"a <b c", "a <b c"},  // a "<" with no ">" after it stays with what follows
        {"<i>a</i> < b", "a < b"},
        {"", ""},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(RemoverMarcacao(entrada), saida) << entrada;
}

TEST(RemoverMarcacao, AgreesWithTagByTagRemovalOnRandomTexts) {
    teste::TextosAleatorios textos({"<", ">", "<b>", "</b>", "<p>", "a", " ", "\r\n", "<<", ">>", "x"}, 3);
    for (int i = 0; i < 20000; ++i) {
        const std::string t = textos.Gerar(0, 25);
        ASSERT_EQ(RemoverMarcacao(t), RemoverMarcacaoLiteral(t)) << t;
    }
}

TEST(ExtrairAteMarcador, CutsTheTextBeforeTheMarker) {
    Texto texto = "  a) um b) dois Resposta Certa D", out;
    ExtrairAteMarcador("Resposta Certa", texto, out);
    EXPECT_EQ(out, "a) um b) dois");
    EXPECT_EQ(texto, "Resposta Certa D");

    // Case counts here, so "resposta certa" is no marker: out is emptied and texto only loses its
    // two leading spaces.
    for (const char* sem : {"  a) um resposta certa D", "  a) um"}) {
        texto = sem;
        ExtrairAteMarcador("Resposta Certa", texto, out);
        EXPECT_EQ(out, "");
        EXPECT_EQ(texto, std::string(sem).substr(2));
    }
}

TEST(ExtrairEntreMarcadores, GivesTheTextBetweenMarkers) {
    Texto texto = W("Resposta Certa  B  Referência : Lei 1"), out;
    ExtrairEntreMarcadores("Resposta Certa", W("Referência :"), texto, out);
    EXPECT_EQ(out, "B");
    EXPECT_EQ(texto, W("B  Referência : Lei 1"));

    // Here case is ignored. Were the marker taken as absent, 13 characters would go, as in the
    // next block, and out would be "a b".
    texto = W("resposta certa <b>b</b> Referência : x");
    ExtrairEntreMarcadores("Resposta Certa", W("Referência :"), texto, out);
    EXPECT_EQ(out, "b");

    // With the first marker absent, the front still loses one character less than the marker's 14:
    // A to M go, NOP stays.
    texto = W("ABCDEFGHIJKLMNOP Referência : x");
    ExtrairEntreMarcadores("Resposta Certa", W("Referência :"), texto, out);
    EXPECT_EQ(out, "NOP");
    EXPECT_EQ(texto, W("NOP Referência : x"));

    texto = "Resposta Certa  C  sem mais ";
    ExtrairEntreMarcadores("Resposta Certa", W("Referência :"), texto, out);
    EXPECT_EQ(out, "");
    EXPECT_EQ(texto, "C  sem mais");
}

// Text before the first marker is dropped. In the first call the second marker leaves one space
// between the two around it, hence three in a row.
TEST(ExtrairAposMarcador, BlanksTheSecondMarkerAndStripsTags) {
    EXPECT_EQ(ExtrairAposMarcador(W("Referência :"), W("Explicação :"),
                                  W("Referência : Lei 1 Explicação : porque")),
              "Lei 1   porque");
    EXPECT_EQ(ExtrairAposMarcador(W("Referência :"), W("Explicação :"),
                                  W("x Referência : <b>a</b> EXPLICAçãO : b")),
              "a  b");
}

}  // namespace
}  // namespace quizarno::import
