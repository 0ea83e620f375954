// Word's and LibreOffice's formulas as TeX, compared by what KaTeX shows (the MathML of the TeX written
// and of the TeX expected), not by their strings. Every TeX written must typeset.
#include <gtest/gtest.h>

#include "katex.h"
#include "leitura/arvore_xml.h"
#include "leitura/mathml.h"
#include "leitura/omml.h"

namespace quizarno::leitura {
namespace {

// Omml() binds this to the prefix m, the one E, V and R write by hand, so their fragments mean
// nothing until Omml() wraps them.
constexpr std::string_view kM = "http://schemas.openxmlformats.org/officeDocument/2006/math";

// Skips to the first start tag called oMath or math and gives the reader, standing on that tag, to
// LerElemento, which reads the element from there. Names are compared without their prefix, so
// m:oMath matches "oMath". XML with neither tag yields an empty element instead of an error, and
// the mistake then shows up as a wrong formula.
ElementoXml Ler(const std::string& xml) {
    LeitorXml x(xml);
    while (x.Proximo())
        if (x.Tipo() == LeitorXml::No::Inicio && (x.Nome() == "oMath" || x.Nome() == "math"))
            return LerElemento(x);
    return {};
}

// Wraps a fragment in the formula's root element. The prefix w is bound as well because the
// tracked-change case puts w:ins and w:del inside the formula. The body is pasted in as raw XML,
// so whatever it holds must already be escaped.
std::string Omml(std::string_view corpo) {
    return "<m:oMath xmlns:m=\"" + std::string(kM) +
           "\" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
           std::string(corpo) + "</m:oMath>";
}

// A run of text, with its properties in m:rPr ahead of m:t, or no m:rPr when none are given.
// Nothing is escaped here: a case that needs an ampersand or a less-than sign writes the entity
// itself, as the cases with "&amp;amp;" style text do.
std::string R(std::string_view t, std::string_view rPr = {}) {
    return "<m:r>" + (rPr.empty() ? "" : "<m:rPr>" + std::string(rPr) + "</m:rPr>") + "<m:t>" +
           std::string(t) + "</m:t></m:r>";
}
// Builds an element from a name and ready-made content, so calls nest the way the XML does: E("e",
// R("x")) is the m:e holding a run with x. An empty content still writes the element, which is how
// the cases give a present but empty sup or deg.
std::string E(std::string_view nome, std::string_view dentro) {
    return "<m:" + std::string(nome) + ">" + std::string(dentro) + "</m:" + std::string(nome) + ">";
}
// Word keeps the properties of an element in a child named after it with Pr added, so Pr("f",
// V("type", "lin")) writes m:fPr holding m:type with the value lin. It has to be joined in front
// of the other children by the caller.
std::string Pr(std::string_view nome, std::string_view props) {
    return E(std::string(nome) + "Pr", props);
}
// A property with its value in m:val. An empty value is not the same as leaving the property out:
// the case "cases" gives endChr as "" and expects no closing delimiter, while "parentheses" gives
// no endChr and expects the usual one.
std::string V(std::string_view nome, std::string_view valor) {
    return "<m:" + std::string(nome) + " m:val=\"" + std::string(valor) + "\"/>";
}

// The name appears in failure messages, so it should be enough to find the case. The XML is an
// owned string because the helpers build it at run time; the other two fields point at literals.
struct Caso {
    const char* nome;
    std::string xml;
    const char* esperado;  // TeX that shows the same formula
};

// Shared by both formats, with the converter passed as a function pointer. It works in two passes:
// first it converts the cases, then it sends the whole batch to KaTeX and reads the verdicts back
// by position, so itens must keep the order of casos.
void Confere(const std::vector<Caso>& casos, TexDaFormula (*converte)(const ElementoXml&)) {
    std::vector<teste::TexParaKatex> itens;
    for (const Caso& c : casos) {
        const TexDaFormula t = converte(Ler(c.xml));
        // A case passes only if the converter recognised its whole content. The check is not
        // fatal, so the rest of the batch is still converted and compared.
        EXPECT_TRUE(t.estranhos.empty()) << c.nome;
        itens.push_back({t.tex, false, c.esperado});
    }
    // One call for the batch rather than one per formula; the verdicts come back in a list that is
    // matched to the cases by index.
    const std::vector<teste::VereditoKatex> v = teste::Katex(itens);
    // No verdicts at all is taken as KaTeX being absent. The checks on estranhos have already run
    // by then and still count. GTEST_SKIP returns from this function and not from the test that
    // called it, so statements placed after a call to Confere would still run.
    if (v.empty())
        GTEST_SKIP() << "node with KaTeX is not installed (libjs-katex, nodejs)";
    // Fatal on purpose: the loop below indexes v by the position in casos and would read past its
    // end if there were fewer verdicts.
    ASSERT_EQ(v.size(), casos.size());
    for (std::size_t i = 0; i < casos.size(); ++i) {
        // Typesetting and equality are reported apart, so a failure tells TeX that KaTeX rejects,
        // with its error, from TeX that is accepted but shows another formula.
        EXPECT_TRUE(v[i].ok) << casos[i].nome << ": " << itens[i].tex << " does not typeset: " << v[i].erro;
        EXPECT_TRUE(v[i].igual) << casos[i].nome << ": wrote " << itens[i].tex << ", expected "
                                << casos[i].esperado;
    }
}

// Several cases pin a choice that depends on what is inside an element. Delimiters around a lone
// matrix become pmatrix, vmatrix or bmatrix instead of \left and \right, and an opening brace with
// an empty end around an equation array becomes cases. A comma between digits is braced, 0{,}1,
// because TeX would otherwise set it as punctuation with a space after it.
TEST(OmmlParaTex, EveryConstructShowsAsWordShowsIt) {
    const std::string a = R("a"), b = R("b"), x = R("x");
    // Defaults are tested by leaving the property out: nary without chr is an integral, acc
    // without chr a hat, d without begChr and endChr parentheses, and groupChr without properties
    // a brace below. Adding the property to one of those cases would lose that check.
    const std::vector<Caso> casos = {
        {"fraction", Omml(E("f", E("num", b) + E("den", R("2a")))), "\\frac{b}{2a}"},
        {"linear fraction", Omml(E("f", Pr("f", V("type", "lin")) + E("num", a) + E("den", b))), "a/b"},
        {"stack without bar", Omml(E("f", Pr("f", V("type", "noBar")) + E("num", R("n")) + E("den", R("k")))),
         "\\genfrac{}{}{0pt}{}{n}{k}"},
        {"superscript", Omml(R("10") + E("sSup", E("e", R("m")) + E("sup", R("3")))), "10m^{3}"},
        {"subscript of a group", Omml(E("sSub", E("e", R("ab")) + E("sub", R("i")))), "{ab}_{i}"},
        {"sub and superscript", Omml(E("sSubSup", E("e", x) + E("sub", R("1")) + E("sup", R("2")))),
         "x_{1}^{2}"},
        {"prescripts", Omml(E("sPre", E("sub", R("6")) + E("sup", R("14")) + E("e", R("C")))),
         "{}_{6}^{14}C"},
        {"square root", Omml(E("rad", Pr("rad", V("degHide", "1")) + E("deg", "") + E("e", x))), "\\sqrt{x}"},
        {"cube root", Omml(E("rad", E("deg", R("3")) + E("e", x))), "\\sqrt[3]{x}"},
        {"sum with limits",
         Omml(E("nary", Pr("nary", V("chr", "∑")) + E("sub", R("i=1")) + E("sup", R("n")) + E("e", R("i")))),
         "\\sum_{i=1}^{n}i"},
        {"integral, default character", Omml(E("nary", E("sub", R("0")) + E("sup", R("1")) + E("e", R("f")))),
         "\\int_{0}^{1}f"},
        {"contour integral under and over",
         Omml(E("nary", Pr("nary", V("chr", "∮") + V("limLoc", "undOvr")) + E("sub", R("C")) + E("sup", "") +
                            E("e", x))),
         "\\oint\\limits_{C}^{}x"},
        {"big union",
         Omml(E("nary", Pr("nary", V("chr", "⋃") + V("supHide", "1")) + E("sub", R("i")) + E("sup", "") +
                            E("e", R("A")))),
         "\\bigcup_{i}A"},
        {"parentheses", Omml(E("d", E("e", R("x+1")))), "\\left(x+1\\right)"},
        {"open interval the Brazilian way",
         Omml(E("d", Pr("d", V("begChr", "]") + V("endChr", "[") + V("sepChr", ",")) + E("e", R("-2")) +
                         E("e", R("8")))),
         "\\left]-2,8\\right["},
        {"absolute value", Omml(E("d", Pr("d", V("begChr", "|") + V("endChr", "|")) + E("e", x))),
         "\\left|x\\right|"},
        {"norm", Omml(E("d", Pr("d", V("begChr", "‖") + V("endChr", "‖")) + E("e", R("v")))),
         "\\left\\|v\\right\\|"},
        {"sine", Omml(E("func", E("fName", R("sin", V("sty", "p"))) + E("e", x))), "\\sin x"},
        {"logarithm base 2",
         Omml(E("func",
                E("fName", E("sSub", E("e", R("log", V("sty", "p"))) + E("sub", R("2")))) + E("e", x))),
         "\\log_{2}x"},
        {"Portuguese sine", Omml(E("func", E("fName", R("sen")) + E("e", x))), "\\operatorname{sen}x"},
        {"Portuguese names",
         Omml(E("func", E("fName", R("tg")) + E("e", x)) + E("func", E("fName", R("cossec")) + E("e", x))),
         "\\operatorname{tg}x\\operatorname{cossec}x"},
        {"hat", Omml(E("acc", E("e", x))), "\\hat{x}"},
        {"vector", Omml(E("acc", Pr("acc", V("chr", "\u20D7")) + E("e", R("v")))), "\\vec{v}"},
        {"dot", Omml(E("acc", Pr("acc", V("chr", "\u0307")) + E("e", x))), "\\dot{x}"},
        {"bar over", Omml(E("bar", Pr("bar", V("pos", "top")) + E("e", R("AB")))), "\\overline{AB}"},
        {"arrow over a segment",
         Omml(E("groupChr", Pr("groupChr", V("chr", "→") + V("pos", "top")) + E("e", R("AB")))),
         "\\overrightarrow{AB}"},
        {"underbrace", Omml(E("groupChr", E("e", R("a+b")))), "\\underbrace{a+b}"},
        {"limit",
         Omml(E("func",
                E("fName", E("limLow", E("e", R("lim", V("sty", "p"))) + E("lim", R("x→0")))) + E("e", x))),
         "\\lim_{x \\to 0}x"},
        {"matrix in parentheses",
         Omml(E("d",
                E("e", E("m", E("mr", E("e", a) + E("e", b)) + E("mr", E("e", R("c")) + E("e", R("d"))))))),
         "\\begin{pmatrix}a&b\\\\c&d\\end{pmatrix}"},
        {"matrix between bars",
         Omml(E("d", Pr("d", V("begChr", "|") + V("endChr", "|")) + E("e", E("m", E("mr", E("e", a)))))),
         "\\begin{vmatrix}a\\end{vmatrix}"},
        {"matrix in brackets",
         Omml(E("d", Pr("d", V("begChr", "[") + V("endChr", "]")) + E("e", E("m", E("mr", E("e", a)))))),
         "\\begin{bmatrix}a\\end{bmatrix}"},
        {"cases",
         Omml(E("d", Pr("d", V("begChr", "{") + V("endChr", "")) +
                         E("e", E("eqArr", E("e", R("x,&amp;x≥0")) + E("e", R("-x,&amp;x&lt;0")))))),
         "\\begin{cases}x,&x\\geq 0\\\\-x,&x<0\\end{cases}"},
        {"aligned equations", Omml(E("eqArr", E("e", R("y&amp;=2x")) + E("e", R("&amp;=4")))),
         "\\begin{aligned}y&=2x\\\\&=4\\end{aligned}"},
        {"border box", Omml(E("borderBox", E("e", x))), "\\boxed{x}"},
        {"hidden phantom", Omml(R("a") + E("phant", Pr("phant", V("show", "0")) + E("e", x))),
         "a\\phantom{x}"},
        {"normal text", Omml(R("v=") + R("10 m/s", "<m:nor/>")), "v=\\text{10 m/s}"},
        {"upright unit", Omml(R("5") + R("kg", V("sty", "p"))), "5\\mathrm{kg}"},
        {"double-struck", Omml(R("x∈") + R("R", V("scr", "double-struck"))), "x\\in\\mathbb{R}"},
        {"double-struck character", Omml(R("ℝ")), "\\mathbb{R}"},
        {"decimal comma", Omml(R("0,1+2,5")), "0{,}1+2{,}5"},
        {"symbols and Greek", Omml(R("α≤β≥γ≠δ∈A∉B∪C∩D⊂E⊄F∅∞→∂∇±×÷")),
         "\\alpha\\leq\\beta\\geq\\gamma\\neq\\delta\\in A\\notin B\\cup C\\cap D\\subset E\\not\\subset "
         "F\\varnothing\\infty\\rightarrow\\partial\\nabla\\pm\\times\\div"},
        {"a space Word shows", Omml(R("a b")), "a\\ b"},
        {"tracked insertion kept, deletion left out",
         Omml("<w:ins>" + R("2") + "</w:ins><w:del>" + R("3") + "</w:del>" + x), "2x"},
        {"TeX's own characters", Omml(R("{a}%#")), "\\{a\\}\\%\\#"},
    };
    Confere(casos, OmmlParaTex);
}

// Calls the converter directly instead of going through Confere, which demands that estranhos be
// empty. It therefore also runs where KaTeX is not installed.
TEST(OmmlParaTex, AnElementItDoesNotKnowKeepsItsTextAndIsNamed) {
    const TexDaFormula t = OmmlParaTex(Ler(Omml(R("a") + E("novo", R("xy")))));
    // The name is reported with its prefix, and once: the run inside the unknown element is
    // understood and adds nothing to the list.
    EXPECT_EQ(t.estranhos, std::vector<std::string>{"m:novo"});
    // Looks for the text anywhere in the TeX, leaving open what the converter writes around it.
    EXPECT_NE(t.tex.find("xy"), std::string::npos) << t.tex;
}

// Adds the semantics wrapper and a StarMath annotation beside the formula. The annotation holds a
// word on purpose: a converter that read it as content would add "ignorada" to the TeX, and the
// comparisons would fail.
std::string Mml(std::string_view corpo) {
    return "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><semantics><mrow>" + std::string(corpo) +
           "</mrow><annotation encoding=\"StarMath 5.0\">ignorada</annotation></semantics></math>";
}

// The same notions as in the Word cases, reached by other markup. A function is recognised from
// the text of a plain mi, a mover marked as an accent with an arrow becomes \vec, and mfenced
// without separators puts a comma between its children.
TEST(MathmlParaTex, LibreOfficesConstructsShowAsItShowsThem) {
    const std::vector<Caso> casos = {
        {"fraction", Mml("<mfrac><mi>b</mi><mrow><mn>2</mn><mi>a</mi></mrow></mfrac>"), "\\frac{b}{2a}"},
        {"power", Mml("<msup><mi>x</mi><mn>2</mn></msup>"), "x^{2}"},
        {"index", Mml("<msub><mi>a</mi><mi>n</mi></msub>"), "a_{n}"},
        {"both", Mml("<msubsup><mi>a</mi><mn>1</mn><mn>2</mn></msubsup>"), "a_{1}^{2}"},
        {"sum with limits",
         Mml("<munderover><mo>∑</mo><mrow><mi>i</mi><mo>=</mo><mn>1</mn></mrow><mi>n</mi></munderover><mi>i</"
             "mi>"),
         "\\sum_{i=1}^{n}i"},
        {"root", Mml("<mroot><mi>x</mi><mn>3</mn></mroot>"), "\\sqrt[3]{x}"},
        {"square root", Mml("<msqrt><mi>x</mi></msqrt>"), "\\sqrt{x}"},
        {"stretchy parentheses",
         Mml("<mrow><mo fence=\"true\" stretchy=\"true\">(</mo><mi>x</mi><mo fence=\"true\" "
             "stretchy=\"true\">)</mo></mrow>"),
         "\\left(x\\right)"},
        {"fenced", Mml("<mfenced open=\"[\" close=\"]\"><mi>a</mi><mi>b</mi></mfenced>"),
         "\\left[a,b\\right]"},
        {"table", Mml("<mtable><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr></mtable>"),
         "\\begin{matrix}a&b\\end{matrix}"},
        {"upright identifier", Mml("<mi mathvariant=\"normal\">d</mi><mi>x</mi>"), "\\mathrm{d}x"},
        {"double-struck identifier", Mml("<mi mathvariant=\"double-struck\">R</mi>"), "\\mathbb{R}"},
        {"function name", Mml("<mi>sin</mi><mi>x</mi>"), "\\sin x"},
        {"text", Mml("<mtext>se x &gt; 0</mtext>"), "\\text{se x > 0}"},
        {"accent", Mml("<mover accent=\"true\"><mi>v</mi><mo>→</mo></mover>"), "\\vec{v}"},
        {"decimal comma", Mml("<mn>0,1</mn>"), "0{,}1"},
    };
    Confere(casos, MathmlParaTex);
}

}  // namespace
}  // namespace quizarno::leitura
