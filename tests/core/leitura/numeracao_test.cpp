/*
 * Checks the text that a number gets in each format through one table, run row by row through
 * Numero. The letter rule passed with each row matters for letters from 28 on, where the repeated
 * and the sequential forms part; both write 27 as "aa".
 */
#include "leitura/numeracao.h"

#include <gtest/gtest.h>

namespace quizarno::leitura {
namespace {

TEST(Numero, WritesEachFormatAsAWordProcessorShowsIt) {
    struct Caso {
        FormatoNumero formato;
        long long n;
        Letras letras;
        const char* esperado;
    };
    // Repeated letters: 28 is letter (28-1)%26 = 1, "b", written (28-1)/26+1 = 2 times, so "bb",
    // and 53 gives "aaa". In sequence the letters count in base 26 with no zero digit: 53 = 2*26+1
    // is "ba" and 703 = 26*26+26+1 is "aaa". Letters and Roman numerals have no form for 0 and
    // fall back to "0".
    const Caso casos[] = {
        {FormatoNumero::Decimal, 1, Letras::Repetidas, "1"},
        {FormatoNumero::Decimal, 0, Letras::Repetidas, "0"},
        {FormatoNumero::Decimal, 2024, Letras::Repetidas, "2024"},
        {FormatoNumero::DecimalZero, 7, Letras::Repetidas, "07"},
        {FormatoNumero::DecimalZero, 12, Letras::Repetidas, "12"},
        {FormatoNumero::LetraMinuscula, 1, Letras::Repetidas, "a"},
        {FormatoNumero::LetraMinuscula, 26, Letras::Repetidas, "z"},
        {FormatoNumero::LetraMinuscula, 27, Letras::Repetidas, "aa"},
        {FormatoNumero::LetraMinuscula, 28, Letras::Repetidas, "bb"},
        {FormatoNumero::LetraMinuscula, 53, Letras::Repetidas, "aaa"},
        {FormatoNumero::LetraMinuscula, 27, Letras::EmSequencia, "aa"},
        {FormatoNumero::LetraMinuscula, 28, Letras::EmSequencia, "ab"},
        {FormatoNumero::LetraMinuscula, 52, Letras::EmSequencia, "az"},
        {FormatoNumero::LetraMinuscula, 53, Letras::EmSequencia, "ba"},
        {FormatoNumero::LetraMinuscula, 703, Letras::EmSequencia, "aaa"},
        {FormatoNumero::LetraMaiuscula, 3, Letras::Repetidas, "C"},
        {FormatoNumero::LetraMaiuscula, 0, Letras::Repetidas, "0"},  // no letter for 0
        {FormatoNumero::RomanoMinusculo, 4, Letras::Repetidas, "iv"},
        {FormatoNumero::RomanoMinusculo, 1994, Letras::Repetidas, "mcmxciv"},
        {FormatoNumero::RomanoMaiusculo, 49, Letras::Repetidas, "XLIX"},
        {FormatoNumero::RomanoMaiusculo, 0, Letras::Repetidas, "0"},
        {FormatoNumero::Nenhum, 5, Letras::Repetidas, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Numero(c.formato, c.n, c.letras), c.esperado)
            << "formato " << static_cast<int>(c.formato) << ", n " << c.n;
}

}  // namespace
}  // namespace quizarno::leitura
