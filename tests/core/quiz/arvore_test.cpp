#include "quiz/arvore.h"

#include <gtest/gtest.h>

#include <string>

namespace quizarno::quiz {
namespace {

ArvoreXml Ler(const std::string& xml) {
    return LerArvore(xml, OrigemXml{xml, 0, false});
}

using Conteudo = Elemento::Conteudo;

TEST(ArvoreXml, ElementsTakeMoodlesShape) {
    const ArvoreXml a = Ler("<quiz><a>texto</a><b></b><c>  \n </c><d><e/>x<f/>y</d></quiz>");
    ASSERT_EQ(a.erro, 0);
    ASSERT_EQ(a.raiz.size(), 1u);
    const Elemento& quiz = a.raiz[0];
    EXPECT_EQ(quiz.Primeiro("a")->conteudo, Conteudo::Texto);
    EXPECT_EQ(quiz.Primeiro("a")->texto, "texto");
    EXPECT_EQ(quiz.Primeiro("b")->conteudo, Conteudo::Vazio);
    EXPECT_EQ(quiz.Primeiro("c")->conteudo, Conteudo::Vazio);  // blanks only
    const Elemento* d = quiz.Primeiro("d");
    EXPECT_EQ(d->conteudo, Conteudo::Filhos);
    EXPECT_EQ(d->texto, "y");  // beside elements only the last piece of text is kept
    EXPECT_EQ(d->filhos.size(), 2u);
}

TEST(ArvoreXml, TextPiecesAreJoinedAndBlankPiecesDropped) {
    // An entity, a CDATA section and plain text are separate pieces; a piece of blanks alone is dropped.
    const ArvoreXml a = Ler("<q><t>a &amp; b</t><u>x<![CDATA[ ]]>y</u><v><![CDATA[<p>1</p>]]></v></q>");
    ASSERT_EQ(a.erro, 0);
    EXPECT_EQ(a.raiz[0].Primeiro("t")->texto, "a & b");
    EXPECT_EQ(a.raiz[0].Primeiro("u")->texto, "xy");
    EXPECT_EQ(a.raiz[0].Primeiro("v")->texto, "<p>1</p>");
}

TEST(ArvoreXml, AnElementLeftOpenIsNoErrorAndKeepsTheChildrensShape) {
    const std::string xml = "<quiz><question><name><text>Q";
    const ArvoreXml a = Ler(xml);
    EXPECT_EQ(a.erro, 0);
    EXPECT_EQ(a.abertos, 4u);
    const Elemento* texto = a.raiz[0].Primeiro("question")->Primeiro("name")->Primeiro("text");
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->aberto);
    EXPECT_EQ(texto->conteudo, Conteudo::Filhos);
    EXPECT_LE(a.consumidos, xml.size());
}

TEST(ArvoreXml, MismatchedEndTagNamesTheElementLeftOpen) {
    const ArvoreXml a = Ler("<quiz>\n<question>\n<name>\n</question>\n</quiz>");
    EXPECT_EQ(a.erro, 76);  // XML_ERR_TAG_NAME_MISMATCH
    EXPECT_EQ(a.nomeErro, "name");
    EXPECT_EQ(a.linhaAberto, 3u);
    EXPECT_EQ(a.linhaErro, 4u);
}

TEST(ArvoreXml, UndeclaredEntityIsAnErrorButALoneAmpersandOnlyStopsTheParser) {
    EXPECT_EQ(Ler("<quiz>&nbsp;</quiz>").erro, 26);  // XML_ERR_UNDECLARED_ENTITY
    // Never told that the input has ended, the parser waits for the rest of "& b": no error, nothing more
    // read.
    const ArvoreXml a = Ler("<quiz>a & b</quiz>");
    EXPECT_EQ(a.erro, 0);
    EXPECT_EQ(a.abertos, 1u);
}

TEST(ArvoreXml, LinesAreThoseOfTheFileAsOpened) {
    // Blank lines trimmed before parsing still count, and so do CR line ends of a file without LF.
    const std::string crlf = "\r\n\r\n<quiz>\r\n<q/>\r\n</quiz>";
    const ArvoreXml a = LerArvore(crlf.substr(4), OrigemXml{crlf, 4, false});
    EXPECT_EQ(a.raiz[0].linha, 3u);
    EXPECT_EQ(a.raiz[0].Primeiro("q")->linha, 4u);

    const std::string cr = "<quiz>\r<a/>\r\r<b/>\r</quiz>";
    std::string semCr;
    for (char c : cr)
        if (c != '\r')
            semCr += c;
    const ArvoreXml b = LerArvore(semCr, OrigemXml{cr, 0, true});
    EXPECT_EQ(b.raiz[0].Primeiro("a")->linha, 2u);
    EXPECT_EQ(b.raiz[0].Primeiro("b")->linha, 4u);
}

TEST(ArvoreXml, PiecesAtTheEdgeOfA4096ByteChunkAreKeptWhole) {
    // The text runs across the first chunk's end; it must come out whole, as in one piece.
    const std::string antes(4090, ' ');
    const std::string xml = "<quiz>" + antes + "<t>abc&amp;def</t></quiz>";
    const ArvoreXml a = Ler(xml);
    ASSERT_EQ(a.erro, 0);
    EXPECT_EQ(a.raiz[0].Primeiro("t")->texto, "abc&def");
}

}  // namespace
}  // namespace quizarno::quiz
