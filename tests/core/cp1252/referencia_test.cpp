#include "cp1252/referencia.h"

#include <gtest/gtest.h>

#include "cp1252/conversao.h"

namespace quizarno::cp1252 {
namespace {

TEST(LerReferencia, ReadsOnlyTheFormTheDecodersWrite) {
    struct Caso {
        const char* texto;
        std::size_t pos;
        char32_t codigo;  // 0: not a reference
    };
    const Caso casos[] = {
        {"&#916;", 0, 916},      {"x &#128512; y", 2, 128512},  // beyond the BMP
        {"&#65533;", 0, 0xFFFD},                                // what an unpaired surrogate becomes
        {"&#128;", 0, 0x80},                                    // U+0080: byte 0x80 is the euro sign
        {"&#0916;", 0, 0},                                      // leading zero: typed, not decoded
        {"&#x394;", 0, 0},                                      // hexadecimal
        {"&#233;", 0, 0},                                       // é has a byte of its own
        {"&#8364;", 0, 0},                                      // so has the euro sign (0x80)
        {"&#129;", 0, 0},                                       // 0x81 is a byte of the code page too
        {"&#55296;", 0, 0},                                     // a surrogate is no character
        {"&#65534;", 0, 0},                                     // nor is U+FFFE
        {"&#1114112;", 0, 0},                                   // past U+10FFFF
        {"&#12345678;", 0, 0},                                  // too many digits
        {"&#916", 0, 0},                                        // no ";"
        {"&#;", 0, 0},           {"&916;", 0, 0},
        {"&#916;", 1, 0},  // not at the "&"
    };
    for (const Caso& c : casos) {
        const auto r = LerReferencia(c.texto, c.pos);
        if (c.codigo == 0) {
            EXPECT_FALSE(r) << c.texto;
            continue;
        }
        ASSERT_TRUE(r) << c.texto;
        EXPECT_EQ(r->codigo, c.codigo) << c.texto;
        EXPECT_EQ(r->tamanho, std::string_view(c.texto + c.pos).find(';') + 1) << c.texto;
    }
}

// Every reference a decoder writes reads back as its character, unless XML forbids the character.
TEST(LerReferencia, EveryReferenceTheDecodersWriteReadsBack) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        Texto t;
        AcrescentaCodigo(t, c);
        const auto r = LerReferencia(t, 0);
        const bool proibido = (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF;
        if (t.size() == 1 || proibido) {
            ASSERT_FALSE(r) << static_cast<std::uint32_t>(c);
        } else {
            ASSERT_TRUE(r) << static_cast<std::uint32_t>(c);
            ASSERT_EQ(r->codigo, c);
            ASSERT_EQ(r->tamanho, t.size());
        }
    }
}

}  // namespace
}  // namespace quizarno::cp1252
