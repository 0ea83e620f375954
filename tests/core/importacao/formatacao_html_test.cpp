// An HTML bank's formatting tags survive the markup removal; every other tag goes as before.
#include "importacao/formatacao_html.h"

#include <gtest/gtest.h>

#include "comum/marca.h"
#include "format/imagens_embutidas.h"
#include "importacao/varredura.h"

namespace quizarno::importacao {
namespace {

// The tags the quiz writer makes of the marks.
Texto ComoTags(Texto t) {
    Texto bloco = "<text><![CDATA[" + t + "]]></text>";
    format::EmbutirImagens(bloco, {});
    return bloco.substr(15, bloco.size() - 15 - 10);
}

TEST(ProtegerFormatacaoHtml, FormattingTagsSurviveTheMarkupRemoval) {
    const struct {
        const char* entrada;
        const char* esperado;
    } casos[] = {
        {"<font color=red><b>Lei</b> 8.112</font>", "<b>Lei</b> 8.112"},
        {"<STRONG>forte</STRONG> e <em class=\"x\">leve</em>", "<b>forte</b> e <i>leve</i>"},
        {"<u>a</u><s>b</s><strike>c</strike><del>d</del>", "<u>a</u><s>b</s><s>c</s><s>d</s>"},
        {"H<sub>2</sub>O e 10<sup>3</sup>", "H<sub>2</sub>O e 10<sup>3</sup>"},
        {"<span>x</span><br><bold>y</bold><b/>", "xy"},  // only the formatting tags; <bold> is none
        {"a < b", "a < b"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ComoTags(RemoverMarcacao(ProtegerFormatacaoHtml(c.entrada))), c.esperado) << c.entrada;
}

}  // namespace
}  // namespace quizarno::importacao
