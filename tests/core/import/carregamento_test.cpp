/*
 * Checks how a question bank is loaded from disk: a readable one gives its text, and a refused one
 * gives no text or a message in Portuguese. The last test follows a refused bank through a whole
 * import.
 */
#include "import/carregamento.h"

#include <gtest/gtest.h>

#include "apoio.h"
#include "import/layout_padrao.h"
#include "janela_teste.h"

namespace quizarno::import {
namespace {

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
    // The length is explicit because the content has zero bytes, at which a plain C string would
    // end. The literal is split after \xFE because "a" is a hexadecimal digit and would be read as
    // part of the escape.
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
    JanelaTeste janela(Fuzz("importacao-nul.txt"));
    const ResumoImportacao r = janela.Rodar(TipoLayout::Padrao);
    EXPECT_FALSE(r.arquivoLido);
    EXPECT_EQ(janela.quiz, "<quiz>\r\n");
    // The user is told once, not once per stage of the import.
    ASSERT_EQ(janela.erros.size(), 1u);
}

}  // namespace
}  // namespace quizarno::import
