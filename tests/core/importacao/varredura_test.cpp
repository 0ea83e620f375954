#include "importacao/varredura.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "apoio.h"

namespace quizarno::importacao {
namespace {

using teste::W;

TEST(RemoverMarcacao, JoinsLinesAndStripsTags) {
    const std::pair<const char*, const char*> casos[] = {
        {"  <p>A</p>\r\n<p>B</p>  ", "A B"},
        // One blank where a line break kept two words apart; none where a blank is there already, and
        // one for a run of breaks and blank lines.
        {"constitucional.\r\nAs demais", "constitucional. As demais"},
        {"nenhum dos\r\n<b>itens</b>", "nenhum dos itens"},
        {"1960.\r\n\r\n \r\nAutor:", "1960. Autor:"},
        {"Lei 1 \r\n\tart. 2", "Lei 1 \tart. 2"},
        {"<font\r\ncolor=x>y</font>", "y"},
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

// Each case names the rounds of tag-by-tag removal that give its result.
TEST(RemoverMarcacao, NestedTagsGoAsTheRoundsTakeThem) {
    const std::pair<const char*, const char*> casos[] = {
        {"se x<y ent\xE3o a<b>c", "se xc"},  // the tag runs from the first "<" to the first ">"
        {"a<b<c>d>e", "ad>e"},               // "<b<c>"
        {"<<b>>", ">"},
        {"<a><<a>a>", ""},             // "<a>" twice; what is left joins into "<a>", the next round's tag
        {"<x>1<<x>x>2", "12"},         // the same, between other text
        {"<a>x<bc>y<b<a>c>z", "xyz"},  // "<a>" leaves "<bc>" far away, taken with the first "<bc>"
        {"<b>x</b> <<b>y", "x <y"},    // "<b>", "</b>"; the last "<" has no ">" after it
        // "<>" leaves "<ab>" and "<<<<<>", each the next round's tag.
        {">aa<><ab<>><<<<<<>>", ">aa"},
        // "<<<>", then "<<<<a<>", then "<>": a "<>" that only formed after the second round is taken at the
        // third, not before.
        {"<<<>b><<<<a<><>><<><<><>", "b>><<"},
        {"a<>><<<<>><bb<>aaab<b<<>", "a><bbaaab<b<"},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(RemoverMarcacao(entrada), saida) << entrada;
}

TEST(RemoverMarcacao, AgreesWithTagByTagRemovalOnRandomTexts) {
    teste::TextosAleatorios textos(
        {"<", ">", "<b>", "</b>", "<p>", "a", " ", "\r\n", "\r", "\n", "<<", ">>", "x", "\t", " \r\n "}, 3);
    for (int i = 0; i < 20000; ++i) {
        const std::string t = textos.Gerar(0, 25);
        ASSERT_EQ(RemoverMarcacao(t), RemoverMarcacaoLiteral(t)) << t;
    }
}

// Few letters and many "<": tags hold other "<", removals join new tags far from the front, and the same
// tag comes back in later rounds. Two alphabets add line breaks, joined with a blank where two words
// meet, and blanks, trimmed.
TEST(RemoverMarcacao, AgreesWithTagByTagRemovalOnNestedTexts) {
    std::vector<teste::TextosAleatorios> alfabetos;
    std::uint32_t semente = 11;
    for (const char* letras : {"<<>ab", "<>a", "<>>ab", "<<<>a", "<>", "<<>>abc", "<<>\r\n a", "<>\r\n\ta"})
        alfabetos.emplace_back(teste::Bytes(letras), semente++);
    for (int i = 0; i < 60000; ++i) {
        const std::string t = alfabetos[static_cast<std::size_t>(i) % alfabetos.size()].Gerar(0, 48);
        ASSERT_EQ(RemoverMarcacao(t), RemoverMarcacaoLiteral(t)) << t;
    }
}

// Texts of thousands of bytes: many distinct nested tags, some repeated further on, some cut short so
// that removals elsewhere complete them.
TEST(RemoverMarcacao, AgreesWithTagByTagRemovalOnLongTexts) {
    for (const int distintas : {3, 40, 400}) {
        std::vector<std::string> pecas = {">", "<", " x<y "};
        for (int n = 0; n < distintas; ++n) {
            const std::string k = std::to_string(n);
            for (const std::string& p : {"<<t" + k + ">", "<t" + k + ">", "<t" + k, "<b>" + k + "</b>",
                                         "texto " + k, "\r\n" + k, "<t\r\n" + k + ">"})
                pecas.push_back(p);
        }
        teste::TextosAleatorios textos(std::move(pecas), static_cast<std::uint32_t>(distintas));
        for (int i = 0; i < 15; ++i) {
            const std::string t = textos.Gerar(600, 1000);
            ASSERT_EQ(RemoverMarcacao(t), RemoverMarcacaoLiteral(t)) << t;
        }
    }
}

TEST(ExtrairAteMarcador, CutsTheTextBeforeTheMarker) {
    Texto texto = "  a) um b) dois Resposta Certa D", out;
    ExtrairAteMarcador("Resposta Certa", texto, out);
    EXPECT_EQ(out, "a) um b) dois");
    EXPECT_EQ(texto, "Resposta Certa D");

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

    texto = W("resposta certa <b>b</b> Referência : x");
    ExtrairEntreMarcadores("Resposta Certa", W("Referência :"), texto, out);
    EXPECT_EQ(out, "b");

    texto = W("ABCDEFGHIJKLMNOP Referência : x");
    ExtrairEntreMarcadores("Resposta Certa", W("Referência :"), texto, out);
    EXPECT_EQ(out, "NOP");
    EXPECT_EQ(texto, W("NOP Referência : x"));

    texto = "Resposta Certa  C  sem mais ";
    ExtrairEntreMarcadores("Resposta Certa", W("Referência :"), texto, out);
    EXPECT_EQ(out, "");
    EXPECT_EQ(texto, "C  sem mais");
}

TEST(ExtrairAposMarcador, BlanksTheSecondMarkerAndStripsTags) {
    EXPECT_EQ(ExtrairAposMarcador(W("Referência :"), W("Explicação :"),
                                  W("Referência : Lei 1 Explicação : porque")),
              "Lei 1   porque");
    EXPECT_EQ(ExtrairAposMarcador(W("Referência :"), W("Explicação :"),
                                  W("x Referência : <b>a</b> EXPLICAçãO : b")),
              "a  b");
}

}  // namespace
}  // namespace quizarno::importacao
