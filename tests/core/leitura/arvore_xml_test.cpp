// The tree of one formula read out of a part's stream: what is kept, what is read through.
#include "leitura/arvore_xml.h"

#include <gtest/gtest.h>

namespace quizarno::leitura {
namespace {

ElementoXml Raiz(LeitorXml& x, int profundidade, PularElemento pular) {
    while (x.Proximo())
        if (x.Tipo() == LeitorXml::No::Inicio && x.Nome() == "a")
            return LerElemento(x, profundidade, pular);
    return {};
}

TEST(ArvoreXml, SkippedAndTooDeepElementsAreReadThroughAndWhatFollowsIsKept) {
    const std::string xml =
        "<doc><a xmlns='urn:x' xmlns:y='urn:y'><y:b k='1'>um<pr><b>dentro</b><c/></pr>dois</y:b>"
        "<c><d><e>fundo</e></d>tres</c></a><depois/></doc>";
    LeitorXml x(xml);
    const ElementoXml a = Raiz(x, 3, [](const LeitorXml& e) { return e.Nome() == "pr"; });
    ASSERT_EQ(a.filhos.size(), 2u);
    const ElementoXml& b = a.filhos[0];
    EXPECT_EQ(b.nome, "b");
    EXPECT_EQ(b.espaco, "urn:y");
    ASSERT_NE(b.Atributo("k"), nullptr);
    EXPECT_EQ(*b.Atributo("k"), "1");
    EXPECT_TRUE(b.filhos.empty());  // the skipped element, and the b and c inside it
    EXPECT_EQ(b.texto, "umdois");
    const ElementoXml& c = a.filhos[1];
    EXPECT_EQ(c.espaco, "urn:x");
    ASSERT_EQ(c.filhos.size(), 1u);
    EXPECT_TRUE(c.filhos[0].filhos.empty());  // e is past three levels
    EXPECT_EQ(c.filhos[0].texto, "");
    EXPECT_EQ(c.texto, "tres");
    ASSERT_TRUE(x.Proximo());
    EXPECT_EQ(x.Nome(), "depois");
}

}  // namespace
}  // namespace quizarno::leitura
