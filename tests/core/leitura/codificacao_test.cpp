#include "leitura/codificacao.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quizarno::leitura {
namespace {

struct CasoDeteccao {
    const char* nome;
    std::string bytes;
    Codificacao esperada;
};

TEST(Detecta, ChoosesTheEncodingOfAFile) {
    const CasoDeteccao casos[] = {
        {"ascii only", "abc\r\n", Codificacao::Windows1252},
        {"utf-8 with a multibyte character", "Quest\xC3\xA3o", Codificacao::Utf8},
        {"utf-8 bom on ascii",
         "\xEF\xBB\xBF"
         "abc",
         Codificacao::Utf8},
        {"windows-1252 accent", "Quest\xE3o", Codificacao::Windows1252},
        {"ill-formed utf-8 after a good sequence", "\xC3\xA3 \xE3o", Codificacao::Windows1252},
        {"truncated sequence at the end", "ab\xC3", Codificacao::Windows1252},
        {"utf-16 le bom",
         "\xFF\xFE"
         "a\0",
         Codificacao::Utf16LE},
        {"utf-16 be bom", "\xFE\xFF\0a", Codificacao::Utf16BE},
        {"overlong encoding", "\xC0\xAF", Codificacao::Windows1252},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Detecta(c.bytes), c.esperada) << c.nome;
}

TEST(DeEntrada, DecodesEachEncodingToTheSameBytes) {
    const std::string esperado =
        "Quest\xE3o \x93"
        "a\x94 \x80";  // Questão “a” €
    EXPECT_EQ(DeEntrada("Quest\xC3\xA3o \xE2\x80\x9C"
                        "a\xE2\x80\x9D \xE2\x82\xAC"),
              esperado);
    EXPECT_EQ(DeEntrada("\xEF\xBB\xBFQuest\xC3\xA3o \xE2\x80\x9C"
                        "a\xE2\x80\x9D \xE2\x82\xAC"),
              esperado);
    EXPECT_EQ(DeEntrada(esperado), esperado);
    static constexpr char kLe[] =
        "\xFF\xFEQ\0u\0e\0s\0t\0\xE3\0o\0 \0\x1C\x20"
        "a\0\x1D\x20 \0\xAC\x20";
    const std::string le(kLe, sizeof kLe - 1);
    EXPECT_EQ(DeEntrada(le), esperado);
    static constexpr char kBe[] = "\xFE\xFF\0Q\0u\0e\0s\0t\0\xE3\0o\0 \x20\x1C\0a\x20\x1D\0 \x20\xAC";
    const std::string be(kBe, sizeof kBe - 1);
    EXPECT_EQ(DeEntrada(be), esperado);
}

TEST(DeEntrada, CharacterOutsideTheCodePageBecomesADecimalReference) {
    EXPECT_EQ(DeEntrada("\xCE\xB1 \xE2\x89\xA4 \xF0\x9F\x98\x80"), "&#945; &#8804; &#128512;");
}

// A pair of surrogates is one character; an unpaired one, or a last odd byte, has no character and the
// replacement character stands for it.
TEST(DeEntrada, Utf16PairsSurrogatesAndReplacesWhatHasNoCharacter) {
    const std::pair<std::string_view, std::string_view> casos[] = {
        {std::string_view("\xFF\xFE\x3D\xD8\x00\xDEx\0", 8), "&#128512;x"},  // LE, U+1F600
        {std::string_view("\xFE\xFF\xD8\x3D\xDE\x00\0x", 8), "&#128512;x"},  // BE
        {std::string_view("\xFF\xFE\x00\xD8x\0", 6), "&#65533;x"},           // lead, then no trail
        {std::string_view("\xFF\xFE\x00\xDCx\0", 6), "&#65533;x"},           // trail alone
        {std::string_view("\xFF\xFEx\0\x00\xD8", 6), "x&#65533;"},           // lead at the end
        {std::string_view("\xFF\xFEx\0y", 5), "x&#65533;"},                  // odd byte count
    };
    for (const auto& [bytes, esperado] : casos)
        EXPECT_EQ(DeEntrada(bytes), esperado) << esperado;
}

}  // namespace
}  // namespace quizarno::leitura
