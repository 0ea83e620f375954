#include "text/tabela.h"

#include <gtest/gtest.h>

#include <random>

#include "text/formatar_artigos.h"
#include "text/formatar_texto.h"
#include "text/limpar_caracteres.h"

namespace quizarno::text {
namespace {

// AplicaTabela skips rows by byte counts and searches from the rarest byte; on any text it must give
// what the plain row-by-row replacement gives.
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
}

TEST(AplicaTabela, RowsSeeWhatEarlierRowsProduced) {
    constexpr Substituicao linhas[] = {{"a", "bb"}, {"bbb", "c"}, {"", "x"}};
    EXPECT_EQ(AplicaTabela("ab", linhas), "c");
    EXPECT_EQ(AplicaTabela("", linhas), "");
}

}  // namespace
}  // namespace quizarno::text
