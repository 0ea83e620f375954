#include "text/tabela.h"

#include <gtest/gtest.h>

#include <random>

#include "text/formatar_artigos.h"
#include "text/formatar_texto.h"
#include "text/limpar_caracteres.h"

namespace quizarno::text {
namespace {

// AplicaTabela skips rows that cannot occur (by the pairs of bytes of a short text, by the byte counts
// of a long one) and searches from a rare byte; on any text it must give what the plain row-by-row
// replacement gives.
TEST(AplicaTabela, AgreesWithRowByRowReplacementOnRandomTexts) {
    const std::string pecas[] = {"I",    "V", "X",    "-",    ".",    " ",    "(",    ")",
                                 "*",    "_", "<br>", "e",    "o",    "art.", "Art.", "inciso",
                                 "inc.", "?", "\x96", "\x1F", "\x93", "\x94", "E",    "a"};
    const Tabela tabelas[] = {TabelaTextoEditor, TabelaTextoImportacao, TabelaLimpezaEditor,
                              TabelaLimpezaImportacao, TabelaFechamentoArtigos};
    std::mt19937 g(42);
    std::uniform_int_distribution<std::size_t> d(0, std::size(pecas) - 1);
    std::uniform_int_distribution<int> n(0, 30);
    for (int i = 0; i < 5000; ++i) {
        std::string t;
        for (int k = n(g); k > 0; --k)
            t += pecas[d(g)];
        for (const Tabela& tabela : tabelas)
            ASSERT_EQ(AplicaTabela(t, tabela), AplicaTabelaLiteral(t, tabela)) << t;
    }
    // Texts long enough to be counted rather than marked.
    for (int i = 0; i < 40; ++i) {
        std::string t;
        while (t.size() < 6000)
            t += pecas[d(g)];
        for (const Tabela& tabela : tabelas)
            ASSERT_EQ(AplicaTabela(t, tabela), AplicaTabelaLiteral(t, tabela)) << t;
    }
}

// A later row matches what an earlier row wrote, whatever way the table is applied: a short table, a
// long one on a short text (rows filtered by pairs), a long one on a long text (by byte counts).
TEST(AplicaTabela, RowsSeeWhatEarlierRowsProduced) {
    constexpr Substituicao curta[] = {{"a", "bb"}, {"bbb", "c"}, {"", "x"}};
    constexpr Substituicao longa[] = {{"a", "bb"}, {"q1", "w"},  {"q2", "w"}, {"q3", "w"},
                                      {"q4", "w"}, {"q5", "w"},  {"q6", "w"}, {"q7", "w"},
                                      {"", "x"},   {"bbb", "c"}, {"cz", "d"}};
    const std::string cauda(5000, 'y');
    for (const Tabela tabela : {Tabela(curta), Tabela(longa)}) {
        EXPECT_EQ(AplicaTabela("ab", tabela), AplicaTabelaLiteral("ab", tabela));
        EXPECT_EQ(AplicaTabela("ab" + cauda, tabela), AplicaTabelaLiteral("ab" + cauda, tabela));
        EXPECT_EQ(AplicaTabela("", tabela), "");
    }
    EXPECT_EQ(AplicaTabela("ab", curta), "c");
    EXPECT_EQ(AplicaTabela("abz", longa), "d");  // "bbb" made by row 1, then "cz" by row 10
    EXPECT_EQ(AplicaTabela("abz" + cauda, longa), "d" + cauda);
}

}  // namespace
}  // namespace quizarno::text
