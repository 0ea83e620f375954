#include "format/preenchimento.h"

#include <gtest/gtest.h>

#include "apoio.h"
#include "format/modelo.h"

namespace quizarno::format {
namespace {

using cp1252::SubstituidoTodos;
using teste::W;

// The four replace-all steps over the whole template, as the format defines them.
Texto PreenchimentoLiteral(std::string_view rotulo, std::string_view texto, std::string_view feedback,
                           std::string_view alternativas) {
    Texto r(ModeloQuestao);
    r = SubstituidoTodos(r, "#numero", rotulo);
    r = SubstituidoTodos(r, "#texto", texto);
    r = SubstituidoTodos(r, "#feedback", feedback);
    return SubstituidoTodos(r, "#alternativas", alternativas);
}

TEST(PreencherAlternativa, ReplacesTextThenFraction) {
    EXPECT_EQ(
        PreencherAlternativa("100", "Lei #answer"),
        "<answer fraction=\"100\" format=\"html\"><text><![CDATA[<p>Lei 100<br></p>]]></text></answer>");
    EXPECT_EQ(JuntarAlternativas({"a", "b"}), "a\r\nb\r\n");
}

TEST(PreencherQuestao, FillsTheTemplateByteForByte) {
    const Texto alternativas =
        JuntarAlternativas({PreencherAlternativa("0", "um"), PreencherAlternativa("100", "dois"),
                            PreencherAlternativa("0", "tres"), PreencherAlternativa("0", "quatro")});
    const Texto bloco = PreencherQuestao(W("7 - Física"), "Quanto?", "", alternativas);
    const std::string esperado =
        W("  <question type='multichoice'>\r\n"
          "    <name>\r\n"
          "      <text>Questão 7 - Física </text>\r\n"
          "    </name>\r\n"
          "    <questiontext format='html'>\r\n"
          "      <text><![CDATA[<p>Quanto?<br></p>\t  \r\n"
          "\t  ]]></text>\r\n"
          "    </questiontext>\r\n"
          "    <generalfeedback format='html'>\r\n"
          "      <text><![CDATA[<p>Questão 7 - Física <br></p><p><br></p><p></p>]]></text>\r\n"
          "    </generalfeedback>\r\n"
          "    <defaultgrade>1.0000000</defaultgrade>\r\n"
          "    <penalty>0.3333333</penalty>\r\n"
          "    <hidden>0</hidden>\r\n"
          "    <single>true</single>\r\n"
          "    <shuffleanswers>true</shuffleanswers>\r\n"
          "    <answernumbering>ABCD</answernumbering>\r\n"
          "    <correctfeedback format='html'>\r\n"
          "      <text>Sua resposta está correta.</text>\r\n"
          "    </correctfeedback>\r\n"
          "    <partiallycorrectfeedback format='html'>\r\n"
          "      <text>Sua resposta está parcialmente correta.</text>\r\n"
          "    </partiallycorrectfeedback>\r\n"
          "    <incorrectfeedback format='html'>\r\n"
          "      <text>Sua resposta está incorreta.</text>\r\n"
          "    </incorrectfeedback>\r\n"
          "    <shownumcorrect/>\r\n"
          "    <answer fraction=\"0\" format=\"html\"><text><![CDATA[<p>um<br></p>]]></text></answer>\r\n"
          "<answer fraction=\"100\" format=\"html\"><text><![CDATA[<p>dois<br></p>]]></text></answer>\r\n"
          "<answer fraction=\"0\" format=\"html\"><text><![CDATA[<p>tres<br></p>]]></text></answer>\r\n"
          "<answer fraction=\"0\" format=\"html\"><text><![CDATA[<p>quatro<br></p>]]></text></answer>\r\n"
          "\r\n"
          "  </question>\r\n");
    EXPECT_EQ(bloco, esperado);
}

struct CasoPlaceholder {
    const char* rotulo;
    const char* texto;
    const char* feedback;
};

// Placeholder words inside values are replaced by the later steps only, exactly as the whole-template
// substitution does; random mixes of the words check that splitting the template changes nothing.
TEST(PreencherQuestao, PlaceholderInsideAValueIsReplacedByLaterStepsOnly) {
    const CasoPlaceholder casos[] = {
        {"1 - #texto", "t #numero #texto #feedback #alternativas", "f #texto #alternativas"},
        {"#feedback#alternativas", "#feed", "#numero"},
        {"", "", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PreencherQuestao(c.rotulo, c.texto, c.feedback, "ALT\r\n"),
                  PreenchimentoLiteral(c.rotulo, c.texto, c.feedback, "ALT\r\n"))
            << c.rotulo;

    teste::TextosAleatorios textos(
        {"#numero", "#texto", "#feedback", "#alternativas", "#", "x", " ", "texto", "\xE3"}, 7);
    auto sorteia = [&] { return textos.Gerar(5); };
    for (int i = 0; i < 2000; ++i) {
        const std::string r = sorteia(), t = sorteia(), f = sorteia(), a = sorteia();
        ASSERT_EQ(PreencherQuestao(r, t, f, a), PreenchimentoLiteral(r, t, f, a))
            << r << '|' << t << '|' << f;
    }
}

// A character the code page lacks stays the reference the decoder wrote, in the name element too (the
// output writes it as the character); any other "&" of the label is escaped there.
TEST(PreencherQuestao, ReferenceToACharacterOutsideTheCodePageIsNotEscapedInTheName) {
    const Texto bloco = PreencherQuestao("1 - F\xEDsica &#916; &#233; &", "t", "f", "");
    EXPECT_NE(bloco.find("<text>Quest\xE3o 1 - F\xEDsica &#916; &amp;#233; &amp; </text>"), Texto::npos);
    EXPECT_NE(bloco.find("<p>Quest\xE3o 1 - F\xEDsica &#916; &#233; & <br></p>"), Texto::npos);
}

TEST(PreencherQuestao, AnswerKeyThatMatchesNothingGivesAllZero) {
    const Texto alt = JuntarAlternativas({PreencherAlternativa("0", "a"), PreencherAlternativa("0", "b")});
    const Texto bloco = PreencherQuestao("1", "t", "f", alt);
    EXPECT_EQ(bloco.find("fraction=\"100\""), Texto::npos);
    EXPECT_NE(bloco.find("    <answer fraction=\"0\" format=\"html\"><text><![CDATA[<p>a<br></p>"),
              Texto::npos);
}

}  // namespace
}  // namespace quizarno::format
