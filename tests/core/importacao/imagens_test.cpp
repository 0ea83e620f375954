// Banks with pictures in a question text, a feedback and an alternative, imported whole: the quiz carries
// each picture where it stood, Moodle's import rules take it, and what stays out is named with its question.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "apoio.h"
#include "comum/imagem.h"
#include "cp1252/saida.h"
#include "importacao_teste.h"
#include "quiz/leitor.h"
#include "quiz/verificacao.h"

namespace quizarno::importacao {
namespace {

using comum::Achado;
using comum::Gravidade;
using comum::kMarcaImagem;

using teste::W;

std::string Pasta(const std::string& nome) {
    return std::string(QUIZARNO_TEST_DATA) + "/" + nome;
}

struct BancoComImagens {
    const char* nome;  // the case
    TipoLayout layout;
    const char* banco;     // under tests/data
    const char* golden;    // under tests/data/imagens, UTF-8 as a saved quiz is
    // With nullptr the check of the findings is skipped, and `questao` is not looked at.
    const char* deixada;   // the picture that stays out, or nullptr
    // Kept as text because it is compared as the bank writes it: the "texto" bank expects "02",
    // not "2".
    const char* questao;   // the question it stood in
    std::size_t arquivos;  // <file> elements of the quiz
};

// GoogleTest finds this by its name and argument types, and prints the case's name when a test
// fails.
void PrintTo(const BancoComImagens& b, std::ostream* os) {
    *os << b.nome;
}

class ImportacaoComImagens : public testing::TestWithParam<BancoComImagens> {};

TEST_P(ImportacaoComImagens, PicturesGoIntoTheQuizThatMoodleTakes) {
    const BancoComImagens& b = GetParam();
    ImportacaoTeste importacao(Pasta(b.banco), "Teste");
    const ResultadoImportacao r = importacao.Rodar(b.layout);
    ASSERT_TRUE(r.lido);
    // The mark holds a picture's place during the import; one left in the quiz would be a picture
    // never written out.
    EXPECT_EQ(importacao.quiz.find(kMarcaImagem), Texto::npos);
    // Converts the quiz to the form in which it is saved, then compares it byte for byte with the
    // golden file, so a change in the output needs a new golden file.
    const std::string quiz(cp1252::ConversorSaida(cp1252::FormaSaida::Quiz).Converter(importacao.quiz));
    EXPECT_EQ(quiz, LerBytes(Pasta(std::string("imagens/") + b.golden)));

    const quiz::Quiz verificado = quiz::Verificar(quiz);
    EXPECT_TRUE(verificado.aceito) << cp1252::ParaUtf8(quiz::ResumoDaVerificacao(verificado));
    std::size_t arquivos = 0;
    std::set<std::string> campos;
    arquivo::FonteDeMemoria fonte(quiz);
    quiz::LeitorDeQuiz leitor(fonte);
    // Reads the saved bytes back question by question, so the counts below come from what a reader
    // finds and not from what the importer reports.
    while (const std::optional<quiz::QuestaoLida> lida = leitor.Proxima()) {
        const quiz::QuestaoLida& q = *lida;
        EXPECT_TRUE(q.achados.empty()) << q.numero;
        // Labels are cut at the first blank, so that numbered ones fall together: "choice 2" would
        // count as "choice". A label without a blank is taken whole, as find() then gives npos.
        auto conta = [&](const quiz::Campo& c) {
            arquivos += c.arquivos.size();
            if (!c.arquivos.empty())
                campos.insert(c.rotulo.substr(0, c.rotulo.find(' ')));
        };
        conta(q.enunciado);
        conta(q.feedbackGeral);
        for (const quiz::Resposta& resposta : q.respostas)
            conta(resposta.texto);
    }
    EXPECT_EQ(arquivos, b.arquivos);
    // Equality asks for at least one picture in each of the three places; the total alone would
    // not notice them all landing in one.
    EXPECT_EQ(campos, (std::set<std::string>{"questiontext", "generalfeedback", "choice"}));

    if (b.deixada) {
        ASSERT_FALSE(r.achados.empty());
        bool nomeada = false;
        // Every finding that quotes the picture's name must carry the right question, not just the
        // first one.
        for (const Achado& a : r.achados)
            if (a.mensagem.find(std::string("\"") + b.deixada + "\"") != Texto::npos) {
                nomeada = true;
                EXPECT_EQ(a.questao, b.questao);
            }
        EXPECT_TRUE(nomeada) << b.deixada;
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bancos, ImportacaoComImagens,
    testing::Values(
        BancoComImagens{"padrao_txt", TipoLayout::Padrao, "imagens/padrao.txt", "padrao.xml", "nao-ha.png",
                        "2", 5},
        BancoComImagens{"html", TipoLayout::Html, "imagens/html.html", "html.xml", "nao-ha.png", "2", 4},
        BancoComImagens{"texto", TipoLayout::Texto, "imagens/texto.txt", "texto.xml", "nao-ha.png", "02", 4},
        BancoComImagens{"docx", TipoLayout::Padrao, "documentos/docx/imagens.docx", "documento-docx.xml",
                        nullptr, "", 4},
        BancoComImagens{"odt", TipoLayout::Padrao, "documentos/odt/imagens.odt", "documento-odt.xml", nullptr,
                        "", 4},
        BancoComImagens{"rtf", TipoLayout::Padrao, "documentos/rtf/imagens.rtf", "documento-rtf.xml",
                        "imagem.wmf", "2", 3}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ImportacaoComImagens, APictureNoQuestionTakesIsNamed) {
    // An HTML-question bank whose picture stands outside every table, where the layout reads nothing.
    const std::string figura = ArquivoTemporario("solta.png", LerBytes(Pasta("imagens/triangulo.png")));
    // The page refers to the picture by its bare name, without a folder, so the import has to look
    // for it beside the page.
    const std::string nome = figura.substr(figura.find_last_of('/') + 1);
    ImportacaoTeste importacao(ArquivoTemporario("solta.html", "<p><img src=\"" + nome + "\"></p>\r\n"),
                               "Teste");
    const ResultadoImportacao r = importacao.Rodar(TipoLayout::Html);
    ASSERT_TRUE(r.lido);
    const Texto mensagem = W("A imagem \"") + nome +
                           W("\" não ficou em nenhuma questão e não vai para o questionário; coloque-a no "
                             "texto, numa alternativa ou no comentário de uma questão.");
    const Achado esperado{1, {}, Gravidade::Aviso, mensagem};
    EXPECT_NE(std::find(r.achados.begin(), r.achados.end(), esperado), r.achados.end());
}

}  // namespace
}  // namespace quizarno::importacao
