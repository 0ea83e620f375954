#include "editor/alternativas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/preenchimento.h"

namespace quizarno::editor {
namespace {

TEST(Marcador, IsTheCharacterOfCode96PlusKAndAParenthesis) {
    EXPECT_EQ(Marcador(1), "a)");
    EXPECT_EQ(Marcador(5), "e)");
    EXPECT_EQ(Marcador(26), "z)");
    EXPECT_EQ(Marcador(27), "{)");
    EXPECT_EQ(Marcador(101), "\xC5)");
}

TEST(ColetarAlternativas, JoinsTrimmedNonBlankLinesAndEmptiesTheBox) {
    struct Caso {
        Texto caixa;
        Texto esperado;
    };
    const Caso casos[] = {
        {"A) um\r\nB) dois\r\n", "A) um B) dois"},
        {"  A) um  \r\n\r\n \t \r\n  e meio\r\nB) dois", "A) um e meio B) dois"},
        {"A) um\nB) dois\rC) tres", "A) um B) dois C) tres"},
        {"\r\n  \r\n", ""},
        {"", ""},
    };
    for (const Caso& c : casos) {
        Texto caixa = c.caixa;
        EXPECT_EQ(ColetarAlternativas(caixa), c.esperado) << c.caixa;
        EXPECT_TRUE(caixa.empty());
    }
}

TEST(ExtrairAlternativa, CutsByTheMarkerPositions) {
    struct Caso {
        const char* atual;
        const char* proximo;
        Texto restante;
        Texto alternativa;
        Texto resto;
    };
    const Caso casos[] = {
        // Well formed: exactly the text between the markers; the rest starts with the next marker.
        {"a)", "b)", "A) um  B) dois", "um", "B) dois"},
        {"b)", "c)", "b) dois c) tres", "dois", "c) tres"},
        // The last alternative runs to the end.
        {"d)", "e)", "D) quatro e cinco", "quatro e cinco", ""},
        // Text before the marker: the count still assumes the marker stands first.
        {"a)", "b)", "x A) um B) dois", "um B)", "B) dois"},
        // The next marker anywhere, in any capitals, ends the alternative.
        {"a)", "b)", "A) item (b) certo B) dois", "item (", "b) certo B) dois"},
        // No current marker: the cut starts at the second character.
        {"a)", "b)", "um dois", "m doi", ""},
        // The next marker before the current one gives an empty alternative and leaves the text as it is.
        {"a)", "b)", "B) dois A) um", "", "B) dois A) um"},
    };
    for (const Caso& c : casos) {
        std::string_view restante = c.restante;
        Texto alternativa = "antes";
        ExtrairAlternativa(c.atual, c.proximo, restante, alternativa);
        EXPECT_EQ(alternativa, c.alternativa) << c.restante;
        EXPECT_EQ(restante, c.resto) << c.restante;
    }
}

Texto Marcadas(int quantas) {
    Texto r;
    for (int k = 1; k <= quantas; ++k)
        r += Marcador(k) + " x" + std::to_string(k) + " ";
    return r;
}

TEST(DividirAlternativas, GradesEachAlternativeByItsLetterPrefix) {
    const auto r = DividirAlternativas("a) um B) dois c) tres", "b");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->contadas, 3);
    EXPECT_EQ(r->letras, " A B C");
    EXPECT_EQ(r->ultimoPrefixo, "C");
    EXPECT_EQ(r->linhas, (std::vector<Texto>{format::PreencherAlternativa("0", "um"),
                                             format::PreencherAlternativa("100", "dois"),
                                             format::PreencherAlternativa("0", "tres")}));
    EXPECT_TRUE(r->temRespostaCerta);
}

TEST(DividirAlternativas, KeyWithoutItsAlternativeLeavesNoCorrectAnswer) {
    const auto r = DividirAlternativas("a) um B) dois c) tres", "E");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->contadas, 3);
    EXPECT_FALSE(r->temRespostaCerta);
}

TEST(DividirAlternativas, NothingLeftGivesNoAlternative) {
    const auto r = DividirAlternativas(" ", "A");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->contadas, 0);
    EXPECT_EQ(r->letras, "");
    EXPECT_EQ(r->ultimoPrefixo, "");
}

TEST(DividirAlternativas, AHundredAlternativesAreTheMost) {
    const auto cem = DividirAlternativas(Marcadas(100), "A");
    ASSERT_TRUE(cem.has_value());
    EXPECT_EQ(cem->contadas, 100);
    EXPECT_EQ(cem->linhas.back(), format::PreencherAlternativa("0", "x100"));
    EXPECT_FALSE(DividirAlternativas(Marcadas(101), "A").has_value());
}

}  // namespace
}  // namespace quizarno::editor
