// The TeX of a quiz's fields checked for what would keep Moodle from typesetting it.
#include "quiz/tex.h"

#include <gtest/gtest.h>

#include "cp1252/conversao.h"
#include "quiz/verificacao.h"

namespace quizarno::quiz {
namespace {

// The doubled backslashes are C++ escapes: the first case holds \(\frac{b}{2a}\). Outside the
// delimiters nothing is read as TeX, so the single $ and the lone backslash of the third case are
// no problem.
TEST(ConferirTex, FindsEachSpanThatWouldNotTypeset) {
    const struct {
        const char* html;
        const char* motivo;  // "" when every span typesets
    } casos[] = {
        {"<p>\\(\\frac{b}{2a}\\) e \\[\\begin{pmatrix}a&amp;b\\end{pmatrix}\\] e $$x^2$$</p>", ""},
        {"<p>\\(\\left( x \\right) \\{ \\} \\, x\\)</p>", ""},
        {"sem fórmula: R$ 10, \\ sozinho", ""},
        {"\\(x<br>y\\)", ""},  // a line break stays inside
        {"\\(\\frac{1}{2\\)", "uma chave \"{\" não fecha"},
        {"\\(a}\\)", "uma chave \"}\" fecha o que não abriu"},
        {"\\(\\foo{x}\\)", "comando desconhecido \\foo"},
        {"\\(\\left( x\\)", "um \\left sem \\right"},
        {"\\(x \\right)\\)", "um \\right sem \\left"},
        {"\\[\\begin{pmatrix}a\\end{matrix}\\]", "\\end{matrix} sem o \\begin{matrix} correspondente"},
        {"\\[\\begin{tabela}a\\end{tabela}\\]", "ambiente desconhecido \"tabela\""},
        {"\\[\\begin{cases}a\\]", "\\begin{cases} sem \\end{cases}"},
        {"<p>\\(x</p><p>y\\)</p>", "um \"\\(\" sem \"\\)\" depois"},  // no span across a paragraph
        {"x\\) y", "um \"\\)\" sem \"\\(\" antes"},
    };
    for (const auto& c : casos) {
        const std::vector<ProblemaTex> p = ConferirTex(c.html);
        // string_view compares the characters; comparing the pointer with "" would not.
        if (std::string_view(c.motivo).empty()) {
            EXPECT_TRUE(p.empty()) << c.html << ": " << (p.empty() ? "" : p[0].motivo);
        } else {
            // Stops here on an empty list, as p[0] below would be out of bounds. Only the first
            // problem's reason is compared, so a case may yield more than one.
            ASSERT_FALSE(p.empty()) << c.html;
            EXPECT_EQ(p[0].motivo, c.motivo) << c.html;
        }
    }
}

TEST(ConferirTex, TheCheckNamesTheQuestionAndTheField) {
    // Three spans in three fields: \frac{1}{2a} in the question text is right, \sen in the general
    // feedback is no known command, and x^{2 in the second alternative leaves a brace open.
    const std::string quiz =
        "<quiz><question type=\"multichoice\"><name><text>Q</text></name><questiontext format=\"html\"><text>"
        "<![CDATA[<p>\\(\\frac{1}{2a}\\)</p>]]></text></questiontext><generalfeedback><text>\\(\\sen "
        "x\\)</text>"
        "</generalfeedback><answer fraction=\"100\"><text>um</text></answer>"
        "<answer fraction=\"0\"><text>\\(x^{2\\)</text></answer></question></quiz>";
    const Quiz q = Verificar(quiz);
    ASSERT_EQ(q.questoes.size(), 1u);
    EXPECT_TRUE(q.aceito);  // Moodle imports it: the student sees the TeX
    std::vector<std::string> mensagens;
    for (const comum::Achado& a : q.questoes[0].achados) {
        EXPECT_EQ(a.questao, "1");
        EXPECT_EQ(a.gravidade, comum::Gravidade::Aviso);
        // Messages are held in cp1252, so they are converted to UTF-8 before the searches below
        // and for the failure output.
        mensagens.push_back(cp1252::ParaUtf8(a.mensagem));
    }
    ASSERT_EQ(mensagens.size(), 2u);
    // The alternative's warning comes first, although the feedback stands before the answers in
    // the XML: the findings do not follow the file's order of fields.
    EXPECT_NE(mensagens[0].find("\"\\(x^{2\\)\" na alternativa B"), std::string::npos) << mensagens[0];
    EXPECT_NE(mensagens[1].find("\"\\(\\sen x\\)\" no feedback geral"), std::string::npos) << mensagens[1];
    EXPECT_NE(mensagens[1].find("comando desconhecido \\sen"), std::string::npos) << mensagens[1];
}

}  // namespace
}  // namespace quizarno::quiz
