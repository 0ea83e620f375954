// Formatting marks made well formed field by field, then written as tags; formulas written as TeX.
#include "format/formatacao.h"

#include <gtest/gtest.h>

#include "comum/formula.h"
#include "cp1252/texto.h"
#include "format/imagens_embutidas.h"
#include "format/preenchimento.h"

namespace quizarno::format {
namespace {

using comum::Formatacao;

// Readable marks: "<b>" stands for the mark that opens bold, "</b>" for the one that closes it, and so on.
Texto Marcas(std::string_view legivel) {
    // Swaps readable tags for the real marks, one format at a time and in both its opening and
    // closing forms. Text in a case therefore cannot hold such a tag as literal text.
    Texto r(legivel);
    for (std::size_t f = 0; f < comum::kFormatacoes; ++f) {
        for (const bool fecha : {false, true}) {
            Texto marca;
            comum::AcrescentaFormatacao(marca, static_cast<Formatacao>(f), fecha);
            r = cp1252::SubstituidoTodos(
                r, (fecha ? "</" : "<") + std::string(comum::kTagsFormatacao[f]) + ">", marca);
        }
    }
    return r;
}

// Inputs and results are both written with readable tags. The rule behind the cases: after
// balancing, marks are nested, none is left open, and none encloses nothing.
TEST(EquilibrarFormatacao, EveryFieldIsWellFormedOnItsOwn) {
    const struct {
        const char* nome;
        const char* entrada;
        const char* esperado;
    } casos[] = {
        {"already well formed", "x<b>y</b>z", "x<b>y</b>z"},
        {"left open: closed at the end", "x<b>y", "x<b>y</b>"},
        {"closed without opening: opened at the start", "x</b>y", "<b>x</b>y"},
        {"crossed: the inner one closes and opens again", "<b>x<i>y</b>z</i>", "<b>x<i>y</i></b><i>z</i>"},
        {"open twice: once", "<b>x<b>y</b>", "<b>xy</b>"},
        {"side by side: joined", "<b>x</b><b>y</b>", "<b>xy</b>"},
        {"opened and closed on nothing: gone", "x<b></b>y", "xy"},
        {"closed at once at the start: gone", "</b>x", "x"},
        {"two closed without opening nest in order", "x</i>y</b>z", "<b><i>x</i>y</b>z"},
    };
    // In the crossed case, </b> arrives while <i> is still open inside it. The italic closes
    // first, the bold closes, and the italic opens again for "z", so both formats keep their
    // extent.
    for (const auto& c : casos)
        EXPECT_EQ(EquilibrarFormatacao(Marcas(c.entrada)), Marcas(c.esperado)) << c.nome;
    EXPECT_EQ(EquilibrarFormatacao("sem marcas"), "sem marcas");
}

// Runs the filled question through the embedding step with no pictures, just formulas and
// formatting. The same label lands in the name, which is plain text, and in the statement, which
// is HTML, with a different result in each.
TEST(EmbutirMarcas, FormulasAndFormattingBecomeTexAndTagsOnlyInsideTheFields) {
    // The flag picks the delimiters: false gives \( \) and true gives \[ \]. The third formula is
    // UTF-8 with one letter that Windows-1252 has and one sign that it lacks.
    comum::Formulas formulas = {
        {"\\frac{b}{2a} < 1 & x", false, 1}, {"x^{2}", true, 2}, {"\xC3\xA1\xE2\x88\x9E", false, 3}};
    Texto texto = Marcas("<b>INCORRETA</b>: ");
    comum::AcrescentaMarcaFormula(texto, 0);
    texto += " e ";
    comum::AcrescentaMarcaFormula(texto, 1);
    comum::AcrescentaMarcaFormula(texto, 2);
    comum::AcrescentaMarcaFormula(texto, 9);  // names no formula: its digits are the text's own
    // The label carries a formula and an italic mark that is never closed, to see what becomes of
    // both in the name and in the statement.
    Texto rotulo = "7";
    comum::AcrescentaMarcaFormula(rotulo, 0);
    Texto bloco = PreencherQuestao(rotulo + Marcas("<i>"), texto, "", "");
    EmbutirImagens(bloco, {}, formulas);
    // The name loses the formula and the italic mark and keeps only "7".
    EXPECT_NE(bloco.find("<text>Quest\xE3o 7 </text>"), Texto::npos) << bloco;
    // Characters of XML inside the TeX are escaped. The third formula shows both paths: the letter
    // becomes the byte \xE1, while the infinity sign becomes the reference &#8734;. Mark 9 is past
    // the three formulas, so its digit stays as text.
    EXPECT_NE(bloco.find("<p><b>INCORRETA</b>: \\(\\frac{b}{2a} &lt; 1 &amp; x\\) e "
                         "\\[x^{2}\\]\\(\xE1&#8734;\\)9<br></p>"),
              Texto::npos)
        << bloco;
    // In the statement the label's formula is written out, but the italic, which held no text,
    // leaves no tag.
    EXPECT_NE(bloco.find("<p>Quest\xE3o 7\\(\\frac{b}{2a} &lt; 1 &amp; x\\) <br></p>"), Texto::npos) << bloco;
}

}  // namespace
}  // namespace quizarno::format
