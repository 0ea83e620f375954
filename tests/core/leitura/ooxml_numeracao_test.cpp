// Automatic numbering of a .docx as the reader rebuilds it, one rule per case.
#include "leitura/ooxml_numeracao.h"

#include <gtest/gtest.h>

#include "documento_teste.h"

namespace quizarno::leitura {
namespace {

using teste::Docx;
using teste::Legivel;

// A numbered paragraph: its numbering instance, level and text.
std::string P(int numId, int nivel, std::string_view texto) {
    // The numbering sits in the paragraph's own properties, so no style is needed to find it.
    // Levels count from 0. The text is not escaped, so it must hold no "<" or "&".
    return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"" + std::to_string(nivel) + "\"/><w:numId w:val=\"" +
           std::to_string(numId) + "\"/></w:numPr></w:pPr><w:r><w:t>" + std::string(texto) +
           "</w:t></w:r></w:p>";
}

// Writes one level of an abstractNum. Levels count from 0 but the placeholders in `texto` count
// from 1, so level 1 shows its own number with %2. The start is fixed at 1; cases that need
// another start, or none, write out their w:lvl. `extra` takes further children of the level, such
// as w:suff or w:isLgl, and without a w:suff the label is followed by a tab.
std::string Nivel(int nivel, std::string_view formato, std::string_view texto, std::string_view extra = {}) {
    return "<w:lvl w:ilvl=\"" + std::to_string(nivel) + "\"><w:start w:val=\"1\"/><w:numFmt w:val=\"" +
           std::string(formato) + "\"/><w:lvlText w:val=\"" + std::string(texto) + "\"/>" +
           std::string(extra) + "</w:lvl>";
}

// abstractNum 1 with two levels "1." and "a)", followed by a blank; numId 1 and 2 over it.
const std::string kDuasListas = "<w:abstractNum w:abstractNumId=\"1\">" +
                                Nivel(0, "decimal", "%1.", "<w:suff w:val=\"space\"/>") +
                                Nivel(1, "lowerLetter", "%2)", "<w:suff w:val=\"space\"/>") +
                                "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num>"
                                "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>";

// The count belongs to the abstractNum, not to the w:num over it, which is why numId 1 and 2 of
// kDuasListas share one sequence.
TEST(NumeracaoOoxml, RebuildsTheLabelsOfEachRule) {
    struct Caso {
        const char* regra;
        // The numbering definitions and the paragraphs vary together, since a row may need levels
        // that kDuasListas lacks.
        std::string numeracao, corpo;
        const char* linhas;
    };
    // In the startOverride row, numId 1 gives 1, the first use of numId 3 sets the shared count to
    // 5, its second use gives 6 without restarting again, and numId 1 then goes on to 7. In the
    // isLgl row level 0 stands at 2 and level 1 at 1, so the labels are "II.a" and then "2.1.1",
    // with the upper numbers in decimal too. With lvlRestart 0 the second level gives (1), and (2)
    // after the "1." between them, where it would otherwise be back at (1).
    const Caso casos[] = {
        {"decimal, then letters one level down; a deeper level starts over under a new number", kDuasListas,
         P(1, 0, "um") + P(1, 1, "x") + P(1, 1, "y") + P(1, 0, "dois") + P(1, 1, "z"),
         "1. um\na) x\nb) y\n2. dois\na) z\n"},
        {"two instances of one abstractNum continue one count", kDuasListas,
         P(1, 0, "um") + P(2, 0, "dois") + P(1, 0, "três"), "1. um\n2. dois\n3. três\n"},
        {"startOverride restarts the level the first time its instance is used",
         kDuasListas + "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"1\"/><w:lvlOverride w:ilvl=\"0\">"
                       "<w:startOverride w:val=\"5\"/></w:lvlOverride></w:num>",
         P(1, 0, "um") + P(3, 0, "cinco") + P(3, 0, "seis") + P(1, 0, "sete"),
         "1. um\n5. cinco\n6. seis\n7. sete\n"},
        {"an absent start is 0",
         "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"decimal\"/>"
         "<w:lvlText w:val=\"%1)\"/></w:lvl></w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId "
         "w:val=\"1\"/></w:num>",
         P(1, 0, "zero") + P(1, 0, "um"), "0)\tzero\n1)\tum\n"},
        {"the separator is a tab unless w:suff says otherwise",
         "<w:abstractNum w:abstractNumId=\"1\">" + Nivel(0, "upperLetter", "%1)") +
             Nivel(1, "decimal", "%2-", "<w:suff w:val=\"nothing\"/>") +
             "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num>",
         P(1, 0, "tab") + P(1, 1, "junto"), "A)\ttab\n1-junto\n"},
        {"letters past z repeat",
         "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"26\"/>"
         "<w:numFmt w:val=\"lowerLetter\"/><w:lvlText w:val=\"%1)\"/></w:lvl></w:abstractNum>"
         "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num>",
         P(1, 0, "z") + P(1, 0, "aa") + P(1, 0, "bb"), "z)\tz\naa)\taa\nbb)\tbb\n"},
        {"Roman numerals, both cases",
         "<w:abstractNum w:abstractNumId=\"1\">" + Nivel(0, "upperRoman", "%1.") +
             Nivel(1, "lowerRoman", "(%2)") +
             "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num>",
         P(1, 0, "I") + P(1, 1, "i") + P(1, 1, "ii") + P(1, 0, "II"), "I.\tI\n(i)\ti\n(ii)\tii\nII.\tII\n"},
        {"bullets and none give no label, and no separator",
         "<w:abstractNum w:abstractNumId=\"1\">" + Nivel(0, "bullet", "\xEF\x82\xB7") + Nivel(1, "none", "") +
             "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num>",
         P(1, 0, "marcador") + P(1, 1, "nada"), "marcador\nnada\n"},
        {"a level shows the numbers of the levels above it; isLgl writes them in decimal",
         "<w:abstractNum w:abstractNumId=\"1\">" + Nivel(0, "upperRoman", "%1.") +
             Nivel(1, "lowerLetter", "%1.%2") + Nivel(2, "decimal", "%1.%2.%3", "<w:isLgl/>") +
             "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num>",
         P(1, 0, "x") + P(1, 0, "y") + P(1, 1, "z") + P(1, 2, "w"), "I.\tx\nII.\ty\nII.a\tz\n2.1.1\tw\n"},
        {"lvlRestart 0: a level that never starts over",
         "<w:abstractNum w:abstractNumId=\"1\">" + Nivel(0, "decimal", "%1.") +
             Nivel(1, "decimal", "(%2)", "<w:lvlRestart w:val=\"0\"/>") +
             "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num>",
         P(1, 1, "a") + P(1, 0, "b") + P(1, 1, "c"), "(1)\ta\n1.\tb\n(2)\tc\n"},
        {"numId 0, an unknown numId and a paragraph without numbering give no label", kDuasListas,
         P(0, 0, "zero") + P(9, 0, "nove") + "<w:p><w:r><w:t>simples</w:t></w:r></w:p>",
         "zero\nnove\nsimples\n"},
    };
    for (const Caso& c : casos) {
        // No styles are passed, so the labels can come from nothing but the paragraphs' own
        // numbering. A new document per row also keeps the counts apart.
        const BancoLido b = LerDocumento(Docx(c.corpo, c.numeracao));
        EXPECT_EQ(Legivel(b), c.linhas) << c.regra;
    }
}

// A paragraph without numbering of its own takes that of its style, or of the nearest style it is
// based on that has one. Here "Neto" goes through "Filho" to "Base", which gives level 1 of numId
// 1.
TEST(NumeracaoOoxml, TakesTheNumberingOfTheStyleChain) {
    // "Ciclo1" and "Ciclo2" are based on each other and neither has numbering, so a search up the
    // chain that did not notice the loop would not end.
    const std::string estilos =
        R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"/>)"
        R"(<w:style w:type="paragraph" w:styleId="Base"><w:pPr><w:numPr><w:ilvl w:val="1"/><w:numId w:val="1"/></w:numPr></w:pPr></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Filho"><w:basedOn w:val="Base"/></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Neto"><w:basedOn w:val="Filho"/></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Ciclo1"><w:basedOn w:val="Ciclo2"/></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Ciclo2"><w:basedOn w:val="Ciclo1"/></w:style>)";
    // A paragraph with a style and no w:numPr, so a label on it proves that the chain was
    // followed.
    const auto p = [](std::string_view estilo, std::string_view texto) {
        return "<w:p><w:pPr><w:pStyle w:val=\"" + std::string(estilo) + "\"/></w:pPr><w:r><w:t>" +
               std::string(texto) + "</w:t></w:r></w:p>";
    };
    // The order matters, as all the numbered paragraphs share one count. The cycle stands between
    // two lettered ones to show that it takes no number.
    const BancoLido b =
        LerDocumento(Docx(p("Neto", "do avô") + p("Ciclo1", "um ciclo de estilos termina") +
                              p("Filho", "do pai") + P(1, 0, "o parágrafo manda") + p("Base", "base"),
                          kDuasListas, estilos));
    // "Neto" and "Filho" use up a) and b) of the same level. The paragraph with its own numbering
    // is the first at level 0 and so gets 1, whatever came before it one level down. That new
    // number starts the letters over, so "Base" is at a) again.
    EXPECT_EQ(Legivel(b),
              "a) do avô\num ciclo de estilos termina\nb) do pai\n1. o parágrafo manda\na) base\n");
}

}  // namespace
}  // namespace quizarno::leitura
