/*
 * Checks FormatarArtigos against fixed pairs, against FormatarArtigosLiteral on generated texts,
 * and on one input where its repair loop has nothing to change. The fixed pairs pass through W on
 * both sides, while the generated texts, built from ASCII pieces, go in as they are.
 */
#include "text/formatar_artigos.h"

#include <gtest/gtest.h>

#include "apoio.h"

namespace quizarno::text {
namespace {

using teste::W;

struct Caso {
    const char* entrada;
    const char* saida;
};

// Some rows mark where a rule stops: after "; " the doubled "III III" becomes "III", but "V V"
// after " - a " stays doubled. Six "<br>" in a row become four, not two.
const Caso kCasos[] = {
    {"", ""},
    {"x <br><br>II II - texto", "x <br><br>II - texto"},
    {"x <br><br>A  A  - y", "x <br><br>A - y"},
    {"a - b <br><br>II II - c", "a - b <br><br>II II - c"},
    {"Texto <br><br>III III - a; <br><br>III III - b", "Texto <br><br>III - a; <br><br>III - b"},
    {"x <br><br>IV IV - a <br><br>V V - b", "x <br><br>IV - a <br><br>V V - b"},
    {"conforme o inciso <br><br>II do art. 5", "conforme o inciso II do Art. 5"},
    {"Lei 8.112, art. 5", "Lei 8.112, <br>Art. 5"},
    {"nos termos do art. 5 e do Art. 6", "nos termos do Art. 5 e do Art. 6"},
    {"art. 5, inc. II", "art. 5,  II"},
    {"INCISO <br><br>II", "Inciso II"},
    {"incisos <br><br>I e <br><br>II", "incisos <br><br>I e II"},
    {"de <br><br>§ 2", "de § 2"},
    {"<br><br><br><br><br><br>x", "<br><br><br><br>x"},
    {"sem quebra - nenhuma", "sem quebra - nenhuma"},
    {"x oart. 1", "x o Art. 1"},
    {"Inciso<br><br>IV e INCISO<br><br>V", "IncisoIV e IncisoV"},
};

TEST(FormatarArtigos, GivesTheDocumentedResults) {
    for (const Caso& c : kCasos)
        EXPECT_EQ(FormatarArtigos(W(c.entrada)), W(c.saida)) << c.entrada;
}

// Most closing rows run in two scans; on any text the result must be the rows' one after the other.
TEST(FormatarArtigos, AgreesWithTheLiteralFormOnRandomTexts) {
    // Pieces may join across their edges: "o", "a" and "rt." in a row make "oart.", and "<br"
    // stays an unclosed tag unless a ">" follows.
    teste::TextosAleatorios textos(
        {" ", "o",    "e",   "E",      "A",         "a",      "rt.",  "Art.",     "art.",
         ".", "inc.", "inc", "inciso", "Inciso",    "INCISO", "<br>", "<br><br>", "<br",
         "_", "*",    "-",   " - ",    "<br>_<br>", " -*- ",  "II",   "x"},
        31);
    for (int i = 0; i < 30000; ++i) {
        // Only the last 100 rounds raise the upper limit from 20 to 500.
        const std::string t = textos.Gerar(0, i < 29900 ? 20 : 500);
        ASSERT_EQ(FormatarArtigos(t), FormatarArtigosLiteral(t)) << t;
    }
}

// A loop that never ended would hang here instead of failing a comparison.
TEST(FormatarArtigos, RepairLoopEndsOnALabelThatNeverQualifies) {
    // The first label is not doubled: every pass sees the same segment and the loop must still end.
    EXPECT_EQ(FormatarArtigos("x <br><br>II III - a <br><br>II II - b"),
              "x <br><br>II III - a <br><br>II II - b");
}

}  // namespace
}  // namespace quizarno::text
