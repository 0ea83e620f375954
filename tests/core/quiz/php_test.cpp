/*
 * Checks that numbers, loose comparison, trimming and Base64 give the results PHP gives. The
 * comparison rests on the number rules: two strings are compared as numbers if both are wholly
 * numeric, and otherwise as text.
 */
#include "quiz/php.h"

#include <gtest/gtest.h>

namespace quizarno::quiz::php {
namespace {

using Forma = Numero::Forma;

TEST(Php, NumericStringsReadAsPhp8Does) {
    struct Caso {
        const char* texto;
        Forma forma;
        double valor;
    };
    // Blanks may stand on both sides of a number. A text that merely begins with one keeps that
    // part's value: "1e" is 1 because the exponent has no digits, and "0x1A" is 0 because reading
    // stops at the "x".
    const Caso casos[] = {
        {"100", Forma::Numerico, 100},      {" 100", Forma::Numerico, 100},
        {"100 ", Forma::Numerico, 100},     {"1e2", Forma::Numerico, 100},
        {".5", Forma::Numerico, 0.5},       {"5.", Forma::Numerico, 5},
        {"+.5", Forma::Numerico, 0.5},      {"-33.33333", Forma::Numerico, -33.33333},
        {"\v1\f", Forma::Numerico, 1},      {"100%", Forma::InicioNumerico, 100},
        {"0x1A", Forma::InicioNumerico, 0}, {"1e", Forma::InicioNumerico, 1},
        {" 1 x", Forma::InicioNumerico, 1}, {"", Forma::NaoNumerico, 0},
        {" ", Forma::NaoNumerico, 0},       {"-", Forma::NaoNumerico, 0},
        {"abc", Forma::NaoNumerico, 0},     {".", Forma::NaoNumerico, 0},
        {"inf", Forma::NaoNumerico, 0},
    };
    for (const Caso& c : casos) {
        const Numero n = LerNumero(c.texto);
        EXPECT_EQ(n.forma, c.forma) << '"' << c.texto << '"';
        EXPECT_DOUBLE_EQ(n.valor, c.valor) << '"' << c.texto << '"';
    }
}

// "1.0" and "1" are equal as numbers, but "/1" and "/1.0" are not numeric and differ as text.
TEST(Php, LooseEqualityComparesNumericStringsAsNumbers) {
    EXPECT_TRUE(IguaisSemTipo("1.0", "1"));
    EXPECT_TRUE(IguaisSemTipo(" 1", "1e0"));
    EXPECT_FALSE(IguaisSemTipo("/1", "/1.0"));
    EXPECT_FALSE(IguaisSemTipo("abc", "ABC"));
    EXPECT_TRUE(IguaisSemTipo("/a.png", "/a.png"));
}

TEST(Php, TrimRemovesPhpsDefaultSet) {
    // The length, 6 blanks + 3 + 1 = 10, carries the view past the zero byte. The literal is split
    // because "a" and "b" are hex digits and would be read as part of \x0B.
    EXPECT_EQ(Apara(std::string_view(" \t\n\r\0\x0B"
                                     "a b\x0B",
                                     10)),
              "a b");
    EXPECT_EQ(Apara("\xC2\xA0x"), "\xC2\xA0x");  // a no-break space is not trimmed
    const std::string_view brancos = "   ";
    EXPECT_EQ(Apara(brancos), "");
    EXPECT_EQ(Apara(brancos).data(), brancos.data() + 3);  // the empty view stays within its text
}

// Every four letters give three bytes, and a rest of two gives one more. A rest of a single letter
// holds just 6 bits, too few for a byte, so "Q" decodes to nothing.
TEST(Php, Base64LenientSkipsWhatIsNotInTheAlphabet) {
    EXPECT_EQ(Base64Decodifica("QUJD"), "ABC");
    EXPECT_EQ(Base64Decodifica("Q U\r\nJ@D"), "ABC");
    EXPECT_EQ(Base64Decodifica("QQ==QUJD"), "A\x04\x14$");  // "=" is skipped: "QQQUJD" is decoded
    EXPECT_EQ(Base64Decodifica("QQ"), "A");
    EXPECT_EQ(Base64Decodifica("Q"), "");
    EXPECT_EQ(Base64Decodifica(""), "");
}

// Line breaks are still skipped, but other foreign characters are refused. Padding may be left
// out, yet if present it must complete the group of four: "QQ==" passes, "QQ=" and "QQ===" do not,
// and nothing may follow it.
TEST(Php, Base64StrictRefusesWhatPhpRefuses) {
    EXPECT_EQ(Base64DecodificaEstrito("QUJD"), "ABC");
    EXPECT_EQ(Base64DecodificaEstrito("QU\r\nJD"), "ABC");
    EXPECT_EQ(Base64DecodificaEstrito("QQ=="), "A");
    EXPECT_EQ(Base64DecodificaEstrito("QQ"), "A");  // no padding is accepted
    EXPECT_FALSE(Base64DecodificaEstrito("QU@JD"));
    EXPECT_FALSE(Base64DecodificaEstrito("QQ==QQ"));
    EXPECT_FALSE(Base64DecodificaEstrito("Q"));
    EXPECT_FALSE(Base64DecodificaEstrito("QQ="));
    EXPECT_FALSE(Base64DecodificaEstrito("QQ==="));
}

}  // namespace
}  // namespace quizarno::quiz::php
