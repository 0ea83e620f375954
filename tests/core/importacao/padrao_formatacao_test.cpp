/*
 * Checks how the lines of the pane, a name and a marker split by a colon, fill the five markers.
 * Reading changes the struct passed in, so a marker that no line sets keeps its earlier value.
 */
#include "importacao/padrao_formatacao.h"

#include <gtest/gtest.h>

namespace quizarno::importacao {
namespace {

TEST(LerPadraoFormatacao, DefaultPaneGivesTheFiveMarkers) {
    PadraoFormatacao p;
    LerPadraoFormatacao(kPadraoInicial, p);
    EXPECT_EQ(p, (PadraoFormatacao{")<*>", "f<*>", "f<**>", ")", ")<**>"}));
}

TEST(LerPadraoFormatacao, CutsEachMarkerToItsWidthFromTheColon) {
    PadraoFormatacao p;
    // gabarito is five characters wide: the blank after the colon is skipped and ">yz" is cut off.
    // alternativa is one wide, so "-" goes.
    LerPadraoFormatacao("inicio:1:)<*>\r\nfeedback:1:)<*>\r\nalternativa:)-\r\ngabarito: x)<**>yz \r\n", p);
    EXPECT_EQ(p.inicio, ":)<*");    // the colon kept
    EXPECT_EQ(p.feedback, ")<*>");  // the 4 characters after the colon
    EXPECT_EQ(p.alternativa, ")");
    EXPECT_EQ(p.gabarito, "x)<**");
}

TEST(LerPadraoFormatacao, LaterTextoLineWinsAndUnknownLinesAreIgnored) {
    // Starts from values unlike the defaults, so that a marker reset by mistake would show.
    PadraoFormatacao p{"old", "f", "g", "h", "i"};
    LerPadraoFormatacao("inicio:#\r\nnumero:9\r\nInicio:zz\r\nsem dois pontos\r\ntexto:)<>\r\n", p);
    EXPECT_EQ(p, (PadraoFormatacao{")<>", "f", "g", "h", "i"}));
}

TEST(LerPadraoFormatacao, EmptyPaneKeepsTheMarkers) {
    PadraoFormatacao p;
    LerPadraoFormatacao(kPadraoInicial, p);
    const PadraoFormatacao antes = p;
    LerPadraoFormatacao("", p);  // a second import in the same window
    EXPECT_EQ(p, antes);
}

}  // namespace
}  // namespace quizarno::importacao
