/*
 * Checks the two steps behind inserting a table: LerDimensoes turns the typed counts into a grid
 * size, and GerarTabelaHtml turns the filled grid and its options into HTML. The header option
 * acts in both, adding one row to the size and later taking the grid's first row as the head. The
 * expected strings are compared byte for byte, including the blanks around the opening tag's end.
 */
#include "editor/tabela_html.h"

#include <gtest/gtest.h>

#include <vector>

#include "apoio.h"

namespace quizarno::editor {
namespace {

using teste::W;

using Celulas = std::vector<std::vector<Texto>>;

// The outer vector holds the rows and the inner ones the cells of a row.
const Celulas kDoisPorDois = {{"a", "b"}, {"c", "d"}};

TEST(GerarTabelaHtml, DefaultsGiveABodyOnlyTable) {
    EXPECT_EQ(GerarTabelaHtml(kDoisPorDois, {}),
              "<table border=\"1\" > <tbody><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr>"
              "</tbody></table>");
}

TEST(GerarTabelaHtml, WidthComesFromTheSizeItem) {
    const char* esperados[] = {"<table border=\"1\" > ", "<table border=\"1\" style=\"width:50%\"> ",
                               "<table border=\"1\" style=\"width:80%\"> ",
                               "<table border=\"1\" style=\"width:100%\"> "};
    // The size is an index: 0 writes no style at all, and 1, 2 and 3 give 50, 80 and 100 percent.
    for (int i = 0; i < 4; ++i) {
        OpcoesTabela o;
        o.tamanho = i;
        EXPECT_TRUE(GerarTabelaHtml({{"x"}}, o).starts_with(esperados[i])) << i;
    }
}

// The tick alone decides: a ticked but empty title still writes an empty caption, and a title left
// in the box without the tick is ignored.
TEST(GerarTabelaHtml, CaptionOnlyWhenTitleIsTicked) {
    struct Caso {
        bool comTitulo;
        Texto titulo;
        const char* esperado;
    };
    const Caso casos[] = {
        {true, "Notas",
         "<table border=\"1\" > <caption>Notas</caption><tbody><tr><td>x</td></tr></tbody></table>"},
        {true, "", "<table border=\"1\" > <caption></caption><tbody><tr><td>x</td></tr></tbody></table>"},
        {false, "Notas", "<table border=\"1\" > <tbody><tr><td>x</td></tr></tbody></table>"},
    };
    for (const Caso& c : casos) {
        OpcoesTabela o;
        o.comTitulo = c.comTitulo;
        o.titulo = c.titulo;
        EXPECT_EQ(GerarTabelaHtml({{"x"}}, o), c.esperado);
    }
}

// The head always uses up a grid row, so three rows leave two for the body and two rows leave one.
TEST(GerarTabelaHtml, HeaderTickedAtOkTakesTheFirstRow) {
    OpcoesTabela o;
    o.comCabecalho = true;
    EXPECT_EQ(GerarTabelaHtml({{"h1", "h2"}, {"a", "b"}, {"c", "d"}}, o),
              "<table border=\"1\" > <thead><tr><th>h1</th><th>h2</th></tr></thead>"
              "<tbody><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></tbody></table>");
    // Ticked only after "&Definir": the first grid row becomes the head, the body has one row fewer.
    EXPECT_EQ(GerarTabelaHtml(kDoisPorDois, o),
              "<table border=\"1\" > <thead><tr><th>a</th><th>b</th></tr></thead>"
              "<tbody><tr><td>c</td><td>d</td></tr></tbody></table>");
}

// With the header ticked and no rows there is no first row to take, so the head is left out
// altogether, while the body tags are written even when empty.
TEST(GerarTabelaHtml, NoBodyRowStillGivesABalancedTable) {
    OpcoesTabela cabecalho;
    cabecalho.comCabecalho = true;
    EXPECT_EQ(GerarTabelaHtml({}, {}), "<table border=\"1\" > <tbody></tbody></table>");
    EXPECT_EQ(GerarTabelaHtml({}, cabecalho), "<table border=\"1\" > <tbody></tbody></table>");
    EXPECT_EQ(GerarTabelaHtml({{"h"}}, cabecalho),
              "<table border=\"1\" > <thead><tr><th>h</th></tr></thead><tbody></tbody></table>");
}

// Cell text goes in without escaping, so tags, ampersands and line breaks typed in a cell reach
// the HTML as they are.
TEST(GerarTabelaHtml, CellTextsAreCopiedUnchanged) {
    EXPECT_EQ(GerarTabelaHtml({{"a & <b>\r\nc"}}, {}),
              "<table border=\"1\" > <tbody><tr><td>a & <b>\r\nc</td></tr></tbody></table>");
}

TEST(LerDimensoes, ReadsTheBoxesWithinTheLimits) {
    struct Caso {
        const char* linhas;
        const char* colunas;
        bool comCabecalho;
        std::optional<Dimensoes> esperado;
    };
    // The limits apply to the typed counts, before the header adds its row: 50 with a header gives
    // 51 rows, while a typed 51 is refused. An empty box counts as 0, which is allowed for rows
    // but not for columns. Leading zeros are accepted, signs and blanks are not, and a number too
    // large for a 32-bit int is refused.
    const Caso casos[] = {
        {"2", "2", false, Dimensoes{2, 2}},        {"2", "2", true, Dimensoes{3, 2}},
        {"", "3", false, Dimensoes{0, 3}},         {"0", "1", true, Dimensoes{1, 1}},
        {"007", "02", false, Dimensoes{7, 2}},     {"50", "20", true, Dimensoes{51, 20}},
        {"51", "2", false, std::nullopt},          {"2", "21", false, std::nullopt},
        {"2", "0", false, std::nullopt},           {"2", "", false, std::nullopt},
        {"-1", "2", false, std::nullopt},          {"a", "2", false, std::nullopt},
        {" 2", "2", false, std::nullopt},          {"2", "2 ", false, std::nullopt},
        {"99999999999", "2", false, std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LerDimensoes(c.linhas, c.colunas, c.comCabecalho), c.esperado)
            << '"' << c.linhas << "\" \"" << c.colunas << '"';
}

// The message names the bounds LerDimensoes keeps: the first count refused on each side is one past them.
TEST(LerDimensoes, RefusalMessageNamesTheBoundsThatAreKept) {
    // The bounds are spelled out here, so changing a limit means changing this text and the counts
    // below together.
    EXPECT_EQ(LimitesTabela(), W("Informe de 0 a 50 linhas e de 1 a 20 colunas (números inteiros)!!!"));
    // This checks that a result is present, not its value, so zero rows still count as accepted.
    EXPECT_TRUE(LerDimensoes("0", "1", false));
    EXPECT_TRUE(LerDimensoes("50", "20", false));
    EXPECT_FALSE(LerDimensoes("51", "20", false));
    EXPECT_FALSE(LerDimensoes("50", "21", false));
    EXPECT_FALSE(LerDimensoes("50", "0", false));
}

}  // namespace
}  // namespace quizarno::editor
