// Banks with formulas and formatting imported whole, from a .docx, an .odt and an RTF file: the quiz shows
// every formula as TeX where it stood and keeps the formatting as tags, while the text rules (the "?"
// replacement, Roman-numeral items, the layouts' markers) never see inside them.
#include <gtest/gtest.h>

#include <fstream>

#include "importacao_teste.h"
#include "katex.h"
#include "leitura/documento_teste.h"

namespace quizarno::importacao {
namespace {

using leitura::teste::Docx;
using leitura::teste::Odt;

// Each formula declares the "m" prefix itself, through M().
constexpr std::string_view kM = R"(xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math")";

std::string P(std::string_view runs) {
    return "<w:p>" + std::string(runs) + "</w:p>";
}
// The text goes into the XML as it is, so callers write "<" and ">" as entities.
// xml:space="preserve" keeps the blanks at a run's ends; without it "Assinale a " could run into
// the bold word after it.
std::string R(std::string_view t, std::string_view rPr = {}) {
    return "<w:r>" + (rPr.empty() ? "" : "<w:rPr>" + std::string(rPr) + "</w:rPr>") +
           "<w:t xml:space=\"preserve\">" + std::string(t) + "</w:t></w:r>";
}
std::string M(std::string_view corpo) {
    return "<m:oMath " + std::string(kM) + ">" + std::string(corpo) + "</m:oMath>";
}
// Unlike R(), which wraps its properties, this one takes the whole m:rPr element from the caller.
std::string Mr(std::string_view t, std::string_view rPr = {}) {
    return "<m:r>" + std::string(rPr) + "<m:t>" + std::string(t) + "</m:t></m:r>";
}

// The bank, with each part of the first question written by `docx`.
std::string BancoDocx() {
    const std::string frac = M("<m:f><m:num>" + Mr("b") + "</m:num><m:den>" + Mr("2a") + "</m:den></m:f>");
    // ForteSemNegrito inherits bold from Forte, switches it off with w:val="0" and adds italic. A
    // word in that style must therefore come out as italic alone, which shows that a derived style
    // can undo its base.
    const std::string estilos =
        R"(<w:style w:type="character" w:styleId="Forte"><w:rPr><w:b/></w:rPr></w:style>)"
        R"(<w:style w:type="character" w:styleId="ForteSemNegrito"><w:basedOn w:val="Forte"/><w:rPr><w:b w:val="0"/><w:i/></w:rPr></w:style>)";
    // The first paragraph mixes direct formatting, formatting through styles and formulas. Two
    // formulas are bait for the text rules: "IV" followed by "- " looks like a Roman-numeral item,
    // and "x?" holds a question mark. Further on, the whole answer key is bold, and so is the "b"
    // of "b) dois", whose closing mark falls inside the alternative's marker.
    return Docx(P(R("1)&lt;*&gt; Assinale a ") + R("INCORRETA", "<w:b/>") + R(" sobre H") +
                  R("2", "<w:vertAlign w:val=\"subscript\"/>") + R("SO") +
                  R("4", "<w:vertAlign w:val=\"subscript\"/>") + R(", 10") +
                  R("3", "<w:vertAlign w:val=\"superscript\"/>") + R(" m e ") + frac + R(" (") +
                  R("forte", "<w:rStyle w:val=\"Forte\"/>") + R(", ") +
                  R("inclinada", "<w:rStyle w:val=\"ForteSemNegrito\"/>") + R(") nos itens ") +
                  M(Mr("IV", "<m:rPr><m:sty m:val=\"p\"/></m:rPr>")) + R("- e ") + M(Mr("x?")) + R("?")) +
                    P(M(Mr("y=1"))) + P(R("B)&lt;**&gt;", "<w:b/>")) + P(R("a) um")) +
                    P(R("b", "<w:b/>") + R(") dois")) + P(R("c) tr\xC3\xAAs")) + P(R("d) quatro")) +
                    P(R("f&lt;*&gt; Porque ") + R("sim", "<w:u/>") + R(". f&lt;**&gt;")),
                {}, estilos);
}

std::string BancoOdt() {
    // ODF text refers to its formatting by style name, so the three styles used by the spans
    // (bold, subscript, superscript) have to be declared here.
    const std::string estilos =
        R"(<style:style style:name="N" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>)"
        R"(<style:style style:name="S" style:family="text"><style:text-properties style:text-position="sub 58%"/></style:style>)"
        R"(<style:style style:name="E" style:family="text"><style:text-properties style:text-position="super 58%"/></style:style>)";
    // The MathML also carries a StarMath annotation, "b over 2a"; the test expects the TeX of the
    // fraction and not this text.
    const std::string objeto =
        R"(<math xmlns="http://www.w3.org/1998/Math/MathML"><semantics><mfrac><mi>b</mi><mrow><mn>2</mn><mi>a</mi></mrow></mfrac>)"
        R"(<annotation encoding="StarMath 5.0">b over 2a</annotation></semantics></math>)";
    // One frame used twice below: in the middle of a sentence, then alone in a paragraph, which
    // must give an inline and a display formula. It offers a replacement picture beside the
    // object, as a choice the import has to make.
    const std::string quadro =
        R"(<draw:frame draw:name="Objeto1"><draw:object xlink:href="./Object 1"/><draw:image xlink:href="./ObjectReplacements/Object 1"/></draw:frame>)";
    return Odt(
        "<text:p>1)&lt;*&gt; Assinale a <text:span text:style-name=\"N\">INCORRETA</text:span> sobre "
        "H<text:span text:style-name=\"S\">2</text:span>SO<text:span text:style-name=\"S\">4</text:span>, "
        "10<text:span text:style-name=\"E\">3</text:span> m e " +
            quadro + "</text:p><text:p>" + quadro +
            "</text:p><text:p><text:span text:style-name=\"N\">B)&lt;**&gt;</text:span></text:p>"
            "<text:p>a) um</text:p><text:p>b) dois</text:p><text:p>c) três</text:p><text:p>d) quatro</text:p>"
            "<text:p>f&lt;*&gt; Porque sim. f&lt;**&gt;</text:p>",
        estilos, {{"Object 1/content.xml", objeto}, {"ObjectReplacements/Object 1", "nao e imagem"}});
}

// Formatting ends in two ways here: with its group, as in {\sub 2}, or by a control word, as in
// \sub 4\nosupersub and \b ... \b0. The bank has no formulas, since the tests read those from the
// .docx and the .odt. The closing of {\b b} again falls inside the marker "b) ".
std::string BancoRtf() {
    return "{\\rtf1\\ansi 1)<*> Assinale a {\\b INCORRETA} sobre H{\\sub 2}SO\\sub 4\\nosupersub , "
           "10{\\super 3} m\\par"
           "\\b B)<**>\\b0\\par a) um\\par {\\b b}) dois\\par c) tr\\'eas\\par d) quatro\\par"
           "f<*> Porque {\\ul sim}. f<**>\\par}";
}

// Binary mode keeps the bytes of a zipped document unchanged. The stream is a temporary, closed at
// the end of its statement, so the file is complete before the path is returned.
std::string Gravar(const std::string& nome, const std::string& bytes) {
    const std::string caminho = ::testing::TempDir() + nome;
    std::ofstream(caminho, std::ios::binary) << bytes;
    return caminho;
}

// Takes the first question's text, up to but without its closing tag. It presumes there is one,
// which is why the callers first assert the number of questions.
std::string Questao(const Texto& quiz) {
    const std::size_t de = quiz.find("<questiontext");
    return cp1252::ParaUtf8(quiz.substr(de, quiz.find("</questiontext>") - de));
}

TEST(FormulasEFormatacao, ADocxKeepsItsFormulasAndFormattingWhereTheyStood) {
    ImportacaoTeste janela(Gravar("formulas.docx", BancoDocx()), "Teste");
    const ResultadoImportacao r = janela.Rodar(TipoLayout::Padrao);
    ASSERT_TRUE(r.lido);
    ASSERT_EQ(r.quiz.questoes.size(), 1u);
    const std::string q = Questao(janela.quiz);
    // "inclinada) " keeps its bracket and blank inside the italic: its last letter and the bracket
    // read like an alternative's marker, "a) ", so the closing mark is moved past them. The bold
    // of "forte" is followed by a comma and stays put.
    EXPECT_NE(q.find("Assinale a <b>INCORRETA</b> sobre H<sub>2</sub>SO<sub>4</sub>, 10<sup>3</sup> m e "
                     "\\(\\frac{b}{2a}\\) (<b>forte</b>, <i>inclinada) </i>nos itens \\(\\mathrm{IV}\\)- e "
                     "\\(x?\\) <br>"),
              std::string::npos)
        << q;  // the "?" of the text becomes a break; the formula's stays, and so does its "IV"
    EXPECT_NE(q.find("<br> \\[y=1\\]"), std::string::npos)
        << q;  // alone in its paragraph: display, after the seam
    // The bold key and the bold letter of an alternative are read as typed.
    EXPECT_NE(janela.quiz.find("<answer fraction=\"100\" format=\"html\"><text><![CDATA[<p>dois<br></p>"),
              Texto::npos)
        << janela.quiz;
    EXPECT_NE(janela.quiz.find("Porque <u>sim</u>."), Texto::npos) << janela.quiz;
    // KaTeX has to accept the same TeX that the quiz was just seen to hold. The flag goes with
    // "y=1", the one formula shown in display brackets.
    const auto v = teste::Katex({{"\\frac{b}{2a}"}, {"\\mathrm{IV}"}, {"x?"}, {"y=1", true}});
    for (const teste::VereditoKatex& k : v)
        EXPECT_TRUE(k.ok) << k.erro;
}

TEST(FormulasEFormatacao, AnOdtAndAnRtfFileKeepThemToo) {
    for (const auto& [nome, bytes] :
         {std::pair{"formulas.odt", BancoOdt()}, std::pair{"formatacao.rtf", BancoRtf()}}) {
        ImportacaoTeste janela(Gravar(nome, bytes), "Teste");
        const ResultadoImportacao r = janela.Rodar(TipoLayout::Padrao);
        ASSERT_EQ(r.quiz.questoes.size(), 1u) << nome;
        const std::string q = Questao(janela.quiz);
        // The expected text stops at " m" because the two banks differ from there on: the .odt
        // goes on with a formula, the RTF file does not.
        EXPECT_NE(q.find("Assinale a <b>INCORRETA</b> sobre H<sub>2</sub>SO<sub>4</sub>, 10<sup>3</sup> m"),
                  std::string::npos)
            << nome << ": " << q;
        EXPECT_NE(janela.quiz.find("<answer fraction=\"100\" format=\"html\"><text><![CDATA[<p>dois<br></p>"),
                  Texto::npos)
            << nome;
        if (std::string_view(nome).ends_with(".odt")) {
            EXPECT_NE(q.find("m e \\(\\frac{b}{2a}\\)"), std::string::npos) << q;
            EXPECT_NE(q.find("\\[\\frac{b}{2a}\\]"), std::string::npos) << q;  // alone in its paragraph
            EXPECT_EQ(q.find("<img"), std::string::npos) << q;                 // its picture is left out
        } else {
            // Only the RTF bank underlines "sim"; in the .odt it is plain text.
            EXPECT_NE(janela.quiz.find("Porque <u>sim</u>."), Texto::npos) << janela.quiz;
        }
    }
}

TEST(FormulasEFormatacao, AFormulaKeptOnlyInPartIsNamedWithItsQuestionAndLine) {
    // m:novo stands for an element the converter does not know, wrapped around a run it does. The
    // inner text is kept, so "a+" and "xy" become "a+xy", and the finding must name the element
    // that was dropped.
    const std::string banco =
        Docx(P(R("1)&lt;*&gt; Calcule ") + M(Mr("a+") + "<m:novo>" + Mr("xy") + "</m:novo>")) +
             P(R("A)&lt;**&gt;")) + P(R("a) um")) + P(R("b) dois")) + P(R("c) tr\xC3\xAAs")) +
             P(R("d) quatro")) + P(R("f&lt;*&gt; x f&lt;**&gt;")));
    ImportacaoTeste janela(Gravar("em-parte.docx", banco), "Teste");
    const ResultadoImportacao r = janela.Rodar(TipoLayout::Padrao);
    ASSERT_EQ(r.quiz.questoes.size(), 1u);
    EXPECT_NE(Questao(janela.quiz).find("Calcule \\(a+xy\\)"), std::string::npos) << Questao(janela.quiz);
    // The checks inside the loop run only for a matching finding; without this flag the test would
    // pass when there is none.
    bool achou = false;
    for (const comum::Achado& a : r.achados)
        if (cp1252::ParaUtf8(a.mensagem)
                .find("A fórmula \"a+xy\" tem partes que o Quizarno não converte (m:novo)") == 0) {
            achou = true;
            EXPECT_EQ(a.linha, 1u);
            EXPECT_EQ(a.questao, "1");
            EXPECT_EQ(a.gravidade, comum::Gravidade::Aviso);
        }
    EXPECT_TRUE(achou);
}

std::string Figura(const std::string& nome) {
    return LerBytes(std::string(QUIZARNO_TEST_DATA) + "/documentos/figuras/" + nome);
}

// The cast matters where char is signed: a byte of 0x80 or more would be negative and index before
// the table. For 0xD7 the digits are "d" and "7".
std::string Hex(std::string_view bytes) {
    static constexpr char kDigitos[] = "0123456789abcdef";
    std::string r;
    for (const char c : bytes) {
        r += kDigitos[static_cast<unsigned char>(c) >> 4];
        r += kDigitos[static_cast<unsigned char>(c) & 15];
    }
    return r;
}

// A formula editor's object goes as the SVG drawn from its WMF or EMF preview, with a word of it at its
// line and question; a WMF or EMF picture of any other kind goes as SVG too.
TEST(FormulasEFormatacao, AFormulaEditorsObjectGoesAsThePictureOfItsFormula) {
    // In a .docx the formula's preview is the v:imagedata of the object, reached through rW; the
    // ProgID is what tells it from an ordinary picture.
    const std::string objeto =
        R"(<w:r><w:object><v:shape style="width:36pt;height:18pt"><v:imagedata r:id="rW"/></v:shape>)"
        R"(<o:OLEObject Type="Embed" ProgID="Equation.DSMT4" r:id="rO"/></w:object></w:r>)";
    // An ordinary drawing of the same size as the object: at 12700 EMU to the point, 457200 by
    // 228600 is 36 by 18 points.
    const std::string desenho =
        R"(<w:r><w:drawing><wp:inline><wp:extent cx="457200" cy="228600"/><a:graphic><a:graphicData>)"
        R"(<pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:blipFill>)"
        R"(<a:blip r:embed="rE"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>)";
    const std::string corpo = P(R("1)&lt;*&gt; Resolva ") + objeto + R(" e veja ") + desenho) +
                              P(R("A)&lt;**&gt;")) + P(R("a) um")) + P(R("b) dois")) + P(R("c) tres")) +
                              P(R("d) quatro")) + P(R("f&lt;*&gt; x f&lt;**&gt;"));
    const std::string rels =
        R"(<Relationship Id="rW" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/formula.wmf"/>)"
        R"(<Relationship Id="rE" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/desenho.emf"/>)";
    // The drawing holds the bytes of formula.emf under the name desenho.emf, so the quiz must take
    // the name from the document's part: desenho.svg.
    std::string docx = Docx(corpo, {}, {},
                            {{"word/media/formula.wmf", Figura("formula.wmf")},
                             {"word/media/desenho.emf", Figura("formula.emf")}},
                            rels);
    // The size is again 36 by 18 points: \picw and \pich count hundredths of a millimetre here,
    // and 1270 is 12.7 mm, half an inch. The picture is the same WMF as in the .docx, but without
    // its first 22 bytes.
    const std::string rtf =
        "{\\rtf1 1)<*> Resolva {\\object\\objemb{\\*\\objclass Equation.3}{\\*\\objdata 0102}"
        "{\\result{\\pict\\wmetafile8\\picw1270\\pich635 " +
        Hex(Figura("formula.wmf").substr(22)) +
        "}}} e veja\\par A)<**>\\par a) um\\par b) dois\\par c) tres\\par d) quatro\\par f<*> x f<**>\\par}";
    // The RTF file names its pictures "imagem".
    const struct {
        const char* nome;
        std::string bytes;
        std::string figura;
    } bancos[] = {{"mathtype.docx", docx, "formula.svg"}, {"mathtype.rtf", rtf, "imagem.svg"}};
    for (const auto& [nome, bytes, figura] : bancos) {
        ImportacaoTeste janela(Gravar(nome, bytes), "Teste");
        const ResultadoImportacao r = janela.Rodar(TipoLayout::Padrao);
        ASSERT_EQ(r.quiz.questoes.size(), 1u) << nome;
        const std::string q = Questao(janela.quiz);
        EXPECT_NE(q.find("Resolva <img src=\"@@PLUGINFILE@@/" + figura + "\""), std::string::npos)
            << nome << ": " << q;
        EXPECT_NE(q.find("<file name=\"" + figura + "\" path=\"/\" encoding=\"base64\">"), std::string::npos)
            << q;
        // The RTF bank has text but no second picture after "e veja".
        if (std::string_view(nome).ends_with(".docx")) {
            EXPECT_NE(q.find("e veja <img src=\"@@PLUGINFILE@@/desenho.svg\""), std::string::npos) << q;
        }
        int avisos = 0;
        for (const comum::Achado& a : r.achados) {
            const std::string m = cp1252::ParaUtf8(a.mensagem);
            EXPECT_EQ(m.find("formato"), std::string::npos) << m;  // no picture left out for its format
            // The prefix stops at "Equation." because the two banks name different classes,
            // Equation.DSMT4 and Equation.3.
            if (m.starts_with("A fórmula \"" + figura +
                              "\" é um objeto de um editor de equações (Equation.")) {
                ++avisos;
                EXPECT_EQ(a.linha, 1u);
                EXPECT_EQ(a.questao, "1");
                EXPECT_EQ(a.gravidade, comum::Gravidade::Aviso);
            }
        }
        // Exactly one: the .docx has two pictures, but its plain drawing must not be reported as a
        // formula.
        EXPECT_EQ(avisos, 1) << nome;
    }
}

}  // namespace
}  // namespace quizarno::importacao
