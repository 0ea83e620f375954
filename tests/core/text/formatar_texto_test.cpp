#include "text/formatar_texto.h"

#include <gtest/gtest.h>

#include "apoio.h"

namespace quizarno::text {
namespace {

using teste::W;

struct Caso {
    const char* entrada;
    const char* editor;
    const char* importacao;
};

// Inputs and outputs are UTF-8 here; the formatter sees their Windows-1252 bytes.
const Caso kCasos[] = {
    {"", "", ""},
    {"Julgue os itens: I- primeiro; II - segundo; III. terceiro.",
     "Julgue os itens: <br><br>I- primeiro; <br><br>II - segundo; <br><br>III. terceiro.",
     "Julgue os itens:<br><br>I- primeiro;<br><br>II - segundo;<br><br>III. terceiro."},
    {"I- a; II- b", "<br><br>I- a; <br><br>II- b", "I- a;<br><br>II- b"},
    {"Marque: (   ) um () dois ( ) tres", "Marque: <br><br>( ) um () dois <br><br>( ) tres",
     "Marque: <br><br>( ) um <br><br>( ) dois ( ) tres"},
    {"( ) certo (*) errado", "<br><br>( ) certo <br><br>( ) errado", "( ) certo (*) errado"},
    // A numeral right after a letter ends a word or a longer numeral, and stays whole.
    {"XI- onze", "XI- onze", "XI- onze"},
    {"XVI - a posse; CPI- fim; PÁI. e (I- x)", "XVI - a posse; CPI- fim; PÁI. e (<br><br>I- x)",
     "XVI - a posse; CPI- fim; PÁI. e (I- x)"},
    {"itens:I- a;II. b", "itens:<br><br>I- a;<br><br>II. b", "itens:I- a;II. b"},
    {"V. Exa. e IV- x", "<br><br>V. Exa. e <br><br>IV- x", "V. Exa. e<br><br>IV- x"},
    {"x <br><br><br><br>y", "x <br><br><br><br>y", "x <br><br>y"},
    {"x <br><br><br><br><br><br>y", "x <br><br><br><br><br><br>y", "x <br><br><br><br>y"},
    {"Complete: O ___ e *** fim", "Complete: O . e - fim", "Complete: O . e - fim"},
    {"diz “sim” e “não”", "diz \"sim\" e \"não\"", "diz \"sim\" e \"não\""},
    {"itens X - dez e IX. nove", "itens<br><br>X - dez e <br><br>IX. nove",
     "itens<br><br>X - dez e<br><br>IX. nove"},
    // The "( )" row runs after the "(*  )" row and sees its "( )": that blank gets two breaks.
    {"(*  ) a (      ) b", "<br><br><br><br>( ) a <br><br>( ) b", "(*  ) a (      ) b"},
};

TEST(FormatarTexto, BothConfigurationsGiveTheDocumentedResults) {
    for (const Caso& c : kCasos) {
        EXPECT_EQ(FormatarTexto(W(c.entrada), TabelaTextoEditor), W(c.editor)) << c.entrada;
        EXPECT_EQ(FormatarTexto(W(c.entrada), TabelaTextoImportacao), W(c.importacao)) << c.entrada;
    }
}

TEST(FormatarTexto, EditorThenImportFormatsNoItemTwice) {
    const std::string texto = W("Julgue: I- a; II. b; (  ) c () d ( ) e");
    const std::string editor = FormatarTexto(texto, TabelaTextoEditor);
    EXPECT_EQ(FormatarTexto(editor, TabelaTextoImportacao),
              W("Julgue: <br><br>I- a; <br><br>II. b; <br><br>( ) c <br><br>( ) d <br><br>( ) e"));
}

// The import table is applied in one scan; on any text both tables must give what the rows applied one
// after the other give.
TEST(FormatarTexto, AgreesWithTheLiteralFormOnRandomTexts) {
    teste::TextosAleatorios textos(
        {" ", "I", "V",    "X",    "II",   "IX",   "VIII",     "-", ".", " -", " .",
         "(", ")", "(  )", "\x93", "\x94", "<br>", "<br><br>", "*", "_", "a",  "L"},
        20261231);
    for (int i = 0; i < 20000; ++i) {
        const std::string t = textos.Gerar(0, i < 19900 ? 25 : 600);
        for (const Tabela tabela : {TabelaTextoImportacao, TabelaTextoEditor})
            ASSERT_EQ(FormatarTexto(t, tabela), FormatarTextoLiteral(t, tabela)) << t;
    }
}

}  // namespace
}  // namespace quizarno::text
