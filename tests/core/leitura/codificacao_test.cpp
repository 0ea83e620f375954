#include "leitura/codificacao.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "apoio.h"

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
        {"surrogate encoded in utf-8", "\xED\xA0\x80", Codificacao::Windows1252},
        {"past U+10FFFF", "\xF4\x90\x80\x80", Codificacao::Windows1252},
        // A pasted quotation mark in a UTF-8 bank: the UTF-8 sequences outnumber the stray bytes.
        {"utf-8 with a stray windows-1252 byte", "\xC3\xA9 \xC3\xA3 \x93x", Codificacao::Utf8},
        {"as many sequences as stray bytes", "\xC3\xA9 \xE9", Codificacao::Windows1252},
        // A Windows-1252 bank in which two accented letters happen to form a UTF-8 sequence.
        {"windows-1252 with one utf-8 look-alike", "\xC3\xA9 a\xE7\xE3o \xE9", Codificacao::Windows1252},
        {"utf-32 le bom", std::string("\xFF\xFE\0\0a\0\0\0", 8), Codificacao::Utf32LE},
        {"utf-32 be bom", std::string("\0\0\xFE\xFF\0\0\0a", 8), Codificacao::Utf32BE},
        {"utf-16 le without bom", std::string("Q\0u\0e\0s\0t\0\xE3\0o\0", 14), Codificacao::Utf16LE},
        {"utf-16 be without bom", std::string("\0Q\0u\0e\0s\0t\0\xE3\0o", 14), Codificacao::Utf16BE},
        {"nul bytes at odd and even offsets", std::string("a\0\0\0b\0\0\0", 8), Codificacao::Windows1252},
        {"odd length", std::string("a\0b\0c", 5), Codificacao::Windows1252},
        {"fewer than a quarter nul", std::string("abcdefg\0", 8), Codificacao::Windows1252},
        {"utf-16 le with an unpaired surrogate", std::string("a\0b\0\x41\xD8", 6), Codificacao::Windows1252},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Detecta(c.bytes), c.esperada) << c.nome;
}

// The count behind the choice, byte by byte: at each byte of 0x80 or more, a well-formed UTF-8 sequence
// (no overlong form, no surrogate, nothing past U+10FFFF) or one lone byte; UTF-8 when sequences win.
Codificacao DetectaByteAByte(std::string_view s) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(s[k])); };
    std::size_t sequencias = 0, avulsos = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned c = b(i);
        std::size_t n = 0;
        unsigned menor = 0x80, maior = 0xBF;
        if (c >= 0xC2 && c <= 0xDF)
            n = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            n = 3, menor = c == 0xE0 ? 0xA0 : 0x80, maior = c == 0xED ? 0x9F : 0xBF;
        else if (c >= 0xF0 && c <= 0xF4)
            n = 4, menor = c == 0xF0 ? 0x90 : 0x80, maior = c == 0xF4 ? 0x8F : 0xBF;
        bool valida = n > 0 && s.size() - i >= n;
        for (std::size_t k = 1; valida && k < n; ++k)
            valida = b(i + k) >= (k == 1 ? menor : 0x80) && b(i + k) <= (k == 1 ? maior : 0xBF);
        if (c < 0x80)
            ++i;
        else if (valida)
            ++sequencias, i += n;
        else
            ++avulsos, ++i;
    }
    return sequencias > avulsos ? Codificacao::Utf8 : Codificacao::Windows1252;
}

// Lone accents are counted sixteen bytes at a time: random banks of near as many sequences as lone bytes,
// where one miscount turns the choice, against the byte-by-byte count.
TEST(Detecta, AgreesWithTheByteByByteCountOnRandomBanks) {
    teste::TextosAleatorios textos(
        {"a", "abcdefghijklmn", " ", "\xE9", "\xE7\xE3", "\xC3\xA9", "\xC3\xA7\xC3\xA3", "\xE2\x82\xAC",
         "\xF0\x9F\x98\x80", "\xC3", "\xA9", "\xE0\x80\x80", "\xED\xA0\x80"},
        20261231);
    int utf8 = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string t = textos.Gerar(0, i % 10 == 0 ? 120 : 30);
        const Codificacao esperada = DetectaByteAByte(t);
        ASSERT_EQ(Detecta(t), esperada) << t;
        utf8 += esperada == Codificacao::Utf8 ? 1 : 0;
    }
    EXPECT_GT(utf8, 2000);  // both choices are met often, or the comparison proves little
    EXPECT_LT(utf8, 18000);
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

TEST(DeEntrada, Utf16WithoutBomAndUtf32DecodeToTheSameBytes) {
    const std::string esperado = "Quest\xE3o \x80";  // Questão €
    const std::pair<std::string, const char*> casos[] = {
        {std::string("Q\0u\0e\0s\0t\0\xE3\0o\0 \0\xAC\x20", 18), "utf-16 le"},
        {std::string("\0Q\0u\0e\0s\0t\0\xE3\0o\0 \x20\xAC", 18), "utf-16 be"},
        {std::string("\xFF\xFE\0\0Q\0\0\0u\0\0\0e\0\0\0s\0\0\0t\0\0\0\xE3\0\0\0o\0\0\0 \0\0\0\xAC\x20\0\0",
                     40),
         "utf-32 le"},
        {std::string("\0\0\xFE\xFF\0\0\0Q\0\0\0u\0\0\0e\0\0\0s\0\0\0t\0\0\0\xE3\0\0\0o\0\0\0 \0\0\x20\xAC",
                     40),
         "utf-32 be"},
    };
    for (const auto& [bytes, nome] : casos)
        EXPECT_EQ(DeEntrada(bytes), esperado) << nome;
    EXPECT_EQ(DeEntrada(std::string("\xFF\xFE\0\0\0\xF6\x01\0\0\0\x11\0x", 13)), "&#128512;&#65533;&#65533;")
        << "utf-32 le: U+1F600, a value past U+10FFFF, a last short unit";
}

// A UTF-8 bank with stray Windows-1252 bytes keeps every accent, reads each stray byte as its character
// and names each line that held one (lines end at CR LF, a lone LF or a lone CR, as the queue splits them).
TEST(Decodificar, StrayBytesOfAUtf8BankAreTheirCharactersAndEachLineIsNamed) {
    const TextoDecodificado d = Decodificar(
        "Quest\xC3\xA3o 1\r\n"
        "o \x93"
        "certo\x94 \xC3\xA9\r\n"
        "\xC3\xA7\xC3\xA3o\n"
        "fim\rsa\xED"
        "da \xE9 \xC3\xAA");
    EXPECT_EQ(d.texto,
              "Quest\xE3o 1\r\n"
              "o \x93"
              "certo\x94 \xE9\r\n"
              "\xE7\xE3o\n"
              "fim\rsa\xED"
              "da \xE9 \xEA");
    ASSERT_EQ(d.achados.size(), 2u);
    EXPECT_EQ(d.achados[0].linha, 2u);
    EXPECT_EQ(d.achados[1].linha, 5u);
    for (const comum::Achado& a : d.achados)
        EXPECT_EQ(a.gravidade, comum::Gravidade::Aviso);
    EXPECT_NE(d.achados[0].mensagem.find("\"\x93\""), std::string::npos) << d.achados[0].mensagem;
    EXPECT_TRUE(Decodificar("Quest\xC3\xA3o").achados.empty());
    EXPECT_TRUE(Decodificar("Quest\xE3o").achados.empty()) << "a Windows-1252 bank";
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
