#include "cp1252/saida.h"

#include <gtest/gtest.h>

#include <random>

#include "cp1252/conversao.h"

namespace quizarno::cp1252 {
namespace {

struct CasoReferencia {
    const char* interno;  // Windows-1252
    const char* utf8;     // as the quiz is written
};

TEST(ConversorSaida, ReferenceToACharacterTheCodePageLacksIsWrittenAsThatCharacter) {
    const CasoReferencia casos[] = {
        {"&#916;", "\xCE\x94"},               // Δ
        {"x&#960;y", "x\xCF\x80y"},           // π
        {"a &#8804; b", "a \xE2\x89\xA4 b"},  // ≤
        {"&#128512;", "\xF0\x9F\x98\x80"},    // an emoji
        {"&#1114111;", "\xF4\x8F\xBF\xBF"},   // the last code point
        {"&#65533;", "\xEF\xBF\xBD"},         // the replacement character
        {"Quest\xE3o &#916;&#960;", "Quest\xC3\xA3o \xCE\x94\xCF\x80"},
        // Any other reference stays as typed.
        {"&#233;", "&#233;"},          // é has a byte of its own: typed by the author as a reference
        {"&#8220;", "&#8220;"},        // “ is byte 0x93
        {"&#x394;", "&#x394;"},        // hexadecimal
        {"&#0916;", "&#0916;"},        // a leading zero
        {"&#916", "&#916"},            // no ";"
        {"&#55296;", "&#55296;"},      // a surrogate
        {"&#65534;", "&#65534;"},      // U+FFFE
        {"&#65535;", "&#65535;"},      // U+FFFF
        {"&#1114112;", "&#1114112;"},  // beyond Unicode
        {"&#133;", "\xC2\x85"},        // U+0085, which has no byte (0x85 is "…")
        {"&#99999999;", "&#99999999;"},
        {"&amp;#916;", "&amp;#916;"},
        {"&&#916;", "&\xCE\x94"},
        {"&#;", "&#;"},
        {"&", "&"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(QuizParaSaida(c.interno), c.utf8) << c.interno;
        ConversorSaida utf8(FormaSaida::Utf8);
        EXPECT_EQ(utf8.Converter(c.interno), c.utf8) << c.interno;
    }
}

TEST(ConversorSaida, EachFormTreatsLineEndsItsOwnWay) {
    const std::string texto = "a\r\nb\nc\rd\r\n\r\xE3&#916;";
    EXPECT_EQ(ConversorSaida(FormaSaida::Quiz).Converter(texto), "a\r\nb\r\nc\r\nd\r\n\r\n\xC3\xA3\xCE\x94");
    EXPECT_EQ(ConversorSaida(FormaSaida::Utf8).Converter(texto), "a\r\nb\nc\rd\r\n\r\xC3\xA3\xCE\x94");
    EXPECT_EQ(ConversorSaida(FormaSaida::Cp1252).Converter(texto), texto);
}

TEST(ConversorSaida, CrEndingOnePieceAndLfStartingTheNextAreOneLineEnd) {
    ConversorSaida c(FormaSaida::Quiz);
    c.Acrescentar("a\r");
    c.Acrescentar("\nb\r");
    c.Acrescentar("c\n");
    EXPECT_EQ(c.Convertido(), "a\r\nb\r\nc\r\n");
    c.Esvaziar();
    c.Acrescentar("d");
    EXPECT_EQ(c.Convertido(), "d");
}

// Any text, whole or cut into pieces anywhere but inside a reference, comes out as the byte-for-byte
// conversion of the whole with its line ends made CR LF, and its references written as characters.
TEST(ConversorSaida, PiecesGiveWhatTheWholeTextGives) {
    const std::string pecas[] = {"a",    " ",    "\r",     "\n",     "\r\n",    "\xE3", "\x80",
                                 "\x81", "\x9D", "&#916;", "&#233;", "&",       "#",    ";",
                                 "\xFF", "]]>",  "<br>",   "\t",     "12345678"};
    std::mt19937 g(11);
    std::uniform_int_distribution<std::size_t> d(0, std::size(pecas) - 1);
    std::uniform_int_distribution<int> n(0, 40);
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::string> partes(1);
        std::string inteiro, esperado;
        for (int k = n(g); k > 0; --k) {
            const std::string& p = pecas[d(g)];
            inteiro += p;
            if (g() % 4 == 0)
                partes.emplace_back();
            partes.back() += p;
        }
        esperado = ParaUtf8(NormalizaCrLf(inteiro));
        for (std::size_t p = 0; (p = esperado.find("&#916;", p)) != std::string::npos;)
            esperado.replace(p, 6, "\xCE\x94");
        ConversorSaida c(FormaSaida::Quiz);
        for (const std::string& p : partes)
            c.Acrescentar(p);
        ASSERT_EQ(c.Convertido(), esperado) << inteiro;
        ASSERT_EQ(QuizParaSaida(inteiro), esperado) << inteiro;
    }
}

}  // namespace
}  // namespace quizarno::cp1252
