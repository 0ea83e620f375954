#include "leitura/svg_seguro.h"

#include <gtest/gtest.h>

#include <string>

#include "apoio.h"

namespace quizarno::leitura {
namespace {

constexpr std::string_view kCabeca = R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                     R"(xmlns:xlink="http://www.w3.org/1999/xlink" width="40" height="30">)";

std::string Svg(std::string_view corpo) {
    return std::string(kCabeca) + std::string(corpo) + "</svg>";
}

// What it is written again as: the declaration, then the picture without what was taken out.
std::string Reescrito(std::string_view corpo) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Svg(corpo);
}

// A picture that can run nothing and reach nothing outside itself is kept byte for byte, its document
// type, comments and own references included.
TEST(TornarSvgSeguro, KeepsASafePictureByteForByte) {
    const std::string casos[] = {
        "<?xml version=\"1.0\" standalone=\"no\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n" +
            Svg("<!-- selo --><defs><linearGradient id=\"g\"/></defs><rect fill=\"url(#g)\" "
                "style=\"stroke:url('#g')\"/><use xlink:href=\"#g\"/>"),
        Svg("<image href=\"data:image/png;base64,iVBORw0KGgo=\"/><a href=\"\"><text>a &lt; b &amp; "
            "&#233;</text></a><style>rect { fill: red }</style>"),
    };
    for (const std::string& svg : casos) {
        const SvgSeguro s = TornarSvgSeguro(svg);
        ASSERT_TRUE(s.bytes) << svg;
        EXPECT_EQ(*s.bytes, svg);
        EXPECT_FALSE(s.alterado) << svg;
    }
}

// Whatever would run a script, or fetch something from elsewhere when Moodle serves the picture from its
// own site, is taken out; the rest is written again as it was.
TEST(TornarSvgSeguro, TakesOutScriptsHandlersAndOutsideReferences) {
    const std::pair<std::string, std::string> casos[] = {
        {"<script>alert(1)</script><rect/>", "<rect></rect>"},
        {"<SCRIPT xlink:href=\"x.js\"/><rect/>", "<rect></rect>"},
        {"<rect onload=\"alert(1)\" width=\"4\" OnClick=\"x()\"/>", "<rect width=\"4\"></rect>"},
        {"<a xlink:href=\"javascript:alert(1)\"><text>t</text></a>", "<a><text>t</text></a>"},
        {"<a href=\" JaVa&#9;ScRiPt:alert(1)\">t</a>", "<a>t</a>"},
        {"<a href=\"vbscript:x\">t</a>", "<a>t</a>"},
        {"<image href=\"https://exemplo.org/rastreio.png\" width=\"1\"/>", "<image width=\"1\"></image>"},
        {"<image xlink:href=\"file:///etc/passwd\"/>", "<image></image>"},
        {"<use href=\"outro.svg#a\"/>", "<use></use>"},
        {"<rect fill=\"url(http://exemplo.org/f.svg#g)\" x=\"1\"/>", "<rect x=\"1\"></rect>"},
        {"<rect style=\"fill:url(//exemplo.org/g)\"/>", "<rect></rect>"},
        {"<rect style=\"background:u\\rl(x)\"/>", "<rect></rect>"},
        {"<style>@import url(x.css); rect { fill: red }</style><rect/>", "<style></style><rect></rect>"},
        {"<style>rect { fill: url(http://x/y) }</style>", "<style></style>"},
        {"<style>rect{}<g/>@import url(x.css);</style>", "<style></style>"},
        {"<style>rect { fill: red }<g/></style>", "<style>rect { fill: red }</style>"},
        {"<foreignObject><body xmlns=\"http://www.w3.org/1999/xhtml\"><iframe src=\"x\"/></body>"
         "</foreignObject><rect/>",
         "<rect></rect>"},
        {"<a><set attributeName=\"href\" to=\"javascript:alert(1)\"/>t</a>", "<a>t</a>"},
        {"<a><animate attributeName=\"xlink:href\" values=\"https://x\"/>t</a>", "<a>t</a>"},
        {"<g xml:base=\"https://exemplo.org/\"><use href=\"#a\"/></g>", "<g><use href=\"#a\"></use></g>"},
        {"<!-- c --><iframe src=\"https://x\"/><embed src=\"a.swf\"/><object data=\"a\"/><rect/>",
         "<rect></rect>"},
        {"<text title=\"a&quot;b\">x<![CDATA[<y>]]></text><script/>",
         "<text title=\"a&quot;b\">x&lt;y&gt;</text>"},
    };
    for (const auto& [corpo, esperado] : casos) {
        const SvgSeguro s = TornarSvgSeguro(Svg(corpo));
        ASSERT_TRUE(s.bytes) << corpo;
        EXPECT_EQ(*s.bytes, Reescrito(esperado)) << corpo;
        EXPECT_TRUE(s.alterado) << corpo;
    }
    // A document type that could give the picture a handler by default is not kept; nor is a style sheet
    // or a transformation fetched from elsewhere.
    for (const std::string antes :
         {"<!DOCTYPE svg [<!ATTLIST svg onload CDATA \"alert(1)\">]>", "<!DOCTYPE svg [<!ENTITY e \"x\">]>",
          "<?xml version=\"1.0\"?><?xml-stylesheet type=\"text/xsl\" href=\"https://x/t.xsl\"?>",
          "<?xml-stylesheet href=\"https://x/a.css\"?>"}) {
        const SvgSeguro s = TornarSvgSeguro(antes + Svg("<rect/>"));
        ASSERT_TRUE(s.bytes) << antes;
        EXPECT_EQ(*s.bytes, Reescrito("<rect></rect>")) << antes;
        EXPECT_TRUE(s.alterado) << antes;
    }
}

// Pictures made of safe and unsafe pieces at random: what is embedded holds nothing unsafe, so that made
// safe once more it is kept byte for byte.
TEST(TornarSvgSeguro, WhatIsEmbeddedIsSafeAsItStands) {
    teste::TextosAleatorios pecas(
        {"<g>", "</g>", "<a href=\"#x\">", "</a>", "<rect/>", "<script>x</script>", "<rect onclick=\"x\"/>",
         "<image href=\" java\tscript:x\"/>", "<use xlink:href=\"http://h/a.svg#b\"/>",
         "<style>a{b:url(http://h)}</style>", "<style>a{fill:red}</style>", "<rect style=\"fill:url(#g)\"/>",
         "<foreignObject><p>x</p></foreignObject>", "<set attributeName=\"href\"/>", "texto &amp; &lt;",
         "<![CDATA[a < b]]>", "<!-- c -->", "<g xml:base=\"http://h/\">", "<text title=\"&quot;\">t</text>"},
        20260105);
    int alterados = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string svg = Svg(pecas.Gerar(1, 12));
        const SvgSeguro s = TornarSvgSeguro(svg);
        if (!s.bytes)
            continue;  // unbalanced <g>: not XML
        alterados += s.alterado ? 1 : 0;
        const SvgSeguro de_novo = TornarSvgSeguro(*s.bytes);
        ASSERT_TRUE(de_novo.bytes) << svg;
        EXPECT_FALSE(de_novo.alterado) << svg << "\n" << *s.bytes;
        for (const char* perigo : {"<script", "onclick", "javascript", "http://h", "foreignObject", "<set"})
            EXPECT_EQ(s.bytes->find(perigo), std::string::npos) << perigo << " in " << *s.bytes;
    }
    EXPECT_GT(alterados, 100);
}

// A picture whose meaning cannot be checked is not embedded at all.
TEST(TornarSvgSeguro, RefusesWhatCannotBeChecked) {
    const std::string casos[] = {
        "<!DOCTYPE svg [<!ENTITY e \"&#60;script&#62;alert(1)&#60;/script&#62;\">]>" + Svg("<g>&e;</g>"),
        "<!DOCTYPE svg [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" + Svg("<text>&e;</text>"),
        Svg("<rect>"),
        "<svg",
    };
    for (const std::string& svg : casos)
        EXPECT_FALSE(TornarSvgSeguro(svg).bytes) << svg;
}

}  // namespace
}  // namespace quizarno::leitura
