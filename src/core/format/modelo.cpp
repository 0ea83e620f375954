/*
 * Holds the texts a question is filled into; the placeholders are plain text inside them.
 * "#numero" stands twice, in the name and in the general feedback, so a fill must replace both. A
 * hex escape takes in every hex digit after it: a letter from a to f right after "\xE3" would need
 * the literal split there.
 */
#include "format/modelo.h"

namespace quizarno::format {
namespace {

// Blanks and tabs are part of the format: line 6 ends with a tab and two blanks, line 7 starts with them.
constexpr std::string_view kModeloQuestao =
    "  <question type='multichoice'>\r\n"
    "    <name>\r\n"
    "      <text>Quest\xE3o #numero </text>\r\n"
    "    </name>\r\n"
    "    <questiontext format='html'>\r\n"
    "      <text><![CDATA[<p>#texto<br></p>\t  \r\n"
    "\t  ]]></text>\r\n"
    "    </questiontext>\r\n"
    "    <generalfeedback format='html'>\r\n"
    "      <text><![CDATA[<p>Quest\xE3o #numero <br></p><p><br></p><p>#feedback</p>]]></text>\r\n"
    "    </generalfeedback>\r\n"
    "    <defaultgrade>1.0000000</defaultgrade>\r\n"
    "    <penalty>0.3333333</penalty>\r\n"
    "    <hidden>0</hidden>\r\n"
    "    <single>true</single>\r\n"
    "    <shuffleanswers>true</shuffleanswers>\r\n"
    "    <answernumbering>ABCD</answernumbering>\r\n"
    "    <correctfeedback format='html'>\r\n"
    "      <text>Sua resposta est\xE1 correta.</text>\r\n"
    "    </correctfeedback>\r\n"
    "    <partiallycorrectfeedback format='html'>\r\n"
    "      <text>Sua resposta est\xE1 parcialmente correta.</text>\r\n"
    "    </partiallycorrectfeedback>\r\n"
    "    <incorrectfeedback format='html'>\r\n"
    "      <text>Sua resposta est\xE1 incorreta.</text>\r\n"
    "    </incorrectfeedback>\r\n"
    "    <shownumcorrect/>\r\n"
    "    #alternativas\r\n"
    "  </question>\r\n";

// "#answer" is also the start of "#answertext", so replacing every "#answer" first would spoil the
// text placeholder.
constexpr std::string_view kModeloAlternativa =
    "<answer fraction=\"#answer\" format=\"html\"><text><![CDATA[<p>#answertext<br></p>]]></text></answer>";

}  // namespace

// The header's extern declaration gives these constants external linkage; without it they would be
// private to this source.
const std::string_view ModeloQuestao = kModeloQuestao;
const std::string_view ModeloAlternativa = kModeloAlternativa;

}  // namespace quizarno::format
