#include "cp1252/conversao.h"

#include <gtest/gtest.h>

#include "cp1252/saida.h"

namespace quizarno::cp1252 {
namespace {

TEST(Windows1252, UndefinedBytesMapToC1ControlsBothWays) {
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(ParaUnicode(b), static_cast<char32_t>(b));
        Texto t;
        AcrescentaCodigo(t, b);
        EXPECT_EQ(t, std::string(1, static_cast<char>(b)));
    }
    // A C1 control that the code page gives to a printable character has no byte of its own.
    Texto t;
    // Byte 0x85 is the ellipsis, U+2026, so writing it for U+0085 would read back as another
    // character; the reference 133 keeps the code.
    AcrescentaCodigo(t, 0x85);
    EXPECT_EQ(t, "&#133;");
}

TEST(Windows1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
    std::string todos;
    for (int b = 0; b < 256; ++b)
        todos += static_cast<char>(b);
    EXPECT_EQ(DeUtf8(ParaUtf8(todos)), todos);
}

TEST(QuizParaSaida, WritesUtf8WithCrLfAndNoBom) {
    // A lone LF and a lone CR both become CR LF, while pairs already there are not doubled.
    EXPECT_EQ(QuizParaSaida("<quiz>\r\nQuest\xE3o\n\x80\r</quiz>\r\n"),
              "<quiz>\r\nQuest\xC3\xA3o\r\n\xE2\x82\xAC\r\n</quiz>\r\n");
}

}  // namespace
}  // namespace quizarno::cp1252
