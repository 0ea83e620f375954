#include "import/rtf.h"

#include <gtest/gtest.h>

namespace quizarno::import {
namespace {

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

TEST(EhRtf, RecognisesTheRtfHeader) {
    EXPECT_TRUE(EhRtf("{\\rtf1\\ansi x}"));
    EXPECT_TRUE(EhRtf("\r\n {\\rtf1}"));
    EXPECT_FALSE(EhRtf("01 - {\\rtf1}"));
    EXPECT_FALSE(EhRtf(""));
}

}  // namespace
}  // namespace quizarno::import
