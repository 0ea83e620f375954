// Lists of an OpenDocument text as the reader numbers them, one rule per case.
#include "leitura/odf_listas.h"

#include <gtest/gtest.h>

#include "documento_teste.h"

namespace quizarno::leitura {
namespace {

using teste::Fodt;
using teste::Legivel;

// A numbered level of a list style. The attributes go in as raw XML, and seguido says what comes
// after the label: "space" gives "a) um", "listtab" gives a tab and "nothing" joins label and
// text, as in "1.1x".
std::string Nivel(int nivel, std::string_view atributos, std::string_view seguido = "space") {
    return "<text:list-level-style-number text:level=\"" + std::to_string(nivel) + "\" " +
           std::string(atributos) +
           "><style:list-level-properties text:list-level-position-and-space-mode=\"label-alignment\">"
           "<style:list-level-label-alignment text:label-followed-by=\"" +
           std::string(seguido) + "\"/></style:list-level-properties></text:list-level-style-number>";
}

// Joins levels into a named list style. The levels carry their own text:level, so their order in
// the string is not what numbers them.
std::string Estilo(std::string_view nome, std::string_view niveis) {
    return "<text:list-style style:name=\"" + std::string(nome) + "\">" + std::string(niveis) +
           "</text:list-style>";
}

// Makes every text a list item of its own with a single paragraph. Cases that need a nested list,
// a second paragraph or attributes on the item write the XML out instead.
std::string Itens(std::initializer_list<std::string_view> textos) {
    std::string r;
    for (const std::string_view t : textos)
        r += "<text:list-item><text:p>" + std::string(t) + "</text:p></text:list-item>";
    return r;
}

// Shared by the cases of the first test, so changing a style here can change several expected
// results. The raw strings use the delimiter x because a suffix such as ")" is followed by a
// quote, which would end a plain raw string. The suffix of "Num" is written with entities and must
// come out as ")<*>". P2 names no list style and gets "Alt" only through its parent P1.
const std::string kEstilos =
    Estilo("Alt",
           Nivel(1, R"x(style:num-format="a" style:num-suffix=")")x") +
               Nivel(2, R"x(style:num-format="i" style:num-prefix="(" style:num-suffix=")")x", "listtab")) +
    Estilo("Num", Nivel(1, R"x(style:num-format="1" style:num-suffix=")&lt;*&gt;")x")) +
    Estilo("Sub", Nivel(1, R"x(style:num-format="1" style:num-suffix=".")x") +
                      Nivel(2, R"x(style:num-format="1" text:display-levels="2")x", "nothing")) +
    Estilo("Sinc", Nivel(1, R"x(style:num-format="A" style:num-letter-sync="true" text:start-value="26" )x"
                            R"x(style:num-suffix=")")x")) +
    Estilo("Seq", Nivel(1, R"x(style:num-format="A" text:start-value="26" style:num-suffix=")")x")) +
    Estilo("Pontos", R"x(<text:list-level-style-bullet text:level="1" text:bullet-char="•"/>)x" +
                         Nivel(2, R"x(style:num-format="" style:num-suffix=")")x")) +
    // Word's .odt export: a list style for each list (LFO1, LFO2…).
    Estilo("LFO1", Nivel(1, R"x(style:num-format="a" style:num-suffix=")")x")) +
    Estilo("LFO2", Nivel(1, R"x(style:num-format="a" style:num-suffix=")")x")) +
    R"x(<text:list-style style:name="Seguida" text:consecutive-numbering="true">)x" +
    Nivel(1, R"x(style:num-format="1" style:num-suffix=".")x") +
    Nivel(2, R"x(style:num-format="1" style:num-suffix="." text:display-levels="2")x") +
    "</text:list-style>" + Estilo("Rom", Nivel(1, R"x(style:num-format="I" style:num-suffix="-")x")) +
    R"x(<style:style style:name="P1" style:family="paragraph" style:list-style-name="Alt"/>)x"
    R"x(<style:style style:name="P2" style:family="paragraph" style:parent-style-name="P1"/>)x";

// The cases check the labels in the final text instead of the reader's counters, so a wrong
// number, format, suffix or separator fails alike. Where a rule is about continuing, a second list
// is placed between or after, to tell the count of one list from that of another.
TEST(ListasOdf, NumberEachListAsTheWordProcessorShowsIt) {
    // The rule is printed when a case fails. The expected text has LF line ends and one line per
    // paragraph, the last one included.
    struct Caso {
        const char* regra;
        std::string corpo;
        const char* linhas;
    };
    // Some results worth tracing. "Sinc" and "Seq" both start at 26, which is Z; 27 is AA in both,
    // but 28 is BB with synchronisation and AB without. In "Seguida" the nested items take 2 and 3
    // from the shared count and show just that number, although their level asks for two. The item
    // with style-override is the second of its list, so "Rom" writes II, and the next item goes on
    // with 3 in the list's own style.
    const Caso casos[] = {
        {"a new list starts over",
         "<text:list text:style-name=\"Alt\">" + Itens({"um", "dois"}) +
             "</text:list><text:list text:style-name=\"Alt\">" + Itens({"de novo"}) + "</text:list>",
         "a) um\nb) dois\na) de novo\n"},
        {"text:continue-list continues the list it names, across other lists",
         "<text:list xml:id=\"q\" text:style-name=\"Num\">" + Itens({"um"}) +
             "</text:list><text:list text:style-name=\"Alt\">" + Itens({"x"}) +
             "</text:list><text:list text:continue-list=\"q\" text:style-name=\"Num\">" + Itens({"dois"}) +
             "</text:list>",
         "1)<*> um\na) x\n2)<*> dois\n"},
        {"text:continue-numbering continues the last list of its style",
         "<text:list text:style-name=\"Num\">" + Itens({"um"}) +
             "</text:list><text:list text:style-name=\"Alt\">" + Itens({"x"}) +
             "</text:list><text:list text:continue-numbering=\"true\" text:style-name=\"Num\">" +
             Itens({"dois"}) + "</text:list>",
         "1)<*> um\na) x\n2)<*> dois\n"},
        {"text:continue-numbering does not continue a list of another style",
         "<text:p>Q1</text:p><text:list text:style-name=\"LFO1\" text:continue-numbering=\"true\">" +
             Itens({"um", "dois"}) +
             "</text:list><text:p>Q2</text:p><text:list text:style-name=\"LFO2\" "
             "text:continue-numbering=\"true\">" +
             Itens({"um", "dois"}) + "</text:list>",
         "Q1\na) um\nb) dois\nQ2\na) um\nb) dois\n"},
        {"text:consecutive-numbering: one count through every level",
         "<text:list text:style-name=\"Seguida\"><text:list-item><text:p>um</text:p><text:list>" +
             Itens({"dois", "três"}) + "</text:list></text:list-item>" + Itens({"quatro"}) + "</text:list>",
         "1. um\n2. dois\n3. três\n4. quatro\n"},
        {"a list item's text:style-override labels it in that style, counted in its list",
         "<text:list text:style-name=\"Sub\">" + Itens({"um"}) +
             "<text:list-item text:style-override=\"Rom\"><text:p>dois</text:p></text:list-item>" +
             Itens({"três"}) + "</text:list>",
         "1. um\nII- dois\n3. três\n"},
        {"a list item's start-value restarts it",
         "<text:list text:style-name=\"Alt\">" + Itens({"a"}) +
             "<text:list-item text:start-value=\"5\"><text:p>e</text:p></text:list-item>" + Itens({"f"}) +
             "</text:list>",
         "a) a\ne) e\nf) f\n"},
        {"a nested list is the next level; a deeper level starts over under a new item",
         "<text:list text:style-name=\"Alt\"><text:list-item><text:p>a</text:p><text:list>" +
             Itens({"i", "ii"}) +
             "</text:list></text:list-item><text:list-item><text:p>b</text:p><text:list>" +
             Itens({"i de novo"}) + "</text:list></text:list-item></text:list>",
         "a) a\n(i)\ti\n(ii)\tii\nb) b\n(i)\ti de novo\n"},
        {"display-levels shows the numbers above; nothing follows the label when it says so",
         "<text:list text:style-name=\"Sub\"><text:list-item><text:p>um</text:p><text:list>" +
             Itens({"x", "y"}) + "</text:list></text:list-item></text:list>",
         "1. um\n1.1x\n1.2y\n"},
        {"letters past Z: repeated with letter synchronisation, in sequence without",
         "<text:list text:style-name=\"Sinc\">" + Itens({"z", "aa", "bb"}) +
             "</text:list><text:list text:style-name=\"Seq\">" + Itens({"z", "aa", "ab"}) + "</text:list>",
         "Z) z\nAA) aa\nBB) bb\nZ) z\nAA) aa\nAB) ab\n"},
        {"bullets and an empty number format give no label",
         "<text:list text:style-name=\"Pontos\"><text:list-item><text:p>ponto</text:p><text:list>" +
             Itens({"nada"}) + "</text:list></text:list-item></text:list>",
         "ponto\nnada\n"},
        {"a list header and the item's second paragraph have no label",
         "<text:list text:style-name=\"Alt\"><text:list-header><text:p>título</text:p></text:list-header>"
         "<text:list-item><text:p>um</text:p><text:p>mais do um</text:p></text:list-item></text:list>",
         "título\na) um\nmais do um\n"},
        {"a list without a style takes the list style of its paragraphs' style chain",
         "<text:list>" +
             std::string(
                 "<text:list-item><text:p text:style-name=\"P2\">pelo estilo</text:p></text:list-item>") +
             "</text:list>",
         "a) pelo estilo\n"},
        {"a paragraph outside any list is not numbered, whatever its style",
         "<text:p text:style-name=\"P1\">fora</text:p>", "fora\n"},
    };
    // Every case is read as a new flat document with the same styles, so no count passes from one
    // case to the next. The check is not fatal, and a document the reader refuses shows as
    // "RECUSADO:" with its cause in place of the lines, which makes the failure explain itself.
    for (const Caso& c : casos)
        EXPECT_EQ(Legivel(LerDocumento(Fodt(c.corpo, kEstilos))), c.linhas) << c.regra;
}

// Headings are numbered by the document's one outline style, without a list around them. Level 1
// has a prefix and a suffix, so the first heading reads "Questão 1:", while level 2 has an empty
// format and must give no label.
TEST(ListasOdf, NumbersHeadingsByTheOutlineStyle) {
    // These levels carry no label-alignment properties, unlike those made by Nivel, and the
    // expected text has a tab after the label.
    const std::string estilos =
        R"(<text:outline-style style:name="Outline"><text:outline-level-style text:level="1" style:num-format="1" style:num-prefix="Questão " style:num-suffix=":"/>)"
        R"(<text:outline-level-style text:level="2" style:num-format=""/></text:outline-style>)";
    // The level 2 heading stands between two of level 1 to show that it does not disturb their
    // count. The last heading is of level 1 but marked as a list header, so it must appear without
    // a label.
    const std::string corpo =
        R"(<text:h text:outline-level="1">Direito</text:h><text:h text:outline-level="2">sem número</text:h>)"
        R"(<text:h text:outline-level="1">Processo</text:h><text:h text:outline-level="1" text:is-list-header="true">à parte</text:h>)";
    // The second numbered heading is 2, not 1 or 3: the unnumbered one between them neither
    // restarts the count nor uses up a number.
    EXPECT_EQ(Legivel(LerDocumento(Fodt(corpo, estilos))),
              "Questão 1:\tDireito\nsem número\nQuestão 2:\tProcesso\nà parte\n");
}

}  // namespace
}  // namespace quizarno::leitura
