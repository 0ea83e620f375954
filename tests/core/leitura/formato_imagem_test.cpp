/*
 * Checks how a picture's format and own size are read from its bytes, and how lengths in several
 * units become pixels. The format is found first and then passed on to the size reader, since each
 * header keeps its size in a different place. The same format decides whether the picture can be
 * embedded and which extension it gets. A size that cannot be told is the default Tamanho, and a
 * length that cannot be used is zero.
 */
#include "leitura/formato_imagem.h"

#include <gtest/gtest.h>

#include "leitura/medidas.h"

namespace quizarno::leitura {
namespace {

// Builds headers byte by byte, zeros included, which a plain literal would be cut at when turned
// into a string. The values are ints from 0 to 255, as those above 127 in braces would not fit a
// signed char.
std::string B(std::initializer_list<int> bytes) {
    std::string r;
    for (const int b : bytes)
        r += static_cast<char>(b);
    return r;
}

TEST(FormatoImagem, TellsTheTypeByTheBytesAndReadsTheSizeInTheHeader) {
    struct Caso {
        const char* o_que;
        std::string bytes;
        FormatoImagem formato;
        Tamanho tamanho;
    };
    // Byte order and field order differ by format. PNG is big-endian: 1, 44 is 256 + 44 = 300.
    // JPEG gives the height first, so 0, 50, 0, 80 is 80 by 50, and its 0xC4 segment must be
    // skipped although it is close to the frame markers. Lossless WebP packs each side less one
    // into 14 bits: 63, 192, 7 holds 63 and 31, so 64 by 32. The extended one also stores 99 for
    // 100.
    const Caso casos[] = {
        {"PNG",
         "\x89PNG\r\n\x1A\n" + B({0, 0, 0, 13}) + "IHDR" + B({0, 0, 1, 44, 0, 0, 0, 200}),
         FormatoImagem::Png,
         {300, 200}},
        {"PNG cut short", "\x89PNG\r\n\x1A\n", FormatoImagem::Png, {}},
        {"GIF", "GIF89a" + B({20, 0, 10, 0}), FormatoImagem::Gif, {20, 10}},
        {"JPEG: the size in the frame header after other segments",
         B({0xFF, 0xD8, 0xFF, 0xE0, 0, 4,  0, 0,  0xFF, 0xC4, 0,    2, 0xFF,
            0xC0, 0,    11,   8,    0, 50, 0, 80, 1,    1,    0x11, 0}),
         FormatoImagem::Jpeg,
         {80, 50}},
        {"progressive JPEG",
         B({0xFF, 0xD8, 0xFF, 0xC2, 0, 11, 8, 1, 0, 0, 2, 1, 1, 0x11, 0, 0}),
         FormatoImagem::Jpeg,
         {2, 256}},
        {"lossy WebP",
         "RIFF" + B({0, 0, 0, 0}) + "WEBPVP8 " + B({0, 0, 0, 0, 0, 0, 0, 0x9D, 0x01, 0x2A, 64, 0, 32, 0}),
         FormatoImagem::Webp,
         {64, 32}},
        {"lossless WebP",
         "RIFF" + B({0, 0, 0, 0}) + "WEBPVP8L" + B({0, 0, 0, 0, 0x2F, 63, 192, 7, 0}),
         FormatoImagem::Webp,
         {64, 32}},
        {"extended WebP",
         "RIFF" + B({0, 0, 0, 0}) + "WEBPVP8X" + B({0, 0, 0, 0, 0, 0, 0, 0, 99, 0, 0, 49, 0, 0}),
         FormatoImagem::Webp,
         {100, 50}},
        {"SVG with width and height",
         R"(<?xml version="1.0"?><svg xmlns="x" width="2in" height="48px"/>)",
         FormatoImagem::Svg,
         {192, 48}},
        {"SVG with a viewBox only",
         R"(<svg viewBox="0 0 120.4 30" xmlns="x"></svg>)",
         FormatoImagem::Svg,
         {120, 30}},
        {"SVG in percent", R"(<svg width="100%" height="50%"/>)", FormatoImagem::Svg, {}},
        {"placeable WMF", B({0xD7, 0xCD, 0xC6, 0x9A, 0, 0}), FormatoImagem::Wmf, {}},
        {"plain WMF", B({1, 0, 9, 0, 0, 3, 0, 0}), FormatoImagem::Wmf, {}},
        {"EMF", B({1, 0, 0, 0}) + std::string(36, '\0') + " EMF", FormatoImagem::Emf, {}},
        {"TIFF", B({'I', 'I', 42, 0, 8, 0}), FormatoImagem::Tiff, {}},
        {"TIFF, big-endian", B({'M', 'M', 0, 42}), FormatoImagem::Tiff, {}},
        {"BMP", "BM" + std::string(30, '\0'), FormatoImagem::Bmp, {}},
        {"text", "não é imagem", FormatoImagem::Desconhecido, {}},
        {"empty", "", FormatoImagem::Desconhecido, {}},
    };
    for (const Caso& c : casos) {
        const FormatoImagem f = FormatoPorConteudo(c.bytes);
        EXPECT_EQ(f, c.formato) << c.o_que;
        // The size is read with the format just found, not the expected one, so the two calls are
        // tested chained; a wrong format may therefore fail both lines.
        EXPECT_EQ(TamanhoProprio(c.bytes, f), c.tamanho) << c.o_que;
    }
}

TEST(FormatoImagem, OnlyWhatMoodleShowsIsEmbedded) {
    for (const FormatoImagem f : {FormatoImagem::Png, FormatoImagem::Jpeg, FormatoImagem::Gif,
                                  FormatoImagem::Svg, FormatoImagem::Webp})
        EXPECT_TRUE(Incorporavel(f)) << NomeDoFormato(f);
    // An unknown format falls on this side, so bytes that were not recognised are not embedded.
    for (const FormatoImagem f : {FormatoImagem::Wmf, FormatoImagem::Emf, FormatoImagem::Tiff,
                                  FormatoImagem::Bmp, FormatoImagem::Desconhecido})
        EXPECT_FALSE(Incorporavel(f)) << NomeDoFormato(f);
    // The extension is the short ".jpg", and an unknown format still gets one.
    EXPECT_EQ(Extensao(FormatoImagem::Jpeg), ".jpg");
    EXPECT_EQ(Extensao(FormatoImagem::Desconhecido), ".bin");
}

TEST(Medidas, LengthsBecomePixelsAt96PerInch) {
    // Without a unit the number is in pixels, and blanks around it are ignored. A pica is a sixth
    // of an inch, so 6pc is 96. Negative lengths, the relative "em", and text with no number give
    // 0.
    const std::pair<const char*, int> casos[] = {
        {"1in", 96},     {"2.54cm", 96}, {"25.4mm", 96}, {"72pt", 96}, {"6pc", 96}, {"48px", 48}, {"48", 48},
        {" 0.5in ", 48}, {"1.27cm", 48}, {"0", 0},       {"-3cm", 0},  {"3em", 0},  {"", 0},      {"cm", 0},
    };
    for (const auto& [texto, px] : casos)
        EXPECT_EQ(PixelsDeComprimento(texto), px) << texto;
    // 914400 EMU make an inch, so a pixel is 9525 of them and 476250 is 50.
    EXPECT_EQ(PixelsDeEmu(914400), 96);
    EXPECT_EQ(PixelsDeEmu(476250), 50);
    EXPECT_EQ(PixelsDeEmu(-1), 0);
    // 36pt is half an inch, 48 pixels, and 0.25in is 24. The blank before "width" and the other
    // properties do not matter, and a style with neither measure gives the empty size.
    EXPECT_EQ(TamanhoDeEstiloVml("position:absolute; width:36pt;height:0.25in;z-index:1"), (Tamanho{48, 24}));
    EXPECT_EQ(TamanhoDeEstiloVml("mso-fit-shape-to-text:t"), Tamanho{});
}

}  // namespace
}  // namespace quizarno::leitura
