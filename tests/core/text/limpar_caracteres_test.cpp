/*
 * Checks the character clean-up under both of its tables, which differ in what replaces a question
 * mark: a space for the editor, " <br>" for the import.
 */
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

}  // namespace
}  // namespace quizarno::text
