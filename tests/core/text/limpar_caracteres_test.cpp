#include "text/limpar_caracteres.h"

#include <gtest/gtest.h>

#include "apoio.h"

namespace quizarno::text {
namespace {

using teste::W;

TEST(LimparCaracteres, ReplacesQuestionMarkPerConfiguration) {
    EXPECT_EQ(LimparCaracteres(W("Qual é a capital?"), TabelaLimpezaEditor), W("Qual é a capital "));
    EXPECT_EQ(LimparCaracteres(W("Qual é a capital?"), TabelaLimpezaImportacao), W("Qual é a capital <br>"));
    EXPECT_EQ(LimparCaracteres(W("¿sim?"), TabelaLimpezaEditor), W("¿sim "));
}

TEST(LimparCaracteres, DeletesOnlyUnitSeparatorAndMapsOnlyEnDash) {
    // The literal is split because a hex escape takes in every hex digit after it: "\x1Fb" would
    // be read as one escape. 0x96 is the en dash in Windows-1252 and 0x97 the em dash, which must
    // stay.
    const std::string entrada =
        "a\x1F"
        "b\t\r\n\x1E c\x96"
        "d\x97"
        "e";
    EXPECT_EQ(LimparCaracteres(entrada, TabelaLimpezaEditor),
              "ab\t\r\n\x1E c-d\x97"
              "e");
    EXPECT_EQ(LimparCaracteres(entrada, TabelaLimpezaImportacao),
              "ab\t\r\n\x1E c-d\x97"
              "e");
}

TEST(LimparCaracteres, TextWithoutTheCharactersIsUnchanged) {
    EXPECT_EQ(LimparCaracteres("", TabelaLimpezaEditor), "");
    EXPECT_EQ(LimparCaracteres(W("Sem nada — aqui."), TabelaLimpezaImportacao), W("Sem nada — aqui."));
}

// The cleaner rewrites the text where it stands; on any text, with or without room to grow in place, it
// must give what the rows applied one after the other give.
TEST(LimparCaracteres, AgreesWithRowByRowReplacementOnRandomTexts) {
    teste::TextosAleatorios textos({"?", "\x1F", "\x96", "\x97", "a", " ", "<br>", "??", "\r\n"}, 7);
    for (int i = 0; i < 3000; ++i) {
        const std::string t = textos.Gerar(0, i < 2900 ? 20 : 3000);
        for (const Tabela& tabela : {TabelaLimpezaEditor, TabelaLimpezaImportacao}) {
            const std::string esperado = AplicaTabelaLiteral(t, tabela);
            ASSERT_EQ(LimparCaracteres(t, tabela), esperado) << t;
            std::string comFolga = t;
            comFolga.reserve(t.size() * 5);
            ASSERT_EQ(LimparCaracteres(std::move(comFolga), tabela), esperado) << t;
        }
    }
}

// A table whose rows interact (a replacement holds what another row looks for) is applied row by row.
TEST(LimparCaracteres, OtherTablesRowByRow) {
    constexpr Substituicao linhas[] = {{"?", "!"}, {"!", "ab"}, {"b", ""}};
    EXPECT_EQ(LimparCaracteres("x?y!", linhas), "xaya");
}

}  // namespace
}  // namespace quizarno::text
