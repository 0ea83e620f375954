/*
 * Checks how bold, italic and underline tags are switched on and off around the selected words of
 * a feedback box. A box holds its text, the selection's start and length, and whether the
 * selection carries the attribute. Alternar takes that box and the copied words, and returns a new
 * box that the tests often feed into the next call. The attribute, not the tags in the text,
 * decides between wrapping and unwrapping.
 */
#include "editor/marcacao.h"

#include <gtest/gtest.h>

#include "apoio.h"

namespace quizarno::editor {
namespace {

using teste::W;
using Caixa = CaixaFeedback<char>;

// The box after a command, given the selection and the attribute, copying the selected text as the
// window does.
Caixa Clica(const Marcacao& m, const Caixa& caixa) {
    // The selection must start inside the text or at its end, since substr throws when the start
    // lies beyond it.
    return Alternar(m, caixa, std::string_view(caixa.texto).substr(caixa.inicio, caixa.tamanho));
}

// The tests rely on the order of kMarcacoes: entry 0 writes b tags and entry 1 writes i tags.
const Marcacao& kB = kMarcacoes[0];
const Marcacao& kI = kMarcacoes[1];

TEST(Alternar, WrapsThenUnwrapsTheSelectedWords) {
    // Wrapping puts three characters before the word, so the selection moves from 2 to 5 and keeps
    // its length of 4. Unwrapping moves it back to 2.
    const Caixa inicial{W("a casa é azul"), 2, 4, false};
    const Caixa marcada = Clica(kB, inicial);
    EXPECT_EQ(marcada, (Caixa{W("a <b>casa</b> é azul"), 5, 4, true}));
    EXPECT_EQ(Clica(kB, marcada), (Caixa{W("a casa é azul"), 2, 4, false}));
}

TEST(Alternar, EachCommandWritesItsOwnTags) {
    struct Caso {
        Caixa (*comando)(Caixa, std::string_view);
        const char* esperado;
    };
    const Caso casos[] = {
        {AlternarNegrito<char>, "x <b>casa</b>"},
        {AlternarItalico<char>, "x <i>casa</i>"},
        {AlternarSublinhado<char>, "x <u>casa</u>"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.comando(Caixa{"x casa", 2, 4, false}, "casa").texto, c.esperado);
}

TEST(Alternar, SelectionIsTrimmedBeforeWrapping) {
    // The six selected characters are the word with a blank on each side. Both blanks stay outside
    // the tags, so the result equals that of selecting the word alone.
    EXPECT_EQ(Clica(kB, Caixa{W("a casa é azul"), 1, 6, false}),
              (Caixa{W("a <b>casa</b> é azul"), 5, 4, true}));
}

TEST(Alternar, TheFirstOccurrenceInTheWholeTextIsTaken) {
    // Position 12 is the second "casa", yet the search goes by the copied words and finds the one
    // at 0. The new selection therefore starts at 0 + 3 = 3.
    const Caixa segunda{"casa velha, casa nova", 12, 4, false};
    EXPECT_EQ(Clica(kB, segunda), (Caixa{"<b>casa</b> velha, casa nova", 3, 4, true}));
}

TEST(Alternar, ASecondCommandNestsItsTagsInsideTheFirst) {
    const Caixa negrito = Clica(kB, Caixa{W("a casa é azul"), 2, 4, false});
    // Setting the text dropped the bold attribute; the selection now carries italic only.
    const Caixa italico = Clica(kI, Caixa{negrito.texto, negrito.inicio, negrito.tamanho, false});
    EXPECT_EQ(italico, (Caixa{W("a <b><i>casa</i></b> é azul"), 8, 4, true}));
    // So bold, clicked again, wraps a second time instead of unwrapping.
    const Caixa outraVez = Clica(kB, Caixa{italico.texto, italico.inicio, italico.tamanho, false});
    EXPECT_EQ(outraVez, (Caixa{W("a <b><i><b>casa</b></i></b> é azul"), 11, 4, true}));
}

TEST(Alternar, AnEarlierWrappedWordIsWrappedAgainOnceItLostItsAttribute) {
    Caixa c = Clica(kB, Caixa{W("a casa é azul"), 2, 4, false});
    c = Clica(kB, Caixa{c.texto, c.texto.find("azul"), 4, false});
    EXPECT_EQ(c.texto, W("a <b>casa</b> é <b>azul</b>"));
    c = Clica(kB, Caixa{c.texto, 5, 4, false});
    EXPECT_EQ(c, (Caixa{W("a <b><b>casa</b></b> é <b>azul</b>"), 8, 4, true}));
}

TEST(Alternar, UnwrapWithoutTagsSelectsTheFirstOccurrenceWithoutTheAttribute) {
    // The attribute asks for an unwrap, but no tags surround the word. The text stays as it is,
    // while the selection jumps from 9 to the first match at 3 and loses the attribute.
    EXPECT_EQ(Alternar(kB, Caixa{"um casa, casa", 9, 4, true}, "casa"),
              (Caixa{"um casa, casa", 3, 4, false}));
}

TEST(Alternar, NothingHappensWithoutAUsableSelection) {
    struct Caso {
        const char* nome;
        Caixa caixa;
        const char* copiado;
    };
    // Every case must return the box whole, with selection and attribute untouched. In the first,
    // the copied word does occur in the text, so the zero length alone has to stop the command.
    const Caso casos[] = {
        {"empty selection, whatever the clipboard holds", {"a casa", 3, 0, false}, "casa"},
        {"blank selection", {"a  casa", 1, 2, false}, "  "},
        {"copied text absent from the box", {"a casa", 2, 4, false}, "outra"},
        {"unwrap of text absent from the box", {"a casa", 2, 4, true}, "outra"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Alternar(kB, c.caixa, c.copiado), c.caixa) << c.nome;
}

TEST(Alternar, RunsOnUtf16TextWithItsPositions) {
    using Caixa16 = CaixaFeedback<char16_t>;
    // Positions count UTF-16 units: the four letters and the line break put "fim" at 5, and the
    // opening tag moves it to 8. The line break at the end of the copied text is trimmed before
    // the search.
    const Caixa16 marcada = AlternarSublinhado(Caixa16{u"ação\nfim", 5, 3, false}, u"fim\n");
    EXPECT_EQ(marcada, (Caixa16{u"ação\n<u>fim</u>", 8, 3, true}));
}

}  // namespace
}  // namespace quizarno::editor
