// Pictures carried into a question block: marks become <img> elements and the fields carry the files.
#include "format/imagens_embutidas.h"

#include <gtest/gtest.h>

#include "format/preenchimento.h"
#include "leitura/base64.h"

namespace quizarno::format {
namespace {

Texto Marca(std::size_t i) {
    Texto t;
    comum::AcrescentaMarca(t, i);
    return t;
}

// Three kinds of picture by index: 0 has a size, 1 has none and so gets no width or height, and 2
// has no bytes and cannot be embedded.
const comum::Imagens& Lista() {
    static const comum::Imagens lista = {
        {"a.png", "png", "PNGBYTES", 48, 32, 1},
        {"b.gif", "gif", "GIF", 0, 0, 2},
        {"fora.wmf", "wmf", "", 0, 0, 3},  // stays out of the quiz: no bytes
    };
    return lista;
}

// The argument starts with the file name and brings its own closing quote, so that a size can
// follow it: a.png" width="48" height="32" fits straight after the folder.
Texto Img(const char* atributos) {
    return Texto("<img src=\"@@PLUGINFILE@@/") + atributos + " alt=\"\">";
}
// The element a field carries for a picture: the name has to match the one in the image's address,
// and the content is the bytes in base64.
Texto Arquivo(const char* nome, std::string_view bytes) {
    return Texto("<file name=\"") + nome + "\" path=\"/\" encoding=\"base64\">" + leitura::ParaBase64(bytes) +
           "</file>";
}

struct Caso {
    const char* nome;
    Texto entrada;
    Texto esperado;
    // Indices of the list that went into the block, each once, however many marks or fields used
    // it.
    std::vector<std::size_t> embutidas;
    // Indices met in the block that have no bytes to embed. A mark in the name, or one past the
    // list, is in neither list.
    std::vector<std::size_t> deixadas;
};

// A picture's file goes right after the </text> of the field showing it. Two marks in one field
// share a file, while two fields need one each. Where a mark vanishes between "]" and "]>", the
// CDATA section is closed and reopened, or the text would end it too early.
TEST(EmbutirImagens, MarksBecomePicturesAndTheFieldCarriesTheirFiles) {
    const Texto img0 = Img("a.png\" width=\"48\" height=\"32\""), img1 = Img("b.gif\"");
    const Texto arq0 = Arquivo("a.png", "PNGBYTES"), arq1 = Arquivo("b.gif", "GIF");
    const Caso casos[] = {
        {"no mark", "<text><![CDATA[<p>x</p>]]></text>", "<text><![CDATA[<p>x</p>]]></text>", {}, {}},
        {"one mark",
         "<q><text><![CDATA[<p>a" + Marca(0) + "b</p>]]></text></q>",
         "<q><text><![CDATA[<p>a" + img0 + "b</p>]]></text>" + arq0 + "</q>",
         {0},
         {}},
        {"twice in one field: one file",
         "<text><![CDATA[" + Marca(0) + Marca(1) + Marca(0) + "]]></text>",
         "<text><![CDATA[" + img0 + img1 + img0 + "]]></text>" + arq0 + arq1,
         {0, 1},
         {}},
        {"in two fields: a file in each",
         "<text><![CDATA[" + Marca(0) + "]]></text>\r\n<answer><text><![CDATA[" + Marca(0) +
             "]]></text></answer>",
         "<text><![CDATA[" + img0 + "]]></text>" + arq0 + "\r\n<answer><text><![CDATA[" + img0 +
             "]]></text>" + arq0 + "</answer>",
         {0},
         {}},
        {"no bytes: nothing left",
         "<text><![CDATA[a " + Marca(2) + "b]]></text>",
         "<text><![CDATA[a b]]></text>",
         {},
         {2}},
        {"plain text of the name: dropped",
         "<name><text>1" + Marca(0) + " - X</text></name>",
         "<name><text>1 - X</text></name>",
         {},
         {}},
        {"a CDATA section split by the text's ]]>",
         "<text><![CDATA[a]]]]><![CDATA[>" + Marca(1) + "]]></text>",
         "<text><![CDATA[a]]]]><![CDATA[>" + img1 + "]]></text>" + arq1,
         {1},
         {}},
        {"what is left out never makes a \"]]>\" of the text around it",
         "<text><![CDATA[a]" + Marca(2) + "]>b]]" + Marca(2) + ">\x81]]></text>",
         "<text><![CDATA[a]]]><![CDATA[]>b]]]]><![CDATA[>]]></text>",
         {},
         {2}},
        {"a mark past the list is text's own and goes",
         "<text><![CDATA[" + Marca(7) + "]]></text>",
         "<text><![CDATA[7]]></text>",
         {},
         {}},
    };
    for (const Caso& c : casos) {
        // The block is changed in place, so each case works on a copy of its input.
        Texto bloco = c.entrada;
        const ImagensDaQuestao met = EmbutirImagens(bloco, Lista());
        EXPECT_EQ(bloco, c.esperado) << c.nome;
        EXPECT_EQ(met.embutidas, c.embutidas) << c.nome;
        EXPECT_EQ(met.deixadas, c.deixadas) << c.nome;
    }
}

// Builds the expected block from the same question without pictures, which shows that embedding
// adds the elements and their files and alters nothing else.
TEST(EmbutirImagens, AFilledQuestionKeepsItsShapeAroundThePictures) {
    const Texto alternativas = PreencherAlternativa("100", "azul " + Marca(1)) + "\r\n";
    Texto bloco = PreencherQuestao("1 - X", "veja " + Marca(0), "", alternativas);
    const Texto semImagens =
        PreencherQuestao("1 - X", "veja ", "", PreencherAlternativa("100", "azul ") + "\r\n");
    EmbutirImagens(bloco, Lista());
    // Each position is searched again after the insertion before it, so shifted text does no harm.
    // The added numbers are lengths: 5 for "veja " or "azul ", 10 for "]]></text>" and 7 for
    // "</text>", which puts a file just past its field's text.
    Texto esperado = semImagens;
    esperado.insert(esperado.find("veja ") + 5, Img("a.png\" width=\"48\" height=\"32\""));
    esperado.insert(esperado.find("]]></text>") + 10, Arquivo("a.png", "PNGBYTES"));
    esperado.insert(esperado.find("azul ") + 5, Img("b.gif\""));
    esperado.insert(esperado.find("</text></answer>") + 7, Arquivo("b.gif", "GIF"));
    EXPECT_EQ(bloco, esperado);
}

}  // namespace
}  // namespace quizarno::format
