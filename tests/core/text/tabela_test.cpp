#include "text/tabela.h"

#include <gtest/gtest.h>

#include <utility>

#include "apoio.h"
#include "text/formatar_artigos.h"
#include "text/formatar_texto.h"
#include "text/limpar_caracteres.h"

namespace quizarno::text {
namespace {

// AplicaTabela skips rows by byte counts and searches from the rarest byte; on any text it must give
// what the plain row-by-row replacement gives.
TEST(AplicaTabela, AgreesWithRowByRowReplacementOnRandomTexts) {
    teste::TextosAleatorios textos(
        {"I", "V",    "X",    "-",      ".",    " ", "(",    ")",    "*",    "_",    "<br>", "e",
         "o", "art.", "Art.", "inciso", "inc.", "?", "\x96", "\x1F", "\x93", "\x94", "E",    "a"},
        42);
    const Tabela tabelas[] = {TabelaTextoEditor, TabelaTextoImportacao, TabelaLimpezaEditor,
                              TabelaLimpezaImportacao, TabelaFechamentoArtigos};
    for (int i = 0; i < 5000; ++i) {
        const std::string t = textos.Gerar(0, 30);
        for (const Tabela& tabela : tabelas)
            ASSERT_EQ(AplicaTabela(t, tabela), AplicaTabelaLiteral(t, tabela)) << t;
    }
}

// More rows than kLinhasSemContagem, so the byte counts are kept: rows 2, 4 and 6 look for bytes the
// text only holds once an earlier row wrote them; row 5 for one it never holds.
TEST(AplicaTabela, RowsSeeWhatEarlierRowsProduced) {
    constexpr Substituicao linhas[] = {{"a", "bb"}, {"bbb", "c"}, {"", "x"},
                                       {"c", "dd"}, {"zz", "y"},  {"dd", "e"}};
    static_assert(std::size(linhas) > kLinhasSemContagem);
    const std::pair<const char*, const char*> casos[] = {
        {"ab", "e"}, {"abab", "ee"}, {"a", "bb"}, {"zzc", "ye"}, {"", ""},
    };
    for (const auto& [entrada, saida] : casos) {
        EXPECT_EQ(AplicaTabela(entrada, linhas), saida) << entrada;
        EXPECT_EQ(AplicaTabelaLiteral(entrada, linhas), saida) << entrada;
    }
}

// A table of few rows skips the counts; what a row wrote is seen by the next all the same, on a text
// large enough for both buffers to be reused.
TEST(AplicaTabela, FewRowsSeeWhatEarlierRowsProduced) {
    constexpr Substituicao linhas[] = {{"a", "bb"}, {"bbb", "c"}, {"c", "dd"}};
    static_assert(std::size(linhas) <= kLinhasSemContagem);
    std::string entrada, saida;
    for (int i = 0; i < 10000; ++i) {
        entrada += "ab-";
        saida += "dd-";
    }
    EXPECT_EQ(AplicaTabela(entrada, linhas), saida);
}

}  // namespace
}  // namespace quizarno::text
