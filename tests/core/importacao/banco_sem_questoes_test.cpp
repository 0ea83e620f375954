// A bank from which no question is read gives no quiz to save: Moodle refuses a quiz without questions,
// so the run says so instead of calling the import concluded.
#include <gtest/gtest.h>

#include <stdexcept>

#include "apoio.h"
#include "importacao/execucao.h"
#include "importacao/mensagens.h"
#include "importacao_teste.h"
#include "leitura/mensagens.h"

namespace quizarno::importacao {
namespace {

using comum::Achado;
using comum::Causa;
using comum::Gravidade;
using teste::W;

struct Caso {
    const char* nome;
    std::string arquivo;              // the bank's path
    std::vector<TipoLayout> layouts;  // each gives no question
    bool vazio;                       // nothing but blanks: the finding says the file is empty
};

TEST(BancoSemQuestoes, IsAnErrorWithNothingToSave) {
    const std::vector<TipoLayout> todos = {TipoLayout::Padrao, TipoLayout::Html, TipoLayout::Texto};
    const Caso casos[] = {
        {"0 bytes", ArquivoTemporario("zero.txt", ""), todos, true},
        {"only a BOM", ArquivoTemporario("bom.txt", "\xEF\xBB\xBF"), todos, true},
        {"only blank lines", ArquivoTemporario("brancos.txt", "\r\n\r\n  \r\n\t\n \r\n"), todos, true},
        {"an empty .docx", Dados("vazio.docx"), todos, true},
        {"an empty .odt", Dados("vazio.odt"), todos, true},
        {"an HTML file with no question table",
         ArquivoTemporario("semtabela.html", "<html><body>\r\n<p>Prova</p>\r\n</body></html>\r\n"),
         {TipoLayout::Html},
         false},
    };
    for (const Caso& c : casos) {
        for (const TipoLayout layout : c.layouts) {
            ImportacaoTeste importacao(c.arquivo, "D");
            const ResultadoImportacao r = importacao.Rodar(layout);
            const std::string nome = std::string(c.nome) + " / " + std::string(LayoutDe(layout).palavra);
            EXPECT_TRUE(r.lido) << nome;
            EXPECT_FALSE(r.Gravavel()) << nome;
            EXPECT_EQ(r.erro, W("o banco não tem nenhuma questão")) << nome;
            EXPECT_EQ(r.conclusao, W("Nada importado: o banco não tem nenhuma questão")) << nome;
            EXPECT_EQ(r.Questoes(), 0u) << nome;
            if (c.vazio)
                EXPECT_EQ(r.achados, (comum::Achados{{0,
                                                      {},
                                                      Gravidade::Erro,
                                                      leitura::Mensagem(kMsgBancoVazio),
                                                      Causa::BancoSemQuestoes}}))
                    << nome;
            else
                EXPECT_FALSE(r.achados.empty()) << nome;  // the layout's own finding says why
        }
    }
}

// Every question failed: the quiz would be as empty, and the failures are the findings.
TEST(BancoSemQuestoes, EveryQuestionFailedIsAnErrorToo) {
    Layout layout = LayoutDe(TipoLayout::Texto).parte();
    layout.converter = [](Questao&, Texto) { throw std::runtime_error("x"); };
    ImportacaoTeste importacao(
        ArquivoTemporario("falhas.txt", "01 - Um?\r\na) 1\r\nb) 2\r\nResposta Certa A\r\nKORVENA\r\n"), "D");
    const ResultadoImportacao r = importacao.Rodar(layout, TipoLayout::Texto);
    EXPECT_EQ(r.Falhas(), 1u);
    EXPECT_FALSE(r.Gravavel());
    EXPECT_EQ(r.erro, W("o banco não tem nenhuma questão"));
}

// A bank with one question, or a run stopped before any, is no such error.
TEST(BancoSemQuestoes, OneQuestionOrAStoppedRunIsNotTheError) {
    ImportacaoTeste importacao(
        ArquivoTemporario("uma.txt", "\r\n\r\n01 - Um?\r\na) 1\r\nb) 2\r\nResposta Certa A\r\nKORVENA\r\n"),
        "D");
    ResultadoImportacao r = importacao.Rodar(TipoLayout::Texto);
    EXPECT_TRUE(r.Gravavel());
    EXPECT_TRUE(r.erro.empty());
    EXPECT_EQ(r.Questoes(), 1u);

    importacao.aoAvancar = [](ImportacaoTeste& t) { t.parar = true; };
    r = importacao.Rodar(TipoLayout::Texto);
    EXPECT_TRUE(r.parado);
    EXPECT_TRUE(r.erro.empty());
}

}  // namespace
}  // namespace quizarno::importacao
