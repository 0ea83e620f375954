/*
 * Checks the filling of the question and answer templates against fixed expected bytes, against a
 * slower substitution over the whole template, and against fragments that must appear. The data
 * takes one path: single answers are filled, joined into one block, and that block goes into
 * PreencherQuestao as its last text value. The rule tested most is that a value holding a
 * placeholder word comes out as it went in. Byte escapes in the expected texts are Windows-1252,
 * where \xE3 is "ã".
 */
#include "format/preenchimento.h"

#include <gtest/gtest.h>

#include "apoio.h"
#include "format/modelo.h"

namespace quizarno::format {
namespace {

using teste::W;

// The template with each placeholder, found left to right in the template alone, replaced by its value.
Texto PreenchimentoLiteral(std::string_view rotulo, std::string_view texto, std::string_view feedback,
                           std::string_view alternativas) {
    // No marker here is a prefix of another, so at most one can match at a given position and the
    // order of the pairs does not affect the result.
    const std::pair<std::string_view, std::string_view> valores[] = {
        {"#numero", rotulo}, {"#texto", texto}, {"#feedback", feedback}, {"#alternativas", alternativas}};
    Texto r;
    std::string_view resto = ModeloQuestao;
    for (;;) {
        // npos is the largest size_t, so it serves as "nothing found yet": a real position is
        // below it, and a marker that is missing returns npos itself, which fails the strict
        // comparison. The loop over the pairs thus ends with the leftmost marker.
        std::size_t onde = std::string_view::npos;
        std::string_view valor, marcador;
        for (const auto& [m, v] : valores)
            if (const std::size_t p = resto.find(m); p < onde)
                onde = p, marcador = m, valor = v;
        if (onde == std::string_view::npos)
            break;
        r += resto.substr(0, onde);
        r += valor;
        // The value went to r and not back into resto, so a marker inside a value is never found.
        // Skipping the marker's own length also makes the rest shorter on each round, which ends
        // the loop.
        resto.remove_prefix(onde + marcador.size());
    }
    return r + Texto(resto);
}

TEST(PreencherAlternativa, FillsTextAndFractionAndKeepsATypedPlaceholder) {
    // "#answer" is also the start of "#answertext", so a fill that searched its own result again
    // would damage this value in two ways.
    EXPECT_EQ(PreencherAlternativa("100", "Lei #answer #answertext"),
              "<answer fraction=\"100\" format=\"html\"><text><![CDATA[<p>Lei #answer #answertext<br></p>]]>"
              "</text></answer>");
    // The line end follows each answer, the last one included; the full question below depends on
    // that.
    EXPECT_EQ(JuntarAlternativas({"a", "b"}), "a\r\nb\r\n");
}

TEST(PreencherQuestao, FillsTheTemplateByteForByte) {
    const Texto alternativas =
        JuntarAlternativas({PreencherAlternativa("0", "um"), PreencherAlternativa("100", "dois"),
                            PreencherAlternativa("0", "tres"), PreencherAlternativa("0", "quatro")});
    // The empty feedback does not remove its paragraph: the expected text still has "<p></p>" at
    // the end of the general feedback.
    const Texto bloco = PreencherQuestao(W("7 - Física"), "Quanto?", "", alternativas);
    // Only the first answer is indented, because the four spaces belong to the template and the
    // joined block is inserted as it is. The empty line before the closing tag comes from the last
    // answer's own line end followed by the template's.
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

// A question that keeps its order differs from the shuffled one in the shuffle setting alone.
TEST(PreencherQuestao, FixedOrderTurnsShufflingOff) {
    const Texto alternativas = JuntarAlternativas({PreencherAlternativa("100", "um")});
    const Texto embaralhada = PreencherQuestao("1 - D", "t", "f", alternativas);
    const Texto fixa = PreencherQuestao("1 - D", "t", "f", alternativas, Ordem::Fixa);
    // None of the values contains the shuffle element, so the replacement touches the template's
    // own text and nothing else.
    EXPECT_EQ(fixa, cp1252::SubstituidoTodos(embaralhada, "<shuffleanswers>true</shuffleanswers>",
                                             "<shuffleanswers>false</shuffleanswers>"));
    // Without this the comparison above could pass for nothing: if the element were absent from
    // the output, the replacement would change nothing and two equal blocks would satisfy it.
    EXPECT_NE(fixa, embaralhada);
}

struct CasoPlaceholder {
    const char* rotulo;
    const char* texto;
    const char* feedback;
};

// A placeholder word the author typed in a value reaches the quiz as typed: each value is put in once and
// never searched again. Random mixes of the words check the split template against the whole one.
TEST(PreencherQuestao, PlaceholderTypedInAValueStaysAsTyped) {
    // Each of the first three values names placeholders that have values of their own, so filling
    // them one after another over the growing text would put one value inside another.
    const Texto bloco = PreencherQuestao("1 - #texto", "t #numero #texto #feedback #alternativas",
                                         "f #texto #alternativas", "ALT\r\n");
    EXPECT_NE(bloco.find("<text>Quest\xE3o 1 - #texto </text>"), Texto::npos);
    EXPECT_NE(bloco.find("<p>t #numero #texto #feedback #alternativas<br></p>"), Texto::npos);
    // The label is used twice, in the name and at the head of the feedback, and both copies must
    // keep the typed word.
    EXPECT_NE(bloco.find("<p>Quest\xE3o 1 - #texto <br></p><p><br></p><p>f #texto #alternativas</p>"),
              Texto::npos);
    EXPECT_NE(bloco.find("    ALT\r\n\r\n  </question>"), Texto::npos);

    // "#" and "texto" are also listed apart, so a marker can arise where two pieces meet. The list
    // has no "&", because the label is escaped in the name element and PreenchimentoLiteral
    // escapes nothing.
    teste::TextosAleatorios textos(
        {"#numero", "#texto", "#feedback", "#alternativas", "#", "x", " ", "texto", "\xE3"}, 7);
    auto sorteia = [&] { return textos.Gerar(5); };
    for (int i = 0; i < 2000; ++i) {
        // Separate declarations fix the order of the draws; calls placed directly in an argument
        // list could be evaluated in a different order by another compiler.
        const std::string r = sorteia(), t = sorteia(), f = sorteia(), a = sorteia();
        ASSERT_EQ(PreencherQuestao(r, t, f, a), PreenchimentoLiteral(r, t, f, a))
            << r << '|' << t << '|' << f;
    }
}

// A character the code page lacks stays the reference the decoder wrote, in the name element too (the
// output writes it as the character); any other "&" of the label is escaped there.
TEST(PreencherQuestao, ReferenceToACharacterOutsideTheCodePageIsNotEscapedInTheName) {
    const Texto bloco = PreencherQuestao("1 - F\xEDsica &#916; &#233; &", "t", "f", "");
    // 916 is the Greek capital delta, which Windows-1252 lacks, so its reference stays. 233 is
    // "é", which the code page has, so "&#233;" counts as typed text and becomes "&amp;#233;",
    // just as the lone "&" becomes "&amp;".
    EXPECT_NE(bloco.find("<text>Quest\xE3o 1 - F\xEDsica &#916; &amp;#233; &amp; </text>"), Texto::npos);
    // The feedback is inside CDATA, where a parser does not expand references, so the label
    // appears there without escaping.
    EXPECT_NE(bloco.find("<p>Quest\xE3o 1 - F\xEDsica &#916; &#233; & <br></p>"), Texto::npos);
}

TEST(PreencherQuestao, AnswerKeyThatMatchesNothingGivesAllZero) {
    const Texto alt = JuntarAlternativas({PreencherAlternativa("0", "a"), PreencherAlternativa("0", "b")});
    const Texto bloco = PreencherQuestao("1", "t", "f", alt);
    // With both answers at 0, the template must not add a fraction of 100 on its own.
    EXPECT_EQ(bloco.find("fraction=\"100\""), Texto::npos);
    EXPECT_NE(bloco.find("    <answer fraction=\"0\" format=\"html\"><text><![CDATA[<p>a<br></p>"),
              Texto::npos);
}

}  // namespace
}  // namespace quizarno::format
