/*
 * Checks the conversion of integers to Roman numerals and the list that holds them by value.
 */
#include "text/romanos.h"

#include <gtest/gtest.h>

namespace quizarno::text {
namespace {

TEST(NumeroRomano, UsesSubtractiveNotation) {
    // Zero has no numeral and gives an empty string. 190 is the last value the list holds: C for
    // 100, then XC for 90.
    const std::pair<int, const char*> casos[] = {{0, ""},      {1, "I"},           {4, "IV"},    {9, "IX"},
                                                 {14, "XIV"},  {40, "XL"},         {49, "XLIX"}, {90, "XC"},
                                                 {99, "XCIX"}, {188, "CLXXXVIII"}, {190, "CXC"}};
    for (const auto& [n, numeral] : casos)
        EXPECT_EQ(NumeroRomano(n), numeral) << n;
}

TEST(PreencherRomanos, FillsEntriesOneTo190) {
    ListaRomanos r;
    // A new list holds empty strings until PreencherRomanos fills it.
    EXPECT_EQ(r.Em(4), "");
    PreencherRomanos(r);
    EXPECT_EQ(r.Em(1), "I");
    EXPECT_EQ(r.Em(4), "IV");
    EXPECT_EQ(r.Em(49), "XLIX");
    EXPECT_EQ(r.Em(190), "CXC");
    EXPECT_EQ(r, RomanosPreenchidos());
}

}  // namespace
}  // namespace quizarno::text
