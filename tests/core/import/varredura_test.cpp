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
    const std::string pecas[] = {"<", ">", "<b>", "</b>", "<p>", "a", " ", "\r\n", "<<", ">>", "x"};
    std::mt19937 g(3);
    std::uniform_int_distribution<std::size_t> d(0, std::size(pecas) - 1);
    std::uniform_int_distribution<int> n(0, 25);
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        for (int k = n(g); k > 0; --k)
            t += pecas[d(g)];
        ASSERT_EQ(RemoverMarcacao(t), RemoverMarcacaoLiteral(t)) << t;
    }
}

// Few letters and many "<": tags hold other "<", removals join new tags far from the front, and the same
// tag comes back in later rounds.
TEST(RemoverMarcacao, AgreesWithTagByTagRemovalOnNestedTexts) {
    const std::string alfabetos[] = {"<<>ab", "<>a", "<>>ab", "<<<>a", "<>", "<<>>abc"};
    std::mt19937 g(11);
    for (int i = 0; i < 60000; ++i) {
        const std::string& a = alfabetos[g() % std::size(alfabetos)];
        std::string t(g() % 48, ' ');
        for (char& c : t)
            c = a[g() % a.size()];
        ASSERT_EQ(RemoverMarcacao(t), RemoverMarcacaoLiteral(t)) << t;
    }
}

// Texts of thousands of bytes: many distinct nested tags, some repeated further on, some cut short so
// that removals elsewhere complete them.
TEST(RemoverMarcacao, AgreesWithTagByTagRemovalOnLongTexts) {
    // A piece is `antes`, a number below `distintas` and `depois`; the number is left out where empty.
    struct Peca {
        const char* antes;
        const char* depois;
        bool numero;
    };
    const Peca pecas[] = {{"<<t", ">", true},    {"<t", ">", true},   {"<t", "", true},
                          {">", "", false},      {"<", "", false},    {" x<y ", "", false},
                          {"<b>", "</b>", true}, {"texto ", "", true}};
    std::mt19937 g(5);
    for (int i = 0; i < 40; ++i) {
        const unsigned distintas = 1 + g() % 400;
        std::string t;
        while (t.size() < 4000) {
            const Peca& p = pecas[g() % std::size(pecas)];
            t += p.antes;
            if (p.numero)
                t += std::to_string(g() % distintas);
            t += p.depois;
        }
        ASSERT_EQ(RemoverMarcacao(t), RemoverMarcacaoLiteral(t)) << t;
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
}  // namespace quizarno::import
