// Any value, however odd, gives a block that an XML parser reads back as exactly the strings the
// template prescribes, each value as it was given; only characters XML forbids come back as spaces.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

#include "apoio.h"
#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "format/preenchimento.h"

namespace quizarno::format {
namespace {

using cp1252::SubstituidoTodos;

// The strings a parser gives back for one question, copied out so that they outlive the parsed
// document.
struct Lido {
    std::string nome, texto, feedback;
    std::vector<std::pair<std::string, std::string>> respostas;  // (fraction, text)
};

xmlNodePtr Filho(xmlNodePtr no, const char* nome) {
    // A null node is taken as one without children and gives null, so calls can be nested: a
    // missing element ends as an empty string in Conteudo, and the comparison fails instead of the
    // program.
    for (xmlNodePtr c = no ? no->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, BAD_CAST nome))
            return c;
    return nullptr;
}

std::string Conteudo(xmlNodePtr no) {
    // libxml2 hands over a new string that the caller must free, hence the copy into r first. The
    // content of the node's text and CDATA children comes joined, so a value split over two CDATA
    // sections reads as one.
    xmlChar* c = xmlNodeGetContent(no);
    std::string r = c ? reinterpret_cast<const char*>(c) : "";
    xmlFree(c);
    return r;
}

// Parses "<quiz>" + block + "</quiz>"; ADD_FAILURE when it is not well-formed.
bool Ler(const std::string& bloco, Lido& lido) {
    // The block is in Windows-1252 and goes through the same conversion as a file on its way out,
    // so the parser sees what a reader of the file would.
    const std::string utf8 = cp1252::QuizParaSaida("<quiz>\r\n" + bloco + "</quiz>\r\n");
    xmlDocPtr doc = xmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // Returns before lido is touched; the caller's ASSERT then shows the values that broke the
    // block.
    if (!doc)
        return false;
    xmlNodePtr q = Filho(xmlDocGetRootElement(doc), "question");
    lido.nome = Conteudo(Filho(Filho(q, "name"), "text"));
    lido.texto = Conteudo(Filho(Filho(q, "questiontext"), "text"));
    lido.feedback = Conteudo(Filho(Filho(q, "generalfeedback"), "text"));
    for (xmlNodePtr c = q ? q->children : nullptr; c; c = c->next) {
        // The line breaks and blanks between elements are text nodes and are skipped here.
        if (c->type != XML_ELEMENT_NODE || !xmlStrEqual(c->name, BAD_CAST "answer"))
            continue;
        xmlChar* f = xmlGetProp(c, BAD_CAST "fraction");
        lido.respostas.emplace_back(reinterpret_cast<const char*>(f), Conteudo(Filho(c, "text")));
        xmlFree(f);
    }
    xmlFreeDoc(doc);
    return true;
}

// What a parser must give back for a value: forbidden characters as spaces, line ends as LF, UTF-8.
std::string Esperado(std::string s) {
    // The cast matters where char is signed: byte E3 would be negative, count as below 0x20 and
    // become a blank.
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            c = ' ';
    }
    // CR LF goes first: with the lone CR replaced before it, "a\r\nb" would come back with two
    // line ends instead of one.
    s = SubstituidoTodos(s, "\r\n", "\n");
    s = SubstituidoTodos(s, "\r", "\n");
    return cp1252::ParaUtf8(s);
}

TEST(PreencherQuestao, AnyValueParsesBackToThePrescribedStrings) {
    teste::TextosAleatorios textos(
        {"&",       "<",    ">",    "]]>",  "]]",   "]",  ">",      "<![CDATA[", "&amp;",
         "\x01",    "\x0B", "\x1F", "\t",   "\r\n", "\r", "#texto", "#feedback", "#alternativas",
         "#answer", "\xE3", "\x80", "\x81", "x",    " ",  "'",      "\""},
        1215);
    auto sorteia = [&] { return textos.Gerar(6); };
    for (int i = 0; i < 3000; ++i) {
        const std::string rotulo = sorteia(), texto = sorteia(), feedback = sorteia(), a1 = sorteia(),
                          a2 = sorteia();
        const Texto alternativas =
            JuntarAlternativas({PreencherAlternativa("100", a1), PreencherAlternativa("0", a2)});
        Lido lido;
        ASSERT_TRUE(Ler(PreencherQuestao(rotulo, texto, feedback, alternativas), lido))
            << rotulo << '|' << texto;

        // A placeholder word inside a value stays: the values are never searched.
        EXPECT_EQ(lido.nome, Esperado("Quest\xE3o " + rotulo + " "));
        EXPECT_EQ(lido.texto, Esperado("<p>" + texto + "<br></p>\t  \r\n\t  "));
        EXPECT_EQ(lido.feedback,
                  Esperado("<p>Quest\xE3o " + rotulo + " <br></p><p><br></p><p>" + feedback + "</p>"));
        ASSERT_EQ(lido.respostas.size(), 2u);
        EXPECT_EQ(lido.respostas[0].first, "100");
        EXPECT_EQ(lido.respostas[0].second, Esperado("<p>" + a1 + "<br></p>"));
        EXPECT_EQ(lido.respostas[1].first, "0");
        EXPECT_EQ(lido.respostas[1].second, Esperado("<p>" + a2 + "<br></p>"));
    }
}

}  // namespace
}  // namespace quizarno::format
