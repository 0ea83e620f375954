#include "text/formatar_paragrafos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio.h"

namespace quizarno::text {
namespace {

using teste::W;

struct Caso {
    const char* entrada;
    const char* saida;
};

const Caso kCasos[] = {
    {"", ""},
    {"Explicação: a) um; b) dois. I - x, II - y",
     " Explicação: <br><br>a) um; <br><br>b) dois. <br><br>I - x, <br><br>II - y"},
    {"valores: a) 1,b) 2;c) 3.d) 4:e) 5",
     "valores: <br><br>a) 1,<br><br>b) 2;<br><br>c) 3.<br><br>d) 4:<br><br>e) 5"},
    {"ver § 1 e §§ 2 e parágrafo único", "ver <br><br>§ 1 e <br><br>§§ 2 e <br><br><br><br>Parágrafo único"},
    {"conforme o inciso II do art. 5", "conforme o inciso <br><br>II do art. 5"},
    {"a letra C está correta", "a letra <br><br>C está correta"},
    {"I - primeiro", "I - primeiro"},
    {"fim do item CXC.", "fim do item CXC."},
    {"itens XCI e CXCI", "itens <br><br>XCI e CXCI"},
    {" C C -", " <br><br>C <br><br>C -"},
    {" C C C ", " <br><br>C C <br><br>C "},
    {"x ***** y", "x §§ y"},
    {"Referência: Lei 8.112", " Referência: Lei 8.112"},
    {"REFERÊNCIA e EXPLICAÇÃO", " REFERÊNCIA e  EXPLICAÇÃO"},
    {"parágrafos", "<br><br><br><br>Parágrafos"},
    {"PARÁGRAFO único", "<br><br>PARÁGRAFO único"},
    {"a (b) c", "a (b) c"},
    {"itens;IV -x e:XL-y", "itens;<br><br>IV -x e:<br><br>XL-y"},
    {"Letra A) e B)", "Letra <br><br>A) e <br><br>B)"},
};

TEST(FormatarParagrafos, GivesTheDocumentedResults) {
    for (const Caso& c : kCasos)
        EXPECT_EQ(FormatarParagrafos(W(c.entrada), RomanosPreenchidos()), W(c.saida)) << c.entrada;
}

TEST(FormatarParagrafos, LiteralFormGivesTheSameDocumentedResults) {
    for (const Caso& c : kCasos)
        EXPECT_EQ(FormatarParagrafosLiteral(W(c.entrada), RomanosPreenchidos()), W(c.saida)) << c.entrada;
}

// The one-scan numeral and letter passes must agree with the row-by-row form on any text; random
// texts over the characters and words that matter find the corners a hand-made table misses.
TEST(FormatarParagrafos, AgreesWithTheLiteralFormOnRandomTexts) {
    std::vector<std::string> pecas = teste::Bytes(W(" ;.,:-)IVXLCDMab§*"));
    for (const char* palavra : {"Explicação", "EXPLICAÇÃO", "Referência", "REFERÊNCIA", "parágrafo",
                                "Parágrafo", "PARÁGRAFO", "*****", "§§"})
        pecas.push_back(W(palavra));
    teste::TextosAleatorios textos(std::move(pecas), 20261215);
    for (int i = 0; i < 4000; ++i) {
        // Longer ones too, so that the scans cross their sixteen-byte steps.
        const std::string t = i % 8 == 0 ? textos.Gerar(20, 90) : textos.Gerar(0, 15);
        ASSERT_EQ(FormatarParagrafos(t, RomanosPreenchidos()),
                  FormatarParagrafosLiteral(t, RomanosPreenchidos()))
            << '"' << t << '"';
    }
}

// A list that is not the filled one is taken as it is, not replaced by the filled one: the numerals it
// lacks get no break.
TEST(FormatarParagrafos, UnfilledListIsUsedAsItIs) {
    ListaRomanos lista;
    EXPECT_EQ(FormatarParagrafos("x II y IV z", lista), "x II y IV z");
    lista.Em(2) = "II";
    EXPECT_EQ(FormatarParagrafos("x II y IV z", lista), "x <br><br>II y IV z");
}

}  // namespace
}  // namespace quizarno::text
