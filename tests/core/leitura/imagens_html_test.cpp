/*
 * Checks how the img tags of a bank's HTML are exchanged for numbered marks, with the pictures'
 * bytes, names and sizes gathered in one list and the problems in another. The fixture lays out a
 * folder on disk with pictures inside it, beside it and behind a link; a test then writes a text,
 * runs SubstituirImagensHtml over it and compares what came out. The text is changed in place, and
 * the number between two \x81 bytes is the picture's index in the list, so text and list have to
 * be checked together. Messages are turned into UTF-8 before they are compared.
 */
#include "leitura/imagens_html.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "apoio.h"
#include "cp1252/conversao.h"

namespace quizarno::leitura {
namespace {

using comum::Achados;
using comum::Imagem;
using comum::Imagens;

namespace fs = std::filesystem;
using teste::W;

// Binary mode keeps the bytes as they are on disk, since they are compared with those of the
// picture. A file that cannot be opened reads as an empty string.
std::string Ler(const fs::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A bank's folder with pictures in it and beside it.
class ImagensHtml : public testing::Test {
  protected:
    // The process id keeps test processes running at the same time out of each other's folders,
    // and remove_all clears what an interrupted run with the same id left behind. Creating "sub"
    // also creates the folders above it, so it has to come before the copies.
    void SetUp() override {
        raiz_ = fs::path(testing::TempDir()) / ("quizarno_img_" + std::to_string(::getpid()));
        fs::remove_all(raiz_);
        fs::create_directories(pasta() / "sub");
        const fs::path figuras = fs::path(QUIZARNO_TEST_DATA) / "documentos" / "figuras";
        fs::copy_file(figuras / "triangulo.png", pasta() / "fig.png");
        fs::copy_file(figuras / "listras.gif", pasta() / "sub" / "dentro.gif");
        // Lies beside the bank's folder, so "../fora.jpg" names a file that really exists and its
        // refusal cannot be mistaken for a missing file.
        fs::copy_file(figuras / "grafico.jpg", raiz_ / "fora.jpg");
        // A name inside the folder whose target is outside it: checking the written path alone
        // would let it through.
        fs::create_symlink(raiz_ / "fora.jpg", pasta() / "atalho.jpg");
        // The length is given because the literal contains zero bytes, at which a string built
        // from the pointer alone would stop.
        std::ofstream(pasta() / "equacao.wmf", std::ios::binary) << std::string("\xD7\xCD\xC6\x9A\0\0", 6);
    }
    void TearDown() override { fs::remove_all(raiz_); }
    fs::path pasta() const { return raiz_ / "banco"; }

    fs::path raiz_;
};

TEST_F(ImagensHtml, ReplacesPicturesOfTheBanksFolderByTheirMarks) {
    // Mixes the ways a tag can be written: double, single or no quotes, capitals, a closing slash,
    // and %5C, an encoded backslash, as the folder separator.
    Texto texto =
        W("<p>1 <img src=\"fig.png\" width=\"30\" height=\"20\"> e <IMG SRC='sub/dentro.gif' />\r\n"
          "<img src=sub%5Cdentro.gif alt=x>, <img src=\"fig.png\" width=\"30\" height=\"20\"/>\r\n"
          "remota <img src=\"https://exemplo.org/a.png\"> <img src=\"data:image/png;base64,AAAA\"> "
          "<imgs src=\"fig.png\"> <img alt=\"sem src\">");
    Imagens imagens(1);  // one picture already in the list: the new ones come after it
    imagens[0].nome = "fig.png";
    Achados achados;
    // The last argument is the size limit, here 1 MiB, well out of the way of this test.
    SubstituirImagensHtml(texto, pasta(), imagens, achados, 1 << 20);
    // The literals are cut after \x81 because a hex escape takes as many hex digits as follow:
    // "\x811" would be read as one escape. Four tags give two marks, each used twice, and the
    // remote, data:, imgs and src-less tags stay as they were.
    EXPECT_EQ(texto,
              W("<p>1 \x81"
                "1\x81 e \x81"
                "2\x81\r\n\x81"
                "2\x81, \x81"
                "1\x81\r\n"
                "remota <img src=\"https://exemplo.org/a.png\"> <img src=\"data:image/png;base64,AAAA\"> "
                "<imgs src=\"fig.png\"> <img alt=\"sem src\">"));
    ASSERT_EQ(imagens.size(), 3u);
    EXPECT_EQ(imagens[1].nome, "fig-2.png");  // the name already taken gets a number
    EXPECT_EQ(imagens[1].bytes, Ler(pasta() / "fig.png"));
    // The size comes from the tag's width and height here, not from the file.
    EXPECT_EQ(imagens[1].largura, 30);
    EXPECT_EQ(imagens[1].altura, 20);
    EXPECT_EQ(imagens[1].linha, 1u);
    EXPECT_EQ(imagens[2].nome, "dentro.gif");
    EXPECT_EQ(imagens[2].largura, 20);  // its own size, from its header
    EXPECT_TRUE(achados.empty());
}

// Ten references that must not bring in a file. Some would reach a real picture if the rule were
// looser: "FILE:fig.png" ends in the name of a file in the folder, yet its scheme, in capitals, is
// enough to refuse it.
TEST_F(ImagensHtml, NeverTakesAFileFromOutsideTheFolder) {
    Texto texto =
        W("a <img src=\"../fora.jpg\">\r\nb <img src=\"atalho.jpg\">\r\nc <img src=\"/etc/hostname\">\r\n"
          "d <img src=\"C:\\fotos\\x.png\">\r\ne <img src=\"sub/../../fora.jpg\">\r\n"
          "f <img src=\"nao-existe.png\"> <img src=\"equacao.wmf\">\r\n"
          "g <img src=\"file:///tmp/fig.png\"> <img src=\"FILE:fig.png\"> <img "
          "src=\"//servidor/fotos/fig.png\">");
    Imagens imagens;
    Achados achados;
    SubstituirImagensHtml(texto, pasta(), imagens, achados, 1 << 20);
    // A refused picture still takes a place in the list, without bytes, so that its mark has
    // something to point to.
    ASSERT_EQ(imagens.size(), 10u);
    for (const Imagem& i : imagens)
        EXPECT_TRUE(i.bytes.empty()) << i.nome;
    // Has to be fatal, as the loop uses the same index for achados and the ten expected entries.
    ASSERT_EQ(achados.size(), 10u);
    // Each named as the author wrote it.
    const std::pair<std::size_t, const char*> esperados[] = {
        {1, "A imagem \"../fora.jpg\" não está na pasta do banco"},
        {2, "A imagem \"atalho.jpg\" não está na pasta do banco"},
        {3, "A imagem \"/etc/hostname\" não está na pasta do banco"},
        {4, "A imagem \"C:\\fotos\\x.png\" não está na pasta do banco"},
        {5, "A imagem \"sub/../../fora.jpg\" não está na pasta do banco"},
        {6, "A imagem \"nao-existe.png\" não foi encontrada"},
        {6, "A imagem \"equacao.wmf\" está no formato WMF"},
        {7, "A imagem \"file:///tmp/fig.png\" não está na pasta do banco"},
        {7, "A imagem \"FILE:fig.png\" não está na pasta do banco"},
        {7, "A imagem \"//servidor/fotos/fig.png\" não está na pasta do banco"},
    };
    for (std::size_t i = 0; i < achados.size(); ++i) {
        // Lines count from 1, and two findings on one line come in the order of their tags.
        EXPECT_EQ(achados[i].linha, esperados[i].first) << i;
        EXPECT_TRUE(cp1252::ParaUtf8(achados[i].mensagem).starts_with(esperados[i].second))
            << cp1252::ParaUtf8(achados[i].mensagem);
    }
}

// A path that steps into a folder and back stays inside the bank's folder, as a browser reads it; the
// picture keeps the name the author gave it in what the program says of it, and a file shown again is
// the same picture.
TEST_F(ImagensHtml, StepsThatStayInsideTheFolderAndTheAuthorsNames) {
    fs::copy_file(pasta() / "fig.png", pasta() / "gráfico 1.png");
    // The folder "nao-ha" does not exist, so the steps must be resolved on the written path;
    // asking the file system for it would fail. The plain and the percent-encoded spelling of the
    // accented name must lead to one picture.
    Texto texto =
        W("a <img src=\"sub/../fig.png\"> <img src=\"./sub/./dentro.gif\"> "
          "<img src=\"nao-ha/../fig.png\">\r\n"
          "b <img src=\"gráfico 1.png\"> <img src=\"gr%C3%A1fico%201.png\"> <img src=\"sumiu/../nada.png\">");
    Imagens imagens;
    Achados achados;
    SubstituirImagensHtml(texto, pasta(), imagens, achados, 1 << 20);
    // Six tags, four pictures: fig.png is 0 both times, the GIF is 1, the accented file is 2 in
    // both spellings, and the missing file still gets 3.
    EXPECT_EQ(texto,
              "a \x81"
              "0\x81 \x81"
              "1\x81 \x81"
              "0\x81\r\n"
              "b \x81"
              "2\x81 \x81"
              "2\x81 \x81"
              "3\x81");
    ASSERT_EQ(imagens.size(), 4u);
    EXPECT_EQ(imagens[0].bytes, Ler(pasta() / "fig.png"));
    EXPECT_EQ(imagens[1].bytes, Ler(pasta() / "sub" / "dentro.gif"));
    EXPECT_EQ(imagens[2].nome, "grafico_1.png");  // the file name in the quiz
    EXPECT_EQ(imagens[2].original, W("gráfico 1.png"));
    // Same bytes as picture 0 but an entry of its own: pictures are matched by file, not by
    // content.
    EXPECT_EQ(imagens[2].bytes, Ler(pasta() / "fig.png"));
    ASSERT_EQ(achados.size(), 1u);
    EXPECT_EQ(achados[0].linha, 2u);
    EXPECT_EQ(cp1252::ParaUtf8(achados[0].mensagem),
              "A imagem \"sumiu/../nada.png\" não foi encontrada e não vai para o questionário; insira-a de "
              "novo.");
}

// With a limit of 10 a real PNG is too large, its signature alone taking 8 bytes. The tag still
// becomes a mark, and the finding says why the picture is left out.
TEST_F(ImagensHtml, AFilePastTheLimitStaysOut) {
    Texto texto = "<img src=\"fig.png\">";
    Imagens imagens;
    Achados achados;
    SubstituirImagensHtml(texto, pasta(), imagens, achados, 10);
    ASSERT_EQ(achados.size(), 1u);
    EXPECT_NE(cp1252::ParaUtf8(achados[0].mensagem).find("grande demais"), std::string::npos);
    EXPECT_EQ(texto,
              "\x81"
              "0\x81");
}

}  // namespace
}  // namespace quizarno::leitura
