/*
 * Checks how a file becomes the text an import reads: what is refused and with which message, and
 * what becomes of pictures. CarregarArquivo gives the text as an optional, the reason for a
 * refusal in `erro`, and pictures and findings beside the text. With `comImagens` set, a mark in
 * the text holds each picture's place. One test runs a whole import to show that a refused bank
 * stops it.
 */
#include "leitura/carregamento.h"

#include <gtest/gtest.h>

#include "apoio.h"
#include "importacao/layout_padrao.h"
#include "importacao_teste.h"

namespace quizarno::importacao {
namespace {

using comum::Achado;
using comum::kMarcaImagem;
using leitura::ArquivoCarregado;
using leitura::CarregarArquivo;
using leitura::OpcoesCarregamento;

using teste::W;

std::string Fuzz(const std::string& nome) {
    return std::string(QUIZARNO_TEST_DATA) + "/fuzz/" + nome;
}

TEST(CarregarArquivo, BankWithNulBytesIsRefusedAsNotText) {
    const ArquivoCarregado a = CarregarArquivo(Fuzz("importacao-nul.txt"));
    EXPECT_FALSE(a.texto);
    EXPECT_NE(a.erro.find(W("não é texto")), std::string::npos) << a.erro;
}

TEST(CarregarArquivo, Utf16BankIsNotTakenForBinary) {
    // Two of the six bytes are zero, yet this bank must not be refused like the one above. The
    // length is given because the string would otherwise end at the first zero byte, and the
    // literal is split so that the a is not read as part of \xFE.
    const std::string caminho = ArquivoTemporario("utf16.txt", std::string("\xFF\xFE"
                                                                           "a\0b\0",
                                                                           6));
    const ArquivoCarregado a = CarregarArquivo(caminho);
    ASSERT_TRUE(a.texto);
    EXPECT_EQ(*a.texto, "ab");
}

TEST(CarregarArquivo, MissingFileAndFolderAreToldInPortuguese) {
    EXPECT_NE(CarregarArquivo("/nao/existe.txt").erro.find(W("não existe")), std::string::npos);
    EXPECT_NE(CarregarArquivo(testing::TempDir()).erro.find(W("é uma pasta")), std::string::npos);
}

// A binary bank stops every layout before its first question: the output holds "<quiz>" alone.
TEST(CarregarArquivo, BinaryBankStopsTheImportWithQuizLineAlone) {
    ImportacaoTeste importacao(Fuzz("importacao-nul.txt"));
    const ResultadoImportacao r = importacao.Rodar(TipoLayout::Padrao);
    EXPECT_FALSE(r.lido);
    EXPECT_EQ(importacao.quiz, "<quiz>\r\n");
    ASSERT_EQ(importacao.erros.size(), 1u);
}

std::string Documento(const std::string& nome) {
    return std::string(QUIZARNO_TEST_DATA) + "/documentos/" + nome;
}

// Until the quiz carries pictures, no mark may reach it: the loader drops them unless asked to keep them.
TEST(CarregarArquivo, DropsPictureMarksUnlessAskedToKeepThemAndSaysSo) {
    for (const char* nome : {"docx/imagens.docx", "odt/imagens.odt", "rtf/imagens.rtf"}) {
        const ArquivoCarregado sem = CarregarArquivo(Documento(nome));
        ASSERT_TRUE(sem.texto) << nome;
        EXPECT_EQ(sem.texto->find(kMarcaImagem), std::string::npos) << nome;
        // The spaces on both sides of the picture remain, hence two in a row once the mark is
        // gone.
        EXPECT_NE(sem.texto->find(W("Observe a figura  e responda")), std::string::npos) << nome;
        ASSERT_FALSE(sem.achados.empty()) << nome;
        EXPECT_EQ(sem.achados[0].linha, 1u) << nome;
        EXPECT_NE(
            sem.achados[0].mensagem.find(W("foi deixada de fora: o questionário é gravado sem imagens")),
            std::string::npos)
            << nome;

        OpcoesCarregamento opcoes;
        opcoes.comImagens = true;
        const ArquivoCarregado com = CarregarArquivo(Documento(nome), opcoes);
        ASSERT_TRUE(com.texto) << nome;
        EXPECT_NE(com.texto->find(W("Observe a figura "
                                    "0 e responda")),
                  std::string::npos)
            << nome;
        // `comImagens` decides about the marks in the text, not about `imagens`: both loads give
        // the same number of pictures.
        EXPECT_EQ(com.imagens.size(), sem.imagens.size()) << nome;
        for (const Achado& a : com.achados)
            EXPECT_EQ(a.mensagem.find(W("deixada de fora")), std::string::npos) << nome;
    }
}

TEST(CarregarArquivo, KeepsOnlyMarksThatNameAPicture) {
    // A bank's own 0x81 bytes (undefined in Windows-1252) can never pass for a picture's mark.
    const std::string caminho = ArquivoTemporario("marcas.txt",
                                                  "a\x81"
                                                  "0\x81 b\x81 c");
    OpcoesCarregamento opcoes;
    opcoes.comImagens = true;
    opcoes.bytesExatos = true;
    // Every 0x81 goes, even the pair around the 0 that has the shape of a mark, since the bank has
    // no picture; the 0 stays as text. The call with a bool must give the same.
    EXPECT_EQ(CarregarArquivo(caminho, opcoes).texto, "a0 b c");
    EXPECT_EQ(CarregarArquivo(caminho, true).texto, "a0 b c");
}

TEST(CarregarArquivo, RefusesAnOldDocWithTheAdviceToSaveItInAFormatThatIsRead) {
    // A bank with zero bytes is otherwise refused as not being text; the message expected here
    // shows that this one gets its own advice instead.
    const std::string caminho = ArquivoTemporario(
        "antigo.doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'));
    const ArquivoCarregado a = CarregarArquivo(caminho);
    EXPECT_FALSE(a.texto);
    EXPECT_EQ(a.erro, W("não foi possível ler o arquivo \"" + caminho +
                        "\": é um documento .doc antigo ou protegido por senha, que o Quizarno não lê; "
                        "salve o banco como .docx, .odt, .rtf ou .txt, sem senha"));
}

// Without `comImagens` the tag stays as the HTML has it. With it, a mark takes the tag's place
// even though the test creates no such picture, and one finding is given at its line.
TEST(CarregarArquivo, HtmlPicturesAreTakenOnlyWhenMarksAreKept) {
    const std::string caminho = ArquivoTemporario("com_imagem.html", "<p>Veja <img src=\"nao-ha.png\"></p>");
    EXPECT_EQ(CarregarArquivo(caminho).texto, "<p>Veja <img src=\"nao-ha.png\"></p>");
    OpcoesCarregamento opcoes;
    opcoes.comImagens = true;
    const ArquivoCarregado a = CarregarArquivo(caminho, opcoes);
    EXPECT_EQ(a.texto,
              "<p>Veja \x81"
              "0\x81</p>");
    ASSERT_EQ(a.achados.size(), 1u);
    EXPECT_EQ(a.achados[0].linha, 1u);
}

}  // namespace
}  // namespace quizarno::importacao
