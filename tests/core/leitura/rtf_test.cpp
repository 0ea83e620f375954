#include "leitura/rtf.h"

#include <gtest/gtest.h>

#include <string>

namespace quizarno::leitura {
namespace {

using namespace std::string_literals;

TEST(RtfParaTexto, GivesTheDisplayedTextOneLinePerParagraph) {
    const std::pair<const char*, const char*> casos[] = {
        {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red0;}\pard Um\par Dois\line tr\'eas\par})",
         "Um\r\nDois\r\ntr\xEAs\r\n"},
        {"{\\rtf1 a\r\nb\\par}", "ab\r\n"},  // line breaks of the source are not text
        {R"({\rtf1\uc1 Quest\u227\'e3o \u8220?x\u8221?})", "Quest\xE3o \x93x\x94"},
        {R"({\rtf1\uc2 a\u8364\'80\'80b})",
         "a\x80"
         "b"},  // the \uc count of fallbacks skipped
        {R"({\rtf1 x{\*\generator Riched20;}{\stylesheet{\s0 Normal;}}{\info{\title T}}y})", "xy"},
        {R"({\rtf1{\header cabe\'e7a\par}{\footer p\par}{\pict\pngblip 89504e}corpo})", "corpo"},
        {R"({\rtf1 a\tab b\~c\_d\-e \{\}\\})",
         "a\tb\xA0"
         "c-de {}\\"},
        {R"({\rtf1 \u-10179?\u-8704?})", "&#128512;"},  // a surrogate pair outside Windows-1252
        {R"({\rtf1 \u1046?})", "&#1046;"},
        // A surrogate left unpaired is the replacement character, as in the text decoder.
        {R"({\rtf1 a\u-9216?b})", "a&#65533;b"},                         // a low half alone
        {R"({\rtf1 a\u-10179?b})", "a&#65533;b"},                        // a high half followed by text
        {R"({\rtf1 \u-10179?\u-10179?\u-8704?})", "&#65533;&#128512;"},  // two highs, then a low
        {R"({\rtf1 \u-10179?})", "&#65533;"},                            // a high half at the end
        {R"({\rtf1 \u-10179?\u1046?})", "&#65533;&#1046;"},
        {R"({\rtf1 corte {\b sem fim)", "corte sem fim"},
        {R"({\rtf1 \ldblquote x\rdblquote\emdash})", "\x93x\x94\x97"},
    };
    for (const auto& [rtf, texto] : casos)
        EXPECT_EQ(RtfParaTexto(rtf), texto) << rtf;
}

TEST(RtfParaTexto, SkipsTheBytesOfBinaryData) {
    const std::pair<std::string, std::string> casos[] = {
        {"{\\rtf1 a{\\pict\\bin5 }{\\par}b}", "ab"},  // braces and words inside the data are not RTF
        {"{\\rtf1 a\\bin4 x\\ub c}", "a c"},
        {"{\\rtf1 a\\bin4 \0\x01\r\nb}"s, "ab"},
        {"{\\rtf1 a\\bin99 xyz", "a"},                 // data cut short: the file ends in it
        {"{\\rtf1 a\\bin b}", "ab"},                   // no count: no data
        {"{\\rtf1\\uc1 \\u8220\\bin2 ..x}", "\x93x"},  // the data stands for the fallback character
    };
    for (const auto& [rtf, texto] : casos)
        EXPECT_EQ(RtfParaTexto(rtf), texto) << rtf;
}

// Nesting within the kept depth is read as ever; past it, the text is still read and what the deep
// groups would change is not done, so the level where they started reads on as before.
TEST(RtfParaTexto, ReadsDeeplyNestedGroups) {
    const auto aninhado = [](int n, std::string_view dentro) {
        return std::string(static_cast<std::size_t>(n), '{') + std::string(dentro) +
               std::string(static_cast<std::size_t>(n), '}');
    };
    EXPECT_EQ(RtfParaTexto("{\\rtf1 a" + aninhado(200, "b{\\*\\x oculto}c") + "d}"), "abcd");
    EXPECT_EQ(RtfParaTexto("{\\rtf1 a" + aninhado(100'000, "b") + "c\\par}"), "abc\r\n");
    EXPECT_EQ(RtfParaTexto("{\\rtf1 a" + aninhado(1000, "{\\*\\x y}{\\fonttbl z}\\uc3 ") + "\\u8220?b}"),
              "ayz\x93"
              "b");
    EXPECT_EQ(RtfParaTexto("{\\rtf1 a" + std::string(1000, '{') + "b"), "ab");  // never closed
}

std::string Hex(std::string_view bytes) {
    static const char* d = "0123456789abcdef";
    std::string r;
    for (const char c : bytes) {
        r += d[static_cast<unsigned char>(c) >> 4];
        r += d[static_cast<unsigned char>(c) & 15];
    }
    return r;
}

const std::string kPng = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x18\0\0\0\x10", 24);

TEST(LerRtf, PicturesBecomeMarksWhereTheirGroupsStood) {
    // As LibreOffice writes an inline picture: the PNG in {\*\shppict}, a WMF twin in {\nonshppict}.
    const std::string rtf =
        "{\\rtf1 Linha um\\par Figura {\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn wzName}{\\sv x}}}"
        "\\picscalex200\\picscaley200\\picw24\\pich16\\picwgoal360\\pichgoal240\\pngblip\r\n" +
        Hex(kPng).insert(10, "\r\n") + "}}{\\nonshppict{\\pict\\wmetafile8 0100090000}} fim\\par}";
    const RtfLido r = LerRtf(rtf);
    EXPECT_EQ(r.texto,
              "Linha um\r\nFigura \x81"
              "0\x81 fim\r\n");
    ASSERT_EQ(r.imagens.size(), 1u);
    EXPECT_EQ(r.imagens[0].bytes, kPng);
    EXPECT_EQ(r.imagens[0].tipo, "png");
    EXPECT_EQ(r.imagens[0].largura, 48);  // 360 twips at 200 %
    EXPECT_EQ(r.imagens[0].altura, 32);
    EXPECT_EQ(r.imagens[0].linha, 2u);
    EXPECT_TRUE(r.achados.empty());
    // Without pictures asked for, the text is RtfParaTexto's: no mark.
    EXPECT_EQ(RtfParaTexto(rtf), "Linha um\r\nFigura  fim\r\n");
}

TEST(LerRtf, APictureMoodleCannotShowIsAFindingAtItsLine) {
    const RtfLido r = LerRtf(
        "{\\rtf1 a\\par\\par b{\\pict\\wmetafile8\\picw10\\pich10 0100090000030000}c"
        "{\\header {\\pict\\pngblip 89504e47}}"
        "{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\jpegblip\\bin3 \xFF\xD8\xFF}}}}"
        "{\\shprslt{\\pict\\wmetafile8 01000900}}}}");
    EXPECT_EQ(r.texto,
              "a\r\n\r\nb\x81"
              "0\x81"
              "c\x81"
              "1\x81");
    ASSERT_EQ(r.imagens.size(), 2u);
    EXPECT_EQ(r.imagens[0].tipo, "wmf");
    EXPECT_TRUE(r.imagens[0].bytes.empty());
    EXPECT_EQ(r.imagens[1].tipo, "jpeg");  // the floating picture's own, not its WMF rendering
    EXPECT_EQ(r.imagens[1].bytes, "\xFF\xD8\xFF");
    ASSERT_EQ(r.achados.size(), 1u);
    EXPECT_EQ(r.achados[0].linha, 3u);
    EXPECT_NE(r.achados[0].mensagem.find("WMF"), std::string::npos);
}

// The rules of every reader: the same picture drawn again (a logo in each question) is one picture of
// the bank, and a picture past 64 MB is read through, not kept, and named in an error at its line.
TEST(LerRtf, PicturesFollowTheLimitsOfEveryReader) {
    const std::string logo = "{\\pict\\pngblip " + Hex(kPng) + "}";
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 3; ++i)
        rtf += "q" + std::to_string(i) + " " + logo + "\\par ";
    const std::size_t grande = (64u << 20) + 1;
    rtf += "enorme {\\pict\\pngblip\\bin" + std::to_string(grande) + " " + kPng +
           std::string(grande - kPng.size(), 'x') + "} fim\\par}";
    const RtfLido r = LerRtf(rtf);
    EXPECT_EQ(r.texto,
              "q0 \x81"
              "0\x81\r\nq1 \x81"
              "0\x81\r\nq2 \x81"
              "0\x81\r\nenorme \x81"
              "1\x81 fim\r\n");
    ASSERT_EQ(r.imagens.size(), 2u);
    EXPECT_EQ(r.imagens[0].bytes, kPng);
    EXPECT_EQ(r.imagens[0].linha, 1u);
    EXPECT_TRUE(r.imagens[1].bytes.empty());
    ASSERT_EQ(r.achados.size(), 1u);
    EXPECT_EQ(r.achados[0].linha, 4u);
    EXPECT_NE(r.achados[0].mensagem.find("grande demais"), std::string::npos);
}

TEST(LerRtf, TheFilesOwnByte81CannotPassForAMark) {
    const RtfLido r = LerRtf(
        "{\\rtf1 a\\'81"
        "0\\'81 b\x81{\\pict\\pngblip 89504e47}}");
    EXPECT_EQ(r.texto,
              "a0 b\x81"
              "0\x81");
    EXPECT_EQ(r.imagens.size(), 1u);
}

TEST(EhRtf, RecognisesTheRtfHeader) {
    EXPECT_TRUE(EhRtf("{\\rtf1\\ansi x}"));
    EXPECT_TRUE(EhRtf("\r\n {\\rtf1}"));
    EXPECT_FALSE(EhRtf("01 - {\\rtf1}"));
    EXPECT_FALSE(EhRtf(""));
}

}  // namespace
}  // namespace quizarno::leitura
