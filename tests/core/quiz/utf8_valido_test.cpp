/*
 * Checks that PrimeiroByteForaDeUtf8 gives npos for valid text and otherwise the offset where the
 * first bad sequence starts.
 */
#include "quiz/utf8_valido.h"

#include <gtest/gtest.h>

namespace quizarno::quiz {
namespace {

TEST(Utf8, FirstByteOutsideUtf8IsFoundWhereItIs) {
    EXPECT_EQ(PrimeiroByteForaDeUtf8("abc"), std::string_view::npos);
    EXPECT_EQ(PrimeiroByteForaDeUtf8("ação"), std::string_view::npos);
    // 0xE7 opens a three-byte sequence that the end of the text cuts off.
    EXPECT_EQ(PrimeiroByteForaDeUtf8("a\xE7"), 1u);
    EXPECT_EQ(PrimeiroByteForaDeUtf8("\xC0\xAF"), 0u);          // overlong
    EXPECT_EQ(PrimeiroByteForaDeUtf8("x\xED\xA0\x80"), 1u);     // surrogate
    EXPECT_EQ(PrimeiroByteForaDeUtf8("\xF4\x90\x80\x80"), 0u);  // past U+10FFFF
    EXPECT_EQ(PrimeiroByteForaDeUtf8("\xE2\x82"), 0u);          // cut short
}

}  // namespace
}  // namespace quizarno::quiz
