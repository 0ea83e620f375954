#include "text/tabela.h"

#include <gtest/gtest.h>

#include <utility>

#include "apoio.h"
#include "text/formatar_artigos.h"
#include "text/formatar_texto.h"
#include "text/limpar_caracteres.h"

namespace quizarno::text {
namespace {

// AplicaTabela skips rows that cannot occur (by the pairs of bytes of a short text, by the byte counts
// of a long one), searches from a rare byte and passes over an occurrence right after a letter where
// the row asks it; on any text it must give what the plain row-by-row replacement gives.
TEST(AplicaTabela, AgreesWithRowByRowReplacementOnRandomTexts) {
    teste::TextosAleatorios textos(
        {"I",    "V",    "X", "-",    ".",    " ",      "(",    ")", "*",    "_",
         "<br>", "e",    "o", "art.", "Art.", "inciso", "inc.", "?", "\x96", "\x1F",
         "\x93", "\x94", "E", "a",    "C",    "\xC9",   "\xD7", "1"},
        42);
    const Tabela tabelas[] = {TabelaTextoEditor, TabelaTextoImportacao, TabelaLimpezaEditor,
                              TabelaLimpezaImportacao, TabelaFechamentoArtigos};
    for (int i = 0; i < 5000; ++i) {
        const std::string t = textos.Gerar(0, 30);
        for (const Tabela& tabela : tabelas)
            ASSERT_EQ(AplicaTabela(t, tabela), AplicaTabelaLiteral(t, tabela)) << t;
    }
    // Texts long enough to be counted rather than marked.
    for (int i = 0; i < 40; ++i) {
        const std::string t = textos.Gerar(2000, 2500);
        for (const Tabela& tabela : tabelas)
            ASSERT_EQ(AplicaTabela(t, tabela), AplicaTabelaLiteral(t, tabela)) << t;
    }
}

// More rows than kLinhasSemContagem, so on a text long enough the byte counts are kept: rows 2, 4 and 6
// look for bytes the text only holds once an earlier row wrote them; row 5 for one it never holds.
TEST(AplicaTabela, RowsSeeWhatEarlierRowsProduced) {
    constexpr Substituicao linhas[] = {{"a", "bb"}, {"bbb", "c"}, {"", "x"},
                                       {"c", "dd"}, {"zz", "y"},  {"dd", "e"}};
    static_assert(std::size(linhas) > kLinhasSemContagem);
    const std::pair<const char*, const char*> casos[] = {
        {"ab", "e"}, {"abab", "ee"}, {"a", "bb"}, {"zzc", "ye"}, {"", ""},
    };
    const std::string cauda(5000, '-');
    for (const auto& [entrada, saida] : casos) {
        EXPECT_EQ(AplicaTabela(entrada, linhas), saida) << entrada;
        EXPECT_EQ(AplicaTabelaLiteral(entrada, linhas), saida) << entrada;
        EXPECT_EQ(AplicaTabela(entrada + cauda, linhas), saida + cauda) << entrada;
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

// A row that wants no letter before it takes the occurrences after a blank, a digit, a sign, a letter's
// neighbour that is no letter (×), or at the start, and passes over those right after a letter, also
// an accented one; the later rows see what it left.
TEST(AplicaTabela, RowWithoutALetterBeforeItPassesOverTheEndsOfWords) {
    constexpr Substituicao linhas[] = {{"I-", "[I]", true}, {"CI-", "(CI)"}};
    const std::pair<const char*, const char*> casos[] = {
        {"I- a I- 1I- (I- \xD7I-", "[I] a [I] 1[I] ([I] \xD7[I]"},
        {"CI- aI- \xC9I- I-I-", "(CI) aI- \xC9I- [I][I]"},
    };
    const std::string cauda(5000, '-');
    for (const auto& [entrada, saida] : casos) {
        EXPECT_EQ(AplicaTabela(entrada, linhas), saida) << entrada;
        EXPECT_EQ(AplicaTabelaLiteral(entrada, linhas), saida) << entrada;
        EXPECT_EQ(AplicaTabela(entrada + cauda, linhas), saida + cauda) << entrada;
    }
}

// A later row matches what an earlier row wrote, whatever way the table is applied: a short table, a
// long one on a short text (rows filtered by pairs), a long one on a long text (by byte counts).
TEST(AplicaTabela, RowsSeeWhatEarlierRowsProducedWhicheverFilterRuns) {
    constexpr Substituicao curta[] = {{"a", "bb"}, {"bbb", "c"}, {"", "x"}};
    static_assert(std::size(curta) <= kLinhasSemContagem);
    constexpr Substituicao longa[] = {{"a", "bb"}, {"q1", "w"},  {"q2", "w"}, {"q3", "w"},
                                      {"q4", "w"}, {"q5", "w"},  {"q6", "w"}, {"q7", "w"},
                                      {"", "x"},   {"bbb", "c"}, {"cz", "d"}};
    static_assert(std::size(longa) > kLinhasParaPares);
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
