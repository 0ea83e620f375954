// A question field longer than Moodle's XML library reads at once makes Moodle refuse the whole file:
// the import names the question, its field and its line, as an error.
#include "importacao/campo_longo.h"

#include <gtest/gtest.h>

#include "apoio.h"
#include "cp1252/saida.h"
#include "format/modelo.h"
#include "format/preenchimento.h"
#include "importacao/execucao.h"
#include "importacao/mensagens.h"
#include "importacao_teste.h"
#include "leitura/mensagens.h"
#include "quiz/verificacao.h"

namespace quizarno::importacao {
namespace {

using comum::Causa;
using comum::Gravidade;

std::string Bloco(const std::string& enunciado, const std::string& explicacao,
                  const std::string& alternativa) {
    Texto respostas;
    format::AcrescentaAlternativa(respostas, format::kFracaoCerta, alternativa);
    format::AcrescentaAlternativa(respostas, format::kFracaoErrada, "b");
    return format::PreencherQuestao("1 - D", enunciado, explicacao, respostas, format::Ordem::Embaralhada);
}

// Sizes around the limit, with and without markup: how much the library holds depends on the '>' it meets,
// so a long text full of tags passes where a plain one of the same length does not (as PHP's parser does).
TEST(CampoLongo, FieldsPastWhatMoodleReadsAreNamed) {
    const std::string plano(10'100'000, 'x');
    std::string marcado;
    while (marcado.size() < 10'100'000)
        marcado += "palavra <b>x</b> ";
    struct Caso {
        const char* nome;
        std::string bloco;
        std::optional<std::string> campo;  // absent: no finding
    };
    const Caso casos[] = {
        {"a short question", Bloco("Qual?", "x", "a"), std::nullopt},
        {"8,000,000 bytes, not even read to tell", Bloco(std::string(8'000'000, 'x'), "x", "a"),
         std::nullopt},
        {"a plain question text of 10,100,000 bytes", Bloco(plano, "x", "a"), "O enunciado"},
        {"the explanation", Bloco("Qual?", plano, "a"), "A explicação"},
        {"the first alternative", Bloco("Qual?", "x", plano), "A alternativa a"},
        {"10,100,000 bytes full of tags, which Moodle reads", Bloco(marcado, "x", "a"), std::nullopt},
        // Each accented letter is two bytes in the file: 5,100,000 of them pass the limit.
        {"accents counted as written", Bloco(std::string(5'100'000, '\xE9'), "x", "a"), "O enunciado"},
    };
    for (const Caso& c : casos) {
        const std::optional<CampoLongo> longo = CampoLongoDemais(c.bloco);
        ASSERT_EQ(longo.has_value(), c.campo.has_value()) << c.nome;
        if (longo) {
            EXPECT_EQ(longo->nome, *c.campo) << c.nome;
            EXPECT_GT(longo->bytes, 10'000'000u) << c.nome;
        }
    }
}

// Through the whole run: the error at the question's line, the question in the red report; the other
// questions untouched. The written quiz is refused by Moodle's reading for that question alone.
TEST(CampoLongo, TheRunTellsTheQuestionAndItsLine) {
    const std::string banco =
        "01 - Um?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa A\r\nRefer\xEAncia : x\r\n"
        "KORVENA\r\n02 - " +
        std::string(10'100'000, 'y') +
        "\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa A\r\nRefer\xEAncia : x\r\nKORVENA\r\n";
    ImportacaoTeste importacao(ArquivoTemporario("longo.txt", banco), "D");
    importacao.entradaCp1252 = true;
    const ResultadoImportacao r = importacao.Rodar(TipoLayout::Texto);
    ASSERT_EQ(r.Questoes(), 2u);
    ASSERT_EQ(r.achados.size(), 1u);
    const comum::Achado& a = r.achados[0];
    EXPECT_EQ(a.linha, 9u);
    EXPECT_EQ(a.questao, "02");
    EXPECT_EQ(a.gravidade, Gravidade::Erro);
    EXPECT_EQ(a.causa, Causa::TextoLongoDemais);
    EXPECT_TRUE(a.mensagem.starts_with(teste::W("O enunciado da questão tem 101"))) << a.mensagem;
    EXPECT_NE(a.mensagem.find(teste::W("o Moodle recusa o arquivo inteiro")), Texto::npos) << a.mensagem;
    EXPECT_EQ(r.relatorio, teste::W("Verificar eventuais problemas nas questões:  02"));

    const quiz::Quiz q = quiz::Verificar(cp1252::QuizParaSaida(r.quiz.texto));
    EXPECT_FALSE(q.aceito);
    ASSERT_EQ(q.questoes.size(), 2u);
    EXPECT_TRUE(q.questoes[0].achados.empty());
    ASSERT_FALSE(q.questoes[1].achados.empty());
    EXPECT_EQ(q.questoes[1].achados[0].gravidade, Gravidade::Erro);
}

}  // namespace
}  // namespace quizarno::importacao
