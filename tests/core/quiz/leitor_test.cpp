#include "quiz/leitor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "apoio.h"
#include "quiz/previa.h"
#include "quiz/verificacao.h"

namespace quizarno::quiz {
namespace {

using comum::Achado;
using comum::Gravidade;

// tests/data/documentos/figuras/triangulo.png
constexpr std::string_view kPng =
    "iVBORw0KGgoAAAANSUhEUgAAABgAAAAQCAIAAACDRijCAAAAGklEQVR42mNQcjlDFcQwatCoQaMGjRpEGQIAWtrLEOKd3IgAAAAASUVO"
    "RK5CYII=";

// One question of 11 lines whose name ("Questão N", its "ã" two bytes) and picture make the quiz cross
// the reader's blocks and the parser's pieces at every kind of place. `fracao` is the first answer's.
std::string UmaQuestao(int n, const std::string& fracao = "0", const std::string& nome = "") {
    return "  <question type=\"multichoice\">\n"
           "    <name><text>" +
           (nome.empty() ? "Questão " + std::to_string(n) : nome) +
           "</text></name>\n"
           "    <questiontext format=\"html\">\n"
           "      <text><![CDATA[<p>Quanto é " +
           std::to_string(n) + " + 1?</p><p>" + std::string(600, 'x') +
           "</p><img src=\"@@PLUGINFILE@@/a.png\">]]></text>\n"
           "      <file name=\"a.png\" path=\"/\" encoding=\"base64\">" +
           std::string(kPng) +
           "</file>\n"
           "    </questiontext>\n"
           "    <answer fraction=\"" +
           fracao +
           "\"><text>um</text></answer>\n"
           "    <answer fraction=\"100\"><text>dois</text></answer>\n"
           "    <answer fraction=\"0\"><text>três</text></answer>\n"
           "    <single>true</single>\n"
           "  </question>\n";
}
constexpr std::size_t kLinhasPorQuestao = 11;

// 300 questions (some 250 KB): question 200 has a grade off Moodle's list.
std::string QuizGrande() {
    std::string quiz = "<quiz>\n";
    for (int n = 1; n <= 300; ++n)
        quiz += UmaQuestao(n, n == 200 ? "33" : "0");
    return quiz + "</quiz>\n";
}

std::string Gravar(const std::string& bytes) {
    char modelo[] = "/tmp/quizarno-leitor-XXXXXX";
    const int fd = ::mkstemp(modelo);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
    return modelo;
}

void ConfereIguais(const Quiz& a, const Quiz& b) {
    EXPECT_EQ(a.aceito, b.aceito);
    EXPECT_EQ(a.achados, b.achados);
    ASSERT_EQ(a.questoes.size(), b.questoes.size());
    for (std::size_t i = 0; i < a.questoes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.questoes[i].numero, b.questoes[i].numero);
        EXPECT_EQ(a.questoes[i].linha, b.questoes[i].linha);
        EXPECT_EQ(a.questoes[i].nome, b.questoes[i].nome);
        EXPECT_EQ(a.questoes[i].importada, b.questoes[i].importada);
        EXPECT_EQ(a.questoes[i].achados, b.questoes[i].achados);
    }
}

// The quiz read from a file in blocks gives what it gives from memory, and what is known of it: each
// question at its line, only question 200 at fault, the file refused for it.
TEST(LeitorDeQuiz, AQuizReadInPiecesKeepsEveryLineAndFinding) {
    const std::string quiz = QuizGrande();
    ASSERT_GT(quiz.size(), 4u * 65536);
    const Quiz daMemoria = Verificar(quiz);
    const std::string caminho = Gravar(quiz);
    std::string erro;
    const auto fonte = arquivo::FonteDeArquivo::Abrir(caminho, erro);
    ASSERT_TRUE(fonte) << erro;
    const Quiz doArquivo = Verificar(*fonte);
    ::unlink(caminho.c_str());
    ConfereIguais(daMemoria, doArquivo);

    ASSERT_EQ(daMemoria.questoes.size(), 300u);
    for (const Questao& q : daMemoria.questoes) {
        SCOPED_TRACE(q.numero);
        EXPECT_EQ(q.linha, 2 + (q.numero - 1) * kLinhasPorQuestao);
        EXPECT_EQ(q.nome, "Questão " + std::to_string(q.numero));
        EXPECT_EQ(q.achados.size(), q.numero == 200 ? 1u : 0u);
        EXPECT_EQ(q.Falha(), q.numero == 200);
    }
    EXPECT_EQ(daMemoria.questoes[199].achados.at(0).linha, 2 + 199 * kLinhasPorQuestao + 6);
    EXPECT_FALSE(daMemoria.aceito);
    ASSERT_EQ(daMemoria.achados.size(), 1u);
    EXPECT_NE(daMemoria.achados[0].mensagem.find("por causa da quest\xE3o 200"), std::string::npos);
}

// How Moodle makes the parsed text of the file: a BOM and leading blank lines dropped, the CRs of a file
// with CRs and no LF removed, trailing blanks trimmed; the lines are still those of the file.
TEST(LeitorDeQuiz, TheLinesAreTheFilesWhateverItsLineEnds) {
    const std::string lf = QuizGrande();
    std::string crlf, cr;
    for (const char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    struct Caso {
        const char* nome;
        std::string quiz;
        std::size_t antes;  // lines before <quiz>
    };
    const Caso casos[] = {
        {"LF", lf, 0},
        {"CR LF", crlf, 0},
        {"CR alone", cr, 0},
        {"BOM and three blank lines, blanks after the end",
         "\xEF\xBB\xBF\n \r\n\t\r" + lf + " \n\n\t\r\n" + std::string(5000, ' '), 3},
        {"CR alone, blank lines before", "\r\r" + cr + std::string(9000, '\r'), 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Quiz q = Verificar(c.quiz);
        ASSERT_EQ(q.questoes.size(), 300u);
        EXPECT_EQ(q.questoes[0].linha, 2 + c.antes);
        EXPECT_EQ(q.questoes[299].linha, 2 + c.antes + 299 * kLinhasPorQuestao);
        ASSERT_EQ(q.questoes[199].achados.size(), 1u);
        EXPECT_EQ(q.questoes[199].achados[0].linha, 2 + c.antes + 199 * kLinhasPorQuestao + 6);
        EXPECT_EQ(q.achados.size(), 1u);
    }
}

// A byte that is not UTF-8 far into the file: Moodle refuses the file before parsing it, so its
// questions are listed as found in the raw text, and the byte is named with its line and column. A
// character cut by the reader's blocks is no such byte.
TEST(LeitorDeQuiz, AByteOutsideUtf8FarIntoTheFileIsFoundWithItsPlace) {
    std::string quiz = QuizGrande();
    const std::size_t onde = quiz.find("Questão 290");
    quiz.replace(onde + 5, 2, "\xE3");
    const Quiz q = Verificar(quiz);
    EXPECT_FALSE(q.aceito);
    ASSERT_EQ(q.achados.size(), 1u);
    EXPECT_EQ(q.achados[0].linha, 3 + 289 * kLinhasPorQuestao);
    EXPECT_EQ(
        q.achados[0].mensagem,
        teste::W("o arquivo não está em UTF-8 (o byte 0xE3 da coluna 22 não é UTF-8): o Moodle recusa o "
                 "arquivo inteiro; salve-o com a codificação UTF-8"));
    ASSERT_EQ(q.questoes.size(), 300u);
    EXPECT_EQ(q.questoes[289].nome, "Questão 290");
    EXPECT_EQ(q.questoes[150].linha, 2 + 150 * kLinhasPorQuestao);
    for (const Questao& x : q.questoes)
        EXPECT_TRUE(x.achados.empty());

    // Every place of a two-byte character against the 64 KiB blocks: never a bad byte.
    const std::string sozinha = QuizGrande();
    for (std::size_t deslocamento = 0; deslocamento < 4; ++deslocamento) {
        const std::string deslocado = std::string(deslocamento, ' ') + sozinha;
        EXPECT_EQ(Verificar(deslocado).achados.size(), 1u) << deslocamento;
    }
}

// Skipped questions are counted, not read: the question after them is the one a full reading gives.
TEST(LeitorDeQuiz, SkippedQuestionsAreCountedAndTheNextIsReadWhole) {
    const std::string quiz = QuizGrande();
    arquivo::FonteDeMemoria inteira(quiz);
    LeitorDeQuiz todas(inteira);
    std::vector<QuestaoLida> lidas;
    while (auto q = todas.Proxima())
        lidas.push_back(std::move(*q));
    ASSERT_EQ(lidas.size(), 300u);

    arquivo::FonteDeMemoria fonte(quiz);
    LeitorDeQuiz leitor(fonte);
    leitor.Pular(198);
    for (std::size_t numero : {199, 200, 201}) {
        const auto q = leitor.Proxima();
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numero, numero);
        EXPECT_EQ(q->linha, lidas[numero - 1].linha);
        EXPECT_EQ(q->achados, lidas[numero - 1].achados);
        EXPECT_EQ(q->enunciado.texto, lidas[numero - 1].enunciado.texto);
        EXPECT_EQ(q->respostas.size(), 3u);
    }
    // Skipping on from the middle, with questions already parsed ahead.
    leitor.Pular(50);
    const auto q = leitor.Proxima();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->numero, 252u);
    EXPECT_EQ(q->enunciado.texto, lidas[251].enunciado.texto);
    EXPECT_EQ(q->respostas.size(), 3u);
    EXPECT_GT(leitor.Lidos(), 0u);
}

// Each question carries its own faults whatever the others hold (here the file is refused at its first
// question, before Moodle would look at the grades), and only those questions are marked as failing.
TEST(Verificar, EachQuestionCarriesItsOwnFaults) {
    const std::string quiz = "<quiz>\n" + UmaQuestao(1) + UmaQuestao(2, "33") + UmaQuestao(3) + "</quiz>\n";
    std::string semNome = quiz;
    semNome.replace(semNome.find("<name><text>Questão 1</text></name>"), 35, "");
    const Quiz q = Verificar(semNome);
    ASSERT_EQ(q.questoes.size(), 3u);
    EXPECT_FALSE(q.aceito);
    for (const Questao& x : q.questoes)
        EXPECT_FALSE(x.importada);
    EXPECT_TRUE(q.questoes[0].Falha());
    EXPECT_TRUE(q.questoes[1].Falha());
    ASSERT_EQ(q.questoes[1].achados.size(), 1u);
    EXPECT_NE(q.questoes[1].achados[0].mensagem.find("fraction=\"33\""), std::string::npos);
    EXPECT_FALSE(q.questoes[2].Falha());
    ASSERT_EQ(q.achados.size(), 1u);
    EXPECT_NE(q.achados[0].mensagem.find("erros de leitura"), std::string::npos);
}

// The page written as the quiz is read is the page made at once.
TEST(EscreverPrevia, ThePageWrittenAsTheQuizIsReadIsTheWholePage) {
    class Texto final : public DestinoDaPagina {
      public:
        void Escrever(std::string_view html) override { pagina += html; }
        std::string pagina;
    };
    const std::string quiz = QuizGrande();
    arquivo::FonteDeMemoria fonte(quiz);
    Texto destino;
    const Quiz q = EscreverPrevia(fonte, "grande.xml", destino);
    EXPECT_EQ(destino.pagina, MontarPrevia(quiz, "grande.xml").pagina);
    EXPECT_FALSE(q.aceito);
    // The list and the verdict come after the questions in the text.
    EXPECT_LT(destino.pagina.find("id=\"q300\""), destino.pagina.find("<header class=\"arquivo\">"));
}

}  // namespace
}  // namespace quizarno::quiz
