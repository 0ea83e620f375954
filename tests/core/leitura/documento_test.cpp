// Reading .docx, .odt and flat ODF banks: the mapping of the document to lines, the pictures, and what
// is refused.
#include "leitura/documento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "documento_teste.h"
#include "zip_bomba.h"

namespace quizarno::leitura {
namespace {

using teste::Docx;
using teste::Fodt;
using teste::Legivel;
using teste::Odt;
using teste::ZipBomba;

// QUIZARNO_TEST_DATA must be defined by the build as a string literal naming the test data
// directory. Callers pass paths relative to its documentos folder, such as "docx/imagens.docx".
std::string Documentos(const std::string& nome) {
    return std::string(QUIZARNO_TEST_DATA) + "/documentos/" + nome;
}

// Binary mode hands the bytes over unchanged, which zip packages and picture comparisons depend
// on. A file that cannot be opened gives an empty string and no error here, so a wrong path shows
// up as a failed expectation in the calling test.
std::string Ler(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The run keeps blanks at its ends because of xml:space="preserve"; without it "um " followed by
// "só" could lose its space. The text goes into the XML unescaped, so callers must not pass
// ampersands or angle brackets.
std::string R(std::string_view texto) {
    return "<w:r><w:t xml:space=\"preserve\">" + std::string(texto) + "</w:t></w:r>";
}

// The hand-written packages (tests/data/documentos/ooxml/NOME, zipped into docx/NOME.docx) against the
// lines they must give (ooxml/NOME.esperado.txt).
TEST(LerDocumento, HandWrittenPackagesGiveTheirExpectedLines) {
    // Counts the comparisons made, so that a directory without expectation files cannot let the
    // test pass having checked nothing.
    int vistos = 0;
    for (const auto& e : std::filesystem::directory_iterator(Documentos("ooxml"))) {
        const std::string nome = e.path().filename().string();
        if (!nome.ends_with(".esperado.txt"))
            continue;
        // 13 is the length of ".esperado.txt": a name of 19 characters such as
        // "tabela.esperado.txt" leaves the 6 of "tabela", which then names the package in docx.
        const std::string base = nome.substr(0, nome.size() - 13);
        const BancoLido b = LerDocumento(Ler(Documentos("docx/" + base + ".docx")));
        EXPECT_EQ(Legivel(b), Ler(e.path().string())) << base;
        ++vistos;
    }
    EXPECT_GE(vistos, 8);
}

TEST(LerDocumento, MapsRunsBreaksAndTabsOfADocx) {
    // The expected lines are in the form Legivel gives: UTF-8, with a line feed after each line.
    // The text itself ends its lines with CR LF, as the test of nested text boxes shows by
    // comparing it directly.
    struct Caso {
        std::string corpo;
        const char* linhas;
    };
    // An empty paragraph still gives an empty line. A tab stop defined in the paragraph properties
    // gives no text, while a tab inside a run does. A page break splits the line only when text
    // stands before it in the paragraph. Soft hyphens vanish, a non-breaking one becomes a plain
    // hyphen, and text inside run properties is ignored though the bold set there is kept.
    const Caso casos[] = {
        {"<w:p>" + R("um ") + R("só") + "</w:p><w:p/>" + "<w:p>" + R("dois") + "</w:p>", "um só\n\ndois\n"},
        {"<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" "
         "w:pos=\"10\"/></w:tabs></w:pPr><w:r><w:tab/><w:t>a</w:t></w:r></w:p>",
         "\ta\n"},
        {"<w:p><w:r><w:t>a</w:t><w:br/><w:t>b</w:t><w:cr/><w:t>c</w:t></w:r></w:p>", "a\nb\nc\n"},
        {"<w:p><w:r><w:br w:type=\"page\"/><w:t>nova página</w:t></w:r></w:p>", "nova página\n"},
        {"<w:p><w:r><w:t>meio</w:t><w:br w:type=\"page\"/><w:t>fim</w:t></w:r></w:p>", "meio\nfim\n"},
        {"<w:p>" +
             R("ca\xC2\xAD"
               "sa") +
             "<w:r><w:softHyphen/><w:t>x</w:t><w:noBreakHyphen/><w:t>y</w:t></w:r></w:p>",
         "casax-y\n"},
        {"<w:p>" + R("€ “aspas” — 中") + "</w:p>",
         "€ “aspas” — &#20013;\n"},  // outside Windows-1252: a reference
        {"<w:p>" +
             R("x\xC2\x81"
               "0\xC2\x81y") +
             "</w:p>",
         "x0y\n"},  // U+0081 would forge a picture's mark
        {"<w:p>" +
             R("x\xC2\x8D"
               "0\xC2\x8Dy\xC2\x8F"
               "1\xC2\x8F") +
             "</w:p>",
         "x0y1\n"},  // and a formula's, a tag's
        {"<w:p><w:r><w:rPr><w:b/><w:t>não é texto</w:t></w:rPr><w:t>negrito</w:t></w:r></w:p>",
         "<b>negrito</b>\n"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Legivel(LerDocumento(Docx(c.corpo))), c.linhas) << c.corpo;
}

// Every line here is the one LibreOffice's text export gives for the same paragraph.
TEST(LerDocumento, CollapsesBlanksOfAnOdtAsTheFormatSays) {
    struct Caso {
        const char* corpo;
        const char* linhas;
    };
    // A run of blanks becomes one, dropped at the start of a paragraph but kept at its end. The
    // rule carries across span borders: a blank in a span and another right after it give one.
    // Blanks from text:s are explicit and add up, so "a", a plain blank, text:s with a count of 2
    // and "b" give three blanks. Lines of a text box come before the line of the paragraph that
    // anchors it, and a frame anchored as a character separates the blanks around it, leaving
    // both.
    const Caso casos[] = {
        {"<text:p>  a   b\n c  </text:p>", "a b c \n"},
        {"<text:p>\n  fonte recuado\n</text:p>", "fonte recuado \n"},
        {"<text:p>indevidamente, </text:p><text:p>observados</text:p>", "indevidamente, \nobservados\n"},
        {"<text:p>   </text:p>", "\n"},
        {"<text:p>x<text:span>y </text:span>z</text:p>", "xy z\n"},
        {"<text:p>x<text:span> y</text:span>z</text:p>", "x yz\n"},
        {"<text:p>\"interno\"<text:span> </text:span></text:p>", "\"interno\" \n"},
        {"<text:p>x<text:span> </text:span> y</text:p>", "x y\n"},
        {"<text:p><text:span> a</text:span></text:p>", "a\n"},
        {"<text:p>a<text:s/> b</text:p>", "a  b\n"},
        {"<text:p>a <text:tab/> b</text:p>", "a \t b\n"},
        {"<text:p>a <text:line-break/> b</text:p>", "a \n b\n"},
        {"<text:p>a <text:bookmark text:name=\"m\"/> b</text:p>", "a b\n"},
        {"<text:p>a<text:s/>b<text:s text:c=\"3\"/>c</text:p>", "a b   c\n"},
        {"<text:p>a <text:s text:c=\"2\"/>b</text:p>", "a   b\n"},
        {"<text:p><text:s/>recuo</text:p>", " recuo\n"},
        {"<text:p>a<text:tab/>b<text:line-break/>c</text:p>", "a\tb\nc\n"},
        {"<text:p>x <text:span>y</text:span> <text:span> z</text:span></text:p>", "x y z\n"},
        {"<text:p>ca\xC2\xAD"
         "sa<text:soft-hyphen/>s</text:p>",
         "casas\n"},
        {"<text:p>texto<text:note><text:note-citation>1</text:note-citation><text:note-body><text:p>nota</"
         "text:p>"
         "</text:note-body></text:note> "
         "segue<office:annotation><text:p>comentário</text:p></office:annotation></text:p>",
         "texto segue\n"},
        {"<text:tracked-changes><text:changed-region><text:deletion><text:p>apagado</text:p></text:deletion>"
         "</text:changed-region></text:tracked-changes><text:p>fica</text:p>",
         "fica\n"},
        {"<table:table><table:table-row><table:table-cell><text:p>c1</text:p><text:p>c1b</text:p></"
         "table:table-cell>"
         "<table:covered-table-cell/><table:table-cell><text:p>c2</text:p></table:table-cell></"
         "table:table-row></table:table>",
         "c1\nc1b\nc2\n"},
        {"<text:p>âncora <draw:frame><draw:text-box><text:p>na "
         "caixa</text:p></draw:text-box><svg:title>título</svg:title>"
         "</draw:frame>fim</text:p>",
         "na caixa\nâncora fim\n"},
        {"<text:p>âncora <draw:frame text:anchor-type=\"as-char\"><draw:text-box><text:p>na caixa</text:p>"
         "</draw:text-box></draw:frame> fim</text:p>",
         "na caixa\nâncora  fim\n"},
        {"<text:section><text:h text:outline-level=\"1\">seção</text:h></text:section>", "seção\n"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Legivel(LerDocumento(Fodt(c.corpo))), c.linhas) << c.corpo;
        // The same body goes through the flat file and the package, so both routes must give
        // identical lines; the prefix tells them apart in a failure.
        EXPECT_EQ(Legivel(LerDocumento(Odt(c.corpo))), c.linhas) << "odt: " << c.corpo;
    }
}

// The bank with pictures in a question text, an alternative and a feedback, as LibreOffice saved it.
TEST(LerDocumento, KeepsPicturesWhereTheyStandWithTheirDisplayedSize) {
    const char* linhas =
        "1)<*> Observe a figura @0@ e responda: de que cor é o triângulo?\nA)<**>\na) azul\nb) listrado @1@\n"
        "c) verde\nd) amarelo\nf<*> O gráfico @2@ confirma: o triângulo é azul. f<**>\n\n2)<*> Qual selo @3@ "
        "é válido?\n"
        "B)<**>\na) o primeiro\nb) o segundo\nc) o terceiro\nd) nenhum\nf<*> O segundo selo é o válido. "
        "f<**>\n";
    struct Esperada {
        const char* tipo;
        int largura, altura;
        std::size_t linha;
        const char* arquivo;  // in tests/data/documentos/figuras, when the bytes are the original's
    };
    // LibreOffice keeps the pictures' bytes in .odt and .fodt; in .docx it renders the SVG as a PNG.
    const Esperada odt[] = {{"png", 48, 32, 1, "triangulo.png"},
                            {"gif", 20, 10, 4, "listras.gif"},
                            {"jpeg", 48, 48, 7, "grafico.jpg"},
                            {"svg", 40, 30, 9, "selo.svg"}};
    const Esperada docx[] = {{"png", 48, 32, 1, "triangulo.png"},
                             {"gif", 20, 10, 4, "listras.gif"},
                             {"jpeg", 48, 48, 7, "grafico.jpg"},
                             {"png", 40, 30, 9, nullptr}};
    for (const char* arquivo : {"docx/imagens.docx", "odt/imagens.odt", "fontes/imagens.fodt"}) {
        const BancoLido b = LerDocumento(Ler(Documentos(arquivo)));
        // An assertion, because the picture checks below index the list and would mean nothing for
        // a refused document.
        ASSERT_TRUE(b.texto) << arquivo << ": " << Legivel(b);
        EXPECT_EQ(Legivel(b), linhas) << arquivo;
        EXPECT_TRUE(b.achados.empty()) << arquivo;
        ASSERT_EQ(b.imagens.size(), 4u) << arquivo;
        // The folder at the start of the path picks the table: "docx/imagens.docx" takes the one
        // with the rendered PNG, while the files under odt and fontes share the other.
        const Esperada* esperadas = std::string_view(arquivo).starts_with("docx") ? docx : odt;
        for (std::size_t i = 0; i < 4; ++i) {
            const comum::Imagem& im = b.imagens[i];
            const Esperada& e = esperadas[i];
            EXPECT_EQ(im.tipo, e.tipo) << arquivo << " #" << i;
            EXPECT_EQ(im.largura, e.largura) << arquivo << " #" << i;
            EXPECT_EQ(im.altura, e.altura) << arquivo << " #" << i;
            EXPECT_EQ(im.linha, e.linha) << arquivo << " #" << i;
            if (e.arquivo) {
                // Compares the whole content, so a picture that was recoded or cut on its way out
                // of the document fails here even if its type and size are right.
                EXPECT_EQ(im.bytes, Ler(Documentos(std::string("figuras/") + e.arquivo)))
                    << arquivo << " #" << i;
            }
            // A name may hold only ASCII letters, digits, dots, underscores and hyphens. A blank
            // or an accented letter from the document must therefore be gone by the time the
            // picture is in the list.
            EXPECT_EQ(im.nome.find_first_not_of(
                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-"),
                      std::string::npos)
                << im.nome;
        }
    }
    // The flat source names its base64 pictures after their frames.
    const BancoLido fodt = LerDocumento(Ler(Documentos("fontes/imagens.fodt")));
    EXPECT_EQ(fodt.imagens[0].nome, "triangulo.png");
    EXPECT_EQ(fodt.imagens[2].nome, "grafico.jpg");
}

// A picture that stays out keeps its entry in the list, with no bytes, and so its index and its
// line. The findings are a separate list that explains the missing ones.
TEST(LerDocumento, PicturesThatStayOutAreFindingsAtTheirParagraph) {
    const BancoLido b = LerDocumento(Ler(Documentos("docx/imagens-incomuns.docx")));
    ASSERT_TRUE(b.texto);
    struct Esperada {
        const char* nome;
        const char* tipo;
        bool comBytes;
        int largura, altura;
        std::size_t linha;
    };
    // The lines may repeat, as several pictures can stand in one paragraph. The type stays empty
    // when no content was found to tell it, yet the linked mapa.jpg still has its displayed size
    // of 100 × 100. A second picture called foto.png gets a number before its extension, which
    // keeps the names distinct.
    const Esperada esperadas[] = {
        {"foto.png", "png", true, 100, 50, 1},  {"equacao.wmf", "wmf", false, 0, 0, 2},
        {"desenho.emf", "emf", false, 0, 0, 3}, {"scan.tif", "tiff", false, 0, 0, 3},
        {"selo.svg", "svg", true, 40, 30, 4},   {"mapa.jpg", "", false, 100, 100, 5},
        {"sumiu.png", "", false, 0, 0, 5},      {"foto-2.png", "png", true, 48, 24, 6},
    };
    ASSERT_EQ(b.imagens.size(), std::size(esperadas));
    for (std::size_t i = 0; i < std::size(esperadas); ++i) {
        const Esperada& e = esperadas[i];
        const comum::Imagem& im = b.imagens[i];
        EXPECT_EQ(im.nome, e.nome);
        EXPECT_EQ(im.tipo, e.tipo) << e.nome;
        EXPECT_EQ(!im.bytes.empty(), e.comBytes) << e.nome;
        EXPECT_EQ(im.largura, e.largura) << e.nome;
        EXPECT_EQ(im.altura, e.altura) << e.nome;
        EXPECT_EQ(im.linha, e.linha) << e.nome;
    }
    const std::pair<std::size_t, const char*> achados[] = {
        {2,
         "A imagem \"equacao.wmf\" está no formato WMF, que o Moodle não mostra, e não vai para o "
         "questionário; "
         "salve-a como PNG ou JPEG e insira-a de novo."},
        {3, "A imagem \"desenho.emf\" está no formato EMF"},
        {3, "A imagem \"scan.tif\" está no formato TIFF"},
        {5,
         "A imagem \"file:///C:/Users/prof/fotos/mapa.jpg\" está vinculada a um arquivo fora do documento e "
         "não vai para o questionário; "
         "insira-a no próprio documento."},
        {5, "A imagem \"sumiu.png\" não foi encontrada"},
    };
    ASSERT_EQ(b.achados.size(), std::size(achados));
    for (std::size_t i = 0; i < std::size(achados); ++i) {
        EXPECT_EQ(b.achados[i].linha, achados[i].first) << i;
        EXPECT_EQ(b.achados[i].gravidade, comum::Gravidade::Erro);
        // Compares only the beginning of the message, so the shorter texts in the table need not
        // repeat the advice that ends it.
        EXPECT_TRUE(cp1252::ParaUtf8(b.achados[i].mensagem).starts_with(achados[i].second))
            << cp1252::ParaUtf8(b.achados[i].mensagem);
    }
}

TEST(LerDocumento, OdtPicturesFromThePackageOrLinked) {
    const std::string png = Ler(Documentos("figuras/triangulo.png"));
    // The first frame offers two versions of one picture, and the package built below is given
    // only the PNG. The second paragraph holds two links that lead outside the package. The last
    // frame stands outside any paragraph, and writes the path of the first picture with a leading
    // "./".
    const std::string corpo =
        R"(<text:p>a <draw:frame svg:width="1in" svg:height="0.5in"><draw:image xlink:href="Pictures/t.png"/>)"
        R"(<draw:image xlink:href="Pictures/t.svg"/></draw:frame></text:p>)"
        R"(<text:p>b <draw:frame><draw:image xlink:href="../fora/mapa.jpg"/></draw:frame>)"
        R"(<draw:frame><draw:image xlink:href="https://exemplo.org/x.png"/></draw:frame></text:p>)"
        R"(<draw:frame svg:width="12mm"><draw:image xlink:href="./Pictures/t.png"/></draw:frame>)";
    const BancoLido b = LerDocumento(Odt(corpo, {}, {{"Pictures/t.png", png}}));
    // Two versions in one frame make one mark, not two. The linked pictures keep their marks @1@
    // and @2@ although they have no bytes.
    EXPECT_EQ(Legivel(b), "a @0@\nb @1@@2@\n@3@\n");
    ASSERT_EQ(b.imagens.size(), 4u);
    EXPECT_EQ(b.imagens[0].nome, "t.png");
    // At 96 pixels to the inch, the frame of 1 in by 0.5 in is 96 × 48. Both sides are given, so
    // the picture's own proportions do not matter here.
    EXPECT_EQ(b.imagens[0].largura, 96);
    EXPECT_EQ(b.imagens[0].altura, 48);
    EXPECT_TRUE(b.imagens[1].bytes.empty());
    EXPECT_TRUE(b.imagens[2].bytes.empty());
    // A picture anchored to the page stands on a line of its own; its width alone sets its height.
    EXPECT_EQ(b.imagens[3].linha, 3u);
    // 12 mm is 12 / 25.4 × 96 = 45.35 pixels, taken as 45. With no height in the frame, the
    // picture's 3 to 2 proportion gives 30.
    EXPECT_EQ(b.imagens[3].largura, 45);
    EXPECT_EQ(b.imagens[3].altura, 30);
    // Both findings belong to the linked pictures. The version missing from the first frame brings
    // none, since the other one was found.
    ASSERT_EQ(b.achados.size(), 2u);
    EXPECT_EQ(b.achados[0].linha, 2u);
    EXPECT_EQ(b.achados[1].linha, 2u);
}

// Text the word processor hides is left out, with a warning at the line where it was (a paragraph left
// out whole: the line that follows it).
TEST(LerDocumento, HiddenTextIsLeftOutWithAWarningAtItsLine) {
    // The numbers are lines of the text given, not paragraphs of the source. A paragraph left out
    // whole has no line, so its warning takes the number of the next one.
    const std::pair<const char*, std::vector<std::size_t>> casos[] = {
        {"docx/texto-oculto.docx", {1, 3, 4, 5, 7}},
        {"odf/texto-oculto.fodt", {1, 3, 4, 5, 8}},
    };
    for (const auto& [arquivo, linhas] : casos) {
        const BancoLido b = LerDocumento(Ler(Documentos(arquivo)));
        // Gathering the lines before comparing checks the number of warnings, their order and
        // their places at once.
        std::vector<std::size_t> vistas;
        for (const comum::Achado& a : b.achados) {
            vistas.push_back(a.linha);
            EXPECT_EQ(a.gravidade, comum::Gravidade::Aviso) << arquivo;
            EXPECT_TRUE(cp1252::ParaUtf8(a.mensagem).starts_with("texto oculto no documento deixado de fora"))
                << cp1252::ParaUtf8(a.mensagem);
        }
        EXPECT_EQ(vistas, linhas) << arquivo;
    }
}

// What ODF hides besides styles: a hidden-text field and a paragraph hidden by a field, by what the
// document says of them (text:is-hidden); a span's own style, or a paragraph style's, decides the rest.
TEST(LerDocumento, OdfHiddenFieldsAndStyles) {
    // T1 hides a span and P1 a whole paragraph. V sets the display back to shown, which is how a
    // span can stand out of a paragraph hidden by its style.
    const char* estilos =
        R"(<style:style style:name="T1" style:family="text"><style:text-properties text:display="none"/></style:style>)"
        R"(<style:style style:name="V" style:family="text"><style:text-properties text:display="true"/></style:style>)"
        R"(<style:style style:name="P1" style:family="paragraph"><style:text-properties text:display="none"/></style:style>)";
    struct Caso {
        const char* corpo;
        const char* linhas;
        std::size_t avisos;
    };
    // A paragraph hidden whole gives no empty line: "antes" is followed directly by "depois". A
    // text box goes with the hidden span that holds it, for one warning in all. Hidden text made
    // of blanks alone gives no warning, as nothing a reader would miss was left out.
    const Caso casos[] = {
        {"<text:p>x<text:hidden-text text:condition=\"ooow:1\" text:string-value=\"T\" "
         "text:is-hidden=\"true\">T</text:hidden-text>y</text:p>",
         "xy\n", 1},
        {"<text:p>x<text:hidden-text text:condition=\"ooow:0\" text:string-value=\"M\" "
         "text:is-hidden=\"false\">M</text:hidden-text>y</text:p>",
         "xMy\n", 0},
        {"<text:p>antes</text:p><text:p><text:hidden-paragraph text:condition=\"ooow:1\" "
         "text:is-hidden=\"true\"/>some</text:p><text:p>depois</text:p>",
         "antes\ndepois\n", 1},
        {"<text:p text:style-name=\"P1\">oculto <text:span "
         "text:style-name=\"V\">mostrado</text:span></text:p>",
         "mostrado\n", 1},
        {"<text:p>a<text:a xlink:href=\"#x\" text:style-name=\"T1\">link</text:a>b</text:p>", "ab\n", 1},
        {"<text:p>âncora <text:span text:style-name=\"T1\"><draw:frame><draw:text-box><text:p>caixa</text:p>"
         "</draw:text-box></draw:frame></text:span>fim</text:p>",
         "âncora fim\n", 1},
        {"<text:p><text:span text:style-name=\"T1\">  </text:span>só brancos ocultos</text:p>",
         "só brancos ocultos\n", 0},
    };
    for (const Caso& c : casos) {
        const BancoLido b = LerDocumento(Fodt(c.corpo, estilos));
        EXPECT_EQ(Legivel(b), c.linhas) << c.corpo;
        EXPECT_EQ(b.achados.size(), c.avisos) << c.corpo;
    }
}

TEST(LerDocumento, RefusesWhatIsNotABankItCanRead) {
    // The cut and the damaged packages are made from this one, so it must be readable itself; the
    // last line of the test checks that.
    const std::string valido = Docx("<w:p>" + R("x") + "</w:p>");
    const std::string semPrincipal = ZipEmMemoria({{"leia-me.txt", "nada"}, {"outro/arquivo.xml", "<a/>"}});
    // The package has a well-formed relationship to a main part, but that part is a workbook.
    // Finding a main part is therefore not enough: its kind has to be looked at too.
    const std::string planilha = ZipEmMemoria(
        {{"_rels/.rels",
          R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
          R"(<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
         {"xl/workbook.xml",
          R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"/>)"}});
    // The content here is an arbitrary element, so the refusal has to come from the kind declared
    // in the mimetype entry.
    const std::string odsMime = ZipEmMemoria(
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", "<x/>"}});
    // The manifest says that the content is encrypted, and the content is not XML. The password
    // has to be recognised before the content is parsed, or the user would be told of a damaged
    // document.
    const std::string cifrado = ZipEmMemoria(
        {{"mimetype", "application/vnd.oasis.opendocument.text"},
         {"META-INF/manifest.xml", "<manifest:manifest><manifest:encryption-data/></manifest:manifest>"},
         {"content.xml", "\x93\x11\xFE binário"}});
    // A zip keeps its directory of entries at its end, so half of the file has lost it and cannot
    // be opened at all.
    const std::string cortado = valido.substr(0, valido.size() / 2);
    std::string danificado = valido;
    // The part's name has 17 characters, so 40 bytes from its start is 23 past its end. XOR with a
    // nonzero value is sure to change the byte. The directory at the end stays whole: the package
    // opens, and the error appears when the part is read.
    danificado[danificado.find("word/document.xml") + 40] ^= 0x55;  // inside the deflated data
    // The 8 signature bytes and 504 zeros make 512 bytes, the size of the header that opens an OLE
    // compound file.
    const std::string ole = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0');
    // 21 is the length of an XML declaration that states version 1.0 and nothing else. The
    // document type has to come after the declaration and before the root element, so this offset
    // depends on how Fodt begins.
    const std::string dtd = Fodt("<text:p>x</text:p>").insert(21, "<!DOCTYPE x [<!ENTITY a \"aaaa\">]>");

    struct Caso {
        const char* o_que;
        std::string bytes;
        const char* causa;
    };
    const Caso casos[] = {
        {"an old .doc or an encrypted .docx", ole, "salve o banco como .docx, .odt, .rtf ou .txt"},
        {"a zip cut short", cortado,
         "o documento está danificado (o arquivo compactado não pode ser aberto)"},
        {"a zip whose data is damaged", danificado, "o documento está danificado"},
        {"a zip without a main document", semPrincipal,
         "o arquivo compactado não contém um documento de texto"},
        {"a spreadsheet", planilha, "o arquivo compactado não contém um documento de texto"},
        {"an OpenDocument spreadsheet", odsMime, "o arquivo compactado não contém um documento de texto"},
        {"an encrypted .odt", cifrado, "o documento está protegido por senha"},
        {"a flat ODF with a document type declaration", dtd, "não é XML válido"},
    };
    for (const Caso& c : casos) {
        const BancoLido b = LerDocumento(c.bytes);
        EXPECT_FALSE(b.texto) << c.o_que;
        // Looks for the cause inside the message, because some entries give only the part of it
        // that matters, such as "não é XML válido".
        EXPECT_NE(cp1252::ParaUtf8(b.causa).find(c.causa), std::string::npos)
            << c.o_que << ": " << Legivel(b);
    }
    EXPECT_TRUE(LerDocumento(valido).texto);
}

// A part that cannot be converted from the encoding it declares is refused as damaged, and libxml2's own
// English lines ("encoding error : input conversion failed…") never reach the terminal.
TEST(LerDocumento, LibxmlPrintsNothingOfItsOwn) {
    std::string fodt = Fodt("<text:p>x\xFF\xFE\x80\x81</text:p>");
    // Replaces the declaration up to, but not including, its closing mark, which is why the new
    // text does not end in one. The bytes in the paragraph must then be read as Shift_JIS, in
    // which they are not valid.
    fodt.replace(0, fodt.find("?>"), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"");
    // The second document keeps its encoding and holds the bytes FF and FE, which cannot occur in
    // UTF-8. The two cover a failed conversion and invalid input, in a flat file and in a package.
    for (const std::string& d : {fodt, Docx(R("x\xFF\xFE"))}) {
        // The capture has to start before the document is read and end before the next round, as
        // GoogleTest allows one capture of a stream at a time.
        testing::internal::CaptureStderr();
        const BancoLido b = LerDocumento(d);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(b.texto);
        EXPECT_NE(cp1252::ParaUtf8(b.causa).find("não é XML válido"), std::string::npos) << Legivel(b);
    }
}

TEST(LerDocumento, RefusesAZipBombHavingInflatedNoMoreThanTheLimit) {
    // 1 GiB of zeros in about 1 MB, declared honestly: refused by its declared size, before inflating.
    const BancoLido honesta = LerDocumento(ZipBomba(1ull << 30, 1ull << 30, "word/document.xml"));
    EXPECT_FALSE(honesta.texto);
    EXPECT_NE(cp1252::ParaUtf8(honesta.causa)
                  .find("a parte \"word/document.xml\" do documento se expande a mais de 256 vezes"),
              std::string::npos)
        << Legivel(honesta);
    // 1 GiB of blanks (XML so far, so the parser does not stop it) declaring 100 bytes: inflated up to
    // the limit (here 4 MB: the entry limit, as twice its compressed size is less) at most, then refused.
    LimitesPacote limites;
    limites.porEntrada = 4 << 20;
    limites.razao = 2;
    const BancoLido mentirosa = LerDocumento(ZipBomba(1ull << 30, 100, "word/document.xml", ' '), limites);
    EXPECT_FALSE(mentirosa.texto);
    EXPECT_NE(cp1252::ParaUtf8(mentirosa.causa).find("se expande a mais de 2 vezes"), std::string::npos)
        << Legivel(mentirosa);
    // Any other part keeps the entry limit, however little it is compressed.
    limites.porEntrada = 1 << 20;
    // The styles part holds 2 MB of blanks against an entry limit of 1 MB. The allowed ratio is
    // still 2 and the blanks shrink far more than that, yet the message names the size: the ratio
    // is a rule for the main part.
    const BancoLido estilos = LerDocumento(Docx("<w:p/>", {}, std::string(2 << 20, ' ')), limites);
    EXPECT_FALSE(estilos.texto);
    EXPECT_NE(cp1252::ParaUtf8(estilos.causa).find("a parte \"word/styles.xml\" do documento passa de 1 MB"),
              std::string::npos)
        << Legivel(estilos);

    // Many parts each under the limit, together over the total.
    limites.porEntrada = 1 << 20;
    limites.total = 3 << 20;
    Partes partes;
    std::string corpo;
    std::string rels;
    // 900 KB is under the entry limit of 1 MB. Three such parts make 2700 KB, still under the
    // total of 3072 KB, and the fourth takes it to 3600 KB, so the refusal can come only from the
    // sum.
    const std::string zeros(900 << 10, '\0');
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        partes.emplace_back("word/media/z" + n + ".bin", zeros);
        rels += "<Relationship Id=\"z" + n +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
                "Target=\"media/z" +
                n + ".bin\"/>";
        // The body draws each part through its relationship, which gives the reader a reason to
        // take it from the package.
        corpo += "<w:p><w:r><w:drawing><a:blip r:embed=\"z" + n + "\"/></w:drawing></w:r></w:p>";
    }
    const BancoLido total = LerDocumento(Docx(corpo, {}, {}, partes, rels), limites);
    EXPECT_FALSE(total.texto);
    EXPECT_NE(cp1252::ParaUtf8(total.causa).find("o documento passa de 3 MB descompactado"),
              std::string::npos)
        << Legivel(total);
}

// A picture the document shows in every question (a logo) is read from the package once: it counts once
// against the total, however often it is drawn, and is one picture of the bank at each size it is shown.
TEST(LerDocumento, APictureShownAgainIsReadOnce) {
    LimitesPacote limites;
    // The picture has 300 KB, so 50 readings would make about 15 MB against this total of 1 MB.
    // Even a few readings too many would have the document refused.
    limites.total = 1 << 20;
    // The explicit length is needed because the header contains zero bytes, at which the string
    // would otherwise end. The 24 bytes reach through the width, 24, and the height, 16.
    std::string png("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x18\0\0\0\x10", 24);
    png.resize(300 << 10, 'x');
    std::string corpoDocx, corpoOdt;
    for (int i = 0; i < 50; ++i) {
        // Word gives sizes in units of 914,400 to the inch, or 9525 to a pixel at 96 to the inch:
        // 114300 is 12 pixels and 228600 is 24. The ODT frames go from 0.25 to 0.5 inch, so the
        // last one is doubled there as well.
        const std::string cx = i == 49 ? "228600" : "114300";  // the last one drawn twice as large
        corpoDocx += "<w:p><w:r><w:t>" + std::to_string(i + 1) +
                     ")</w:t></w:r><w:r><w:drawing><wp:inline>"
                     "<wp:extent cx=\"" +
                     cx + "\" cy=\"76200\"/><a:blip r:embed=\"logo\"/></wp:inline></w:drawing></w:r></w:p>";
        corpoOdt += "<text:p>" + std::to_string(i + 1) + ") <draw:frame svg:width=\"" +
                    (i == 49 ? "0.5in" : "0.25in") +
                    "\"><draw:image xlink:href=\"Pictures/logo.png\"/></draw:frame></text:p>";
    }
    const BancoLido docx = LerDocumento(
        Docx(
            corpoDocx, {}, {}, {{"word/media/logo.png", png}},
            R"(<Relationship Id="logo" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/logo.png"/>)"),
        limites);
    const BancoLido odt = LerDocumento(Odt(corpoOdt, {}, {{"Pictures/logo.png", png}}), limites);
    for (const BancoLido* b : {&docx, &odt}) {
        ASSERT_TRUE(b->texto) << Legivel(*b);
        ASSERT_EQ(b->imagens.size(), 2u);
        EXPECT_EQ(b->imagens[0].bytes, png);
        EXPECT_EQ(b->imagens[1].bytes, png);
        // Compared as a proportion because the two formats use different widths here: 12 and 24
        // pixels in the DOCX, 24 and 48 in the ODT.
        EXPECT_EQ(b->imagens[1].largura, 2 * b->imagens[0].largura);
        EXPECT_EQ(b->imagens[0].linha, 1u);
        EXPECT_EQ(b->imagens[1].linha, 50u);
        EXPECT_TRUE(b->achados.empty());
        // A mark has the byte 81 on both sides of the index, so 50 drawings give 100 of them. This
        // shows that the repeated pictures still have their marks in the text though the list has
        // two entries.
        EXPECT_EQ(std::count(b->texto->begin(), b->texto->end(), '\x81'), 100);
    }
}

// The main part is read as it is inflated: it may grow past the entry limit (a bank of tens of thousands
// of questions) as long as it shrinks like a document when compressed, up to the largest bank taken.
TEST(LerDocumento, TheMainPartMayGrowPastTheEntryLimit) {
    LimitesPacote limites;
    limites.porEntrada = 256 << 10;
    limites.total = 1 << 20;  // the text the document gives
    limites.principal = 1536 << 10;
    limites.razao = 64;
    // About 768 KB of text that compresses as prose does: varied words.
    std::string texto;
    // A fixed seed makes the same text on each run, so its compressed size does not vary. The
    // arithmetic is unsigned and may wrap without harm, and the upper bits are used because the
    // low ones of such a generator repeat quickly.
    unsigned x = 12345;
    while (texto.size() < (768u << 10)) {
        x = x * 1103515245 + 12345;
        // Words have 2 to 10 letters, and about one in eleven ends its paragraph. The text holds
        // just letters, blanks, full stops and line feeds, so it can go into the XML without
        // escaping.
        const std::size_t n = 2 + (x >> 16) % 9;
        for (std::size_t i = 0; i < n; ++i) {
            x = x * 1103515245 + 12345;
            texto += static_cast<char>('a' + (x >> 16) % 26);
        }
        texto += (x >> 8) % 11 == 0 ? ".\n" : " ";
    }
    std::string docx, odf;
    std::size_t linhas = 0;
    for (std::size_t i = 0; i < texto.size();) {
        // The last paragraph may have no line feed after it; find then gives npos, and the minimum
        // turns it into the end of the text. The step to fim + 1 passes the end and stops the
        // loop.
        const std::size_t fim = std::min(texto.find('\n', i), texto.size());
        docx += "<w:p>" + R(texto.substr(i, fim - i)) + "</w:p>";
        odf += "<text:p>" + texto.substr(i, fim - i) + "</text:p>";
        ++linhas;
        i = fim + 1;
    }
    for (const std::string& d : {Docx(docx), Odt(odf)}) {
        const BancoLido b = LerDocumento(d, limites);
        ASSERT_TRUE(b.texto) << Legivel(b);
        // One line for each paragraph put in shows that the main part was read to its end and not
        // cut at the entry limit of 256 KB.
        EXPECT_EQ(static_cast<std::size_t>(std::count(b.texto->begin(), b.texto->end(), '\n')), linhas);
    }
    // Past the largest bank taken.
    limites.principal = 512 << 10;
    for (const std::string& d : {Docx(docx), Odt(odf)})
        EXPECT_NE(cp1252::ParaUtf8(LerDocumento(d, limites).causa).find("descompactada"), std::string::npos);
    // Text that shrinks more than documents do, past the entry limit: the same paragraph over and over.
    limites.principal = 1536 << 10;
    // A paragraph is 75 bytes of XML, so 10,000 of them make 750,000: past the entry limit of 256
    // KB and under the 1536 KB of the main part. That leaves the ratio of 64 as the reason to
    // refuse it.
    std::string repetido;
    for (int i = 0; i < 10'000; ++i)
        repetido += "<w:p>" + R("a mesma frase de novo") + "</w:p>";
    EXPECT_NE(cp1252::ParaUtf8(LerDocumento(Docx(repetido), limites).causa)
                  .find("a parte \"word/document.xml\" do documento se expande a mais de 64 vezes"),
              std::string::npos);
}

// Text boxes nested thousands deep (each a paragraph holding the next) give their lines innermost first,
// and the text still open in the outer paragraphs counts against the limit.
TEST(LerDocumento, DeeplyNestedTextBoxes) {
    // A level opens six elements, from the paragraph to the content of the box, so the innermost
    // paragraph lies about 120,000 elements deep. Reading it must not need stack in proportion to
    // that depth.
    constexpr int kNiveis = 20'000;
    const std::string abre =
        "<w:p>" + R("fora ") + "<w:r><w:pict><v:shape style=\"width:10pt\"><v:textbox><w:txbxContent>";
    // Closes in reverse order what the opening string leaves open; the two must be changed
    // together or the document is no longer well formed.
    const std::string fecha = "</w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>";
    std::string corpo;
    for (int i = 0; i < kNiveis; ++i)
        corpo += abre;
    corpo += "<w:p>" + R("dentro") + "</w:p>";
    for (int i = 0; i < kNiveis; ++i)
        corpo += fecha;
    // The package holds the main part alone, without relationships, and the reader still has to
    // find it under its usual name.
    const std::string docx = ZipEmMemoria({
        {"word/document.xml",
         "<w:document " + std::string(teste::kEspacosW) + "><w:body>" + corpo + "</w:body></w:document>"},
    });
    const BancoLido b = LerDocumento(docx);
    ASSERT_TRUE(b.texto) << Legivel(b);
    std::string esperado = "dentro\r\n";
    for (int i = 0; i < kNiveis; ++i)
        esperado += "fora \r\n";
    EXPECT_EQ(*b.texto, esperado);
    // 20,000 open paragraphs of 5 bytes each: 100,000 bytes before any paragraph is written.
    LimitesPacote limites;
    // Half of what the open paragraphs hold, so the limit is reached while they are still being
    // opened. The message gives the limit in whole megabytes, which makes 50,000 bytes read as 0
    // MB.
    limites.total = 50'000;
    EXPECT_EQ(cp1252::ParaUtf8(LerDocumento(docx, limites).causa),
              "o texto do documento passa de 0 MB, muito além de um banco de questões");
}

// A few bytes of XML may ask for many characters: the text a document gives is bounded too.
TEST(LerDocumento, RefusesADocumentWhoseTextGrowsPastTheLimit) {
    LimitesPacote limites;
    limites.total = 1 << 20;
    // 2000 elements of 1000 blanks ask for 2,000,000 characters, nearly twice the limit of
    // 1,048,576, from 46,000 bytes of XML. A limit on the size of the parts would not notice them.
    std::string brancos;
    for (int i = 0; i < 2000; ++i)
        brancos += "<text:s text:c=\"1000\"/>";
    // 12,000 labels of 100 characters make 1,200,000, again over the limit, while the paragraphs
    // themselves have no text.
    std::string rotulos;  // numbered empty paragraphs, each label 100 characters long
    for (int i = 0; i < 12'000; ++i)
        rotulos += "<w:p><w:pPr><w:numPr><w:numId w:val=\"1\"/></w:numPr></w:pPr></w:p>";
    // The number 1 used by the paragraphs leads to the abstract definition 1, whose level 0 holds
    // the long label. The paragraphs state no level, so level 0 is the one that applies.
    const std::string numeracao =
        "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:lvlText w:val=\"" +
        std::string(100, 'x') +
        "\"/></w:lvl></w:abstractNum>"
        "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num>";
    for (const std::string& d : {Fodt("<text:p>" + brancos + "</text:p>"),
                                 Odt("<text:p>" + brancos + "</text:p>"), Docx(rotulos, numeracao)}) {
        const BancoLido b = LerDocumento(d, limites);
        EXPECT_FALSE(b.texto);
        EXPECT_EQ(cp1252::ParaUtf8(b.causa),
                  "o texto do documento passa de 1 MB, muito além de um banco de questões");
    }
}

TEST(LerDocumento, RefusesAPackageOfTooManyEntries) {
    // With the main part the package has 10,002 entries. The added ones are empty, so no size
    // limit can be the reason for refusing it.
    Partes partes = {{"word/document.xml", "<w:document/>"}};
    for (int i = 0; i < 10'001; ++i)
        partes.emplace_back("p/" + std::to_string(i), "");
    const BancoLido b = LerDocumento(ZipEmMemoria(partes));
    EXPECT_FALSE(b.texto);
    EXPECT_EQ(cp1252::ParaUtf8(b.causa),
              "o arquivo compactado tem mais de 10000 partes, muito além de um banco de questões");
}

TEST(TipoDeDocumento, TellsDocumentsByTheirContent) {
    // The kind is told from the beginning of the content: a few bytes of signature are enough, and
    // the rest need not be a valid document.
    EXPECT_EQ(TipoDeDocumento("PK\x03\x04..."), TipoDocumento::Pacote);
    EXPECT_EQ(TipoDeDocumento("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1..."), TipoDocumento::Ole);
    EXPECT_EQ(TipoDeDocumento(Fodt("<text:p/>")), TipoDocumento::OdfPlano);
    // A byte order mark and blanks before the XML are passed over when looking for the flat ODF
    // root.
    EXPECT_EQ(TipoDeDocumento("\xEF\xBB\xBF  " + Fodt("<text:p/>")), TipoDocumento::OdfPlano);
    // RTF is not one of the kinds told here, so it gives Nenhum, the same answer as plain text.
    EXPECT_EQ(TipoDeDocumento("{\\rtf1 x}"), TipoDocumento::Nenhum);
    // A zip signature counts only at the very start; in the middle of a plain text bank it is
    // ordinary text.
    EXPECT_EQ(TipoDeDocumento("1)<*> PK\x03\x04 no meio do texto"), TipoDocumento::Nenhum);
    // The ODF element has to be the root. Found deeper, inside a page of HTML, it does not make
    // the content a flat ODF document.
    EXPECT_EQ(TipoDeDocumento("<html><body><office:document/></body></html>"), TipoDocumento::Nenhum);
}

}  // namespace
}  // namespace quizarno::leitura
