// Whole imports through the window interface: golden files, the same bank in three encodings, the
// run's frame (stop, failures, progress, reports, completion texts).
#include <gtest/gtest.h>

#include "apoio.h"
#include "import/layout_html.h"
#include "import/layout_padrao.h"
#include "import/layout_texto.h"
#include "janela_teste.h"

namespace quizarno::import {
namespace {

using teste::W;
using Importar = ResumoImportacao (*)(JanelaImportacao&, std::string_view, std::string_view, std::string_view,
                                      std::string_view);

// Clears the earlier output and the stop flag before the call, so that a flag left set cannot end
// the new run early. The question template comes from the window's state, while the other texts
// are the fixed ones of the format.
ResumoImportacao Rodar(Importar importar, JanelaTeste& janela) {
    janela.LimparSaida();
    janela.estado.parar = false;
    return importar(janela, format::ModeloAlternativa, janela.estado.modeloQuestao, format::kAbreQuiz,
                    format::kFechaQuiz);
}

// One worked example: the fixture's base name, which gives both the ".txt" input and the ".xml"
// expected output, the layout function to run, and the two texts the window must show at the end.
struct Golden {
    const char* nome;
    Importar importar;
    const char* relatorio;  // UTF-8
    const char* conclusao;  // UTF-8
};

// Names the case by its fixture in test listings (instead of the bytes of the structure).
void PrintTo(const Golden& g, std::ostream* os) { *os << g.nome; }

class ImportacaoGolden : public testing::TestWithParam<Golden> {};

// Compares the output byte for byte with the stored file, so a change in spacing or line ends
// fails as well. The checks after it cover the state the window is left in: report, completion
// text, no message shown, output enabled and progress at 100.
TEST_P(ImportacaoGolden, WorkedExampleGivesTheExpectedQuiz) {
    const Golden& g = GetParam();
    JanelaTeste janela(Dados(std::string(g.nome) + ".txt"), W("Física"));
    const ResumoImportacao r = Rodar(g.importar, janela);
    EXPECT_TRUE(r.arquivoLido);
    EXPECT_EQ(janela.saida, LerBytes(Dados(std::string(g.nome) + ".xml")));
    EXPECT_EQ(janela.relatorio, W(g.relatorio));
    EXPECT_EQ(janela.conclusao, W(g.conclusao));
    EXPECT_TRUE(janela.mensagens.empty());
    EXPECT_EQ(janela.disciplina, "");  // emptied at the end
    EXPECT_TRUE(janela.saidaHabilitada);
    EXPECT_EQ(janela.progresso.back(), 100);
}

// The last argument names each case after its fixture. These names use only letters and
// underscores, which googletest accepts; a hyphen or a space in a new fixture name would be
// rejected.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ImportacaoGolden,
    testing::Values(
        Golden{"padrao_exemplo", ImportarPadrao,
               "Verificar eventuais problemas nas questões:  14,  Verificar espaçamento depois da letra "
               "do gabarito ou a quantidade de alternativas",
               "Importação concluída!!!"},
        Golden{"html_exemplo", ImportarHtml, "Verificar eventuais problemas nas questões:  13",
               "Importação concluída!!! 2 Questão(ões)"},
        Golden{"texto_exemplo", ImportarTexto, "Verificar eventuais problemas nas questões:  03",
               "Importação concluída!!! 3 Questão(ões)"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Importacao, Utf8Windows1252AndRtfBanksGiveTheSameQuiz) {
    std::vector<Texto> saidas;
    for (const char* nome : {"banco_utf8.txt", "banco_cp1252.txt", "banco.rtf", "banco_libreoffice.rtf"}) {
        JanelaTeste janela(Dados(nome), W("Física"));
        Rodar(ImportarTexto, janela);
        saidas.push_back(janela.saida);
    }
    // Only the first output is compared with the stored file; the others are compared with the
    // first, so a failure here points at the import itself and one below points at the reading of
    // an encoding.
    EXPECT_EQ(saidas[0], LerBytes(Dados("texto_exemplo.xml")));
    EXPECT_EQ(saidas[1], saidas[0]);
    EXPECT_EQ(saidas[2], saidas[0]);
    EXPECT_EQ(saidas[3], saidas[0]);  // saved by a word processor (LibreOffice Writer)
}

TEST(Importacao, EmptyFileGivesAnEmptyQuizAndTheCompletionText) {
    // The second content has only line ends, in all three styles (CR LF, LF and CR), and must
    // count as empty just like a file of no bytes.
    for (const char* conteudo : {"", "\r\n\r\n\n\r"}) {
        const std::string caminho = ArquivoTemporario("vazio.txt", conteudo);
        for (Importar importar : {ImportarPadrao, ImportarHtml, ImportarTexto}) {
            JanelaTeste janela(caminho);
            Rodar(importar, janela);
            EXPECT_EQ(janela.saida, "<quiz>\r\n</quiz>\r\n");
            EXPECT_EQ(janela.relatorio, "");
            EXPECT_FALSE(janela.conclusao.empty());
        }
    }
}

TEST(Importacao, UnreadableFileLeavesTheOpeningLineAlone) {
    const std::string caminho = testing::TempDir() + "quizarno_nao_existe.txt";
    for (Importar importar : {ImportarPadrao, ImportarHtml, ImportarTexto}) {
        JanelaTeste janela(caminho);
        const ResumoImportacao r = Rodar(importar, janela);
        EXPECT_FALSE(r.arquivoLido);
        // An empty bank still gets "</quiz>", but one that could not be read does not, so the two
        // outcomes can be told apart from the output alone.
        EXPECT_EQ(janela.saida, "<quiz>\r\n");
        EXPECT_EQ(janela.conclusao, "");
        // Every layout tells the user why nothing was imported, the HTML one included.
        ASSERT_EQ(janela.erros.size(), 1u);
        EXPECT_NE(janela.erros[0].find("quizarno_nao_existe.txt"), std::string::npos);
    }
}

TEST(Importacao, StopRequestEndsBeforeTheNextQuestionAndStillClosesTheQuiz) {
    for (Importar importar : {ImportarPadrao, ImportarHtml, ImportarTexto}) {
        const char* nome = importar == ImportarPadrao ? "padrao_exemplo.txt"
                           : importar == ImportarHtml ? "html_exemplo.txt"
                                                      : "texto_exemplo.txt";
        JanelaTeste janela(Dados(nome));
        // The flag is set at the second round of event processing. The single question counted
        // below shows that the one under way at that point is not written, while the closing line
        // still is.
        janela.aoProcessarEventos = [](JanelaTeste& j) {
            if (j.eventos == 2)
                j.estado.parar = true;  // "&Fechar" pressed during the second question
        };
        const ResumoImportacao r = Rodar(importar, janela);
        EXPECT_EQ(r.questoes, 1u);
        EXPECT_EQ(Questoes(janela.saida), 1);
        EXPECT_TRUE(janela.saida.ends_with("</question>\r\n\r\n</quiz>\r\n"));
        // The completion text of the standard layout carries no count, as its golden case shows,
        // so there is no number to compare for it.
        if (importar != ImportarPadrao) {
            EXPECT_EQ(janela.conclusao, W("Importação concluída!!! 1 Questão(ões)"));
        }
    }
}

TEST(Importacao, FailedQuestionShowsErroAndKeepsTheOthers) {
    JanelaTeste janela(Dados("texto_exemplo.txt"));
    // The subject is read while a question is being built, so throwing on the second reading makes
    // exactly the second question fail.
    janela.aoLerDisciplina = [](JanelaTeste& j) {
        if (j.leiturasDisciplina == 2)
            throw std::runtime_error("falha na segunda questão");
    };
    const ResumoImportacao r = Rodar(ImportarTexto, janela);
    EXPECT_EQ(janela.mensagens, std::vector<Texto>{"Erro!!!!!!!"});
    // The failed question is counted apart: three in the bank, one failure, two in the output, and
    // the completion text gives the two.
    EXPECT_EQ(r.falhas, 1u);
    EXPECT_EQ(Questoes(janela.saida), 2);
    EXPECT_NE(janela.saida.find("Quest\xE3o 01 - "), std::string::npos);
    // The failed question must leave nothing behind, not even its name element, while its
    // neighbours 01 and 03 stay whole.
    EXPECT_EQ(janela.saida.find("Quest\xE3o 02 - "), std::string::npos);
    EXPECT_NE(janela.saida.find("Quest\xE3o 03 - "), std::string::npos);
    EXPECT_EQ(janela.conclusao, W("Importação concluída!!! 2 Questão(ões)"));
    EXPECT_TRUE(janela.saida.ends_with("</quiz>\r\n"));
}

TEST(Importacao, SubjectIsReadAnewForEveryQuestion) {
    JanelaTeste janela(Dados("padrao_exemplo.txt"), "A");
    // Changes the subject just as it is read for the second time. The bank's first question is
    // number 12 and its second is 13, so 12 must keep "A" and 13 must already show "B".
    janela.aoLerDisciplina = [](JanelaTeste& j) {
        if (j.leiturasDisciplina == 2)
            j.disciplina = "B";  // typed while the import runs
    };
    Rodar(ImportarPadrao, janela);
    EXPECT_NE(janela.saida.find("Quest\xE3o 12 - A </text>"), std::string::npos);
    EXPECT_NE(janela.saida.find("Quest\xE3o 13 - B </text>"), std::string::npos);
}

TEST(Importacao, ProgressWrapsAtOneHundredAndStatusCountsOutputLines) {
    std::string banco;
    for (int i = 1; i <= 150; ++i)
        banco +=
            std::to_string(i) + " - q\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa A\r\nKORVENA\r\n";
    JanelaTeste janela(ArquivoTemporario("cento_e_cinquenta.txt", banco));
    Rodar(ImportarTexto, janela);
    // One value for each of the 150 questions and a last one for the end of the run.
    ASSERT_EQ(janela.progresso.size(), 151u);
    EXPECT_EQ(janela.progresso[98], 99);
    // Entry i is (i + 1) modulo 100: entry 98 gives 99, entry 99 gives 0 and entry 149 gives 50.
    // The final 100 is therefore not part of the cycle but set when the import ends.
    EXPECT_EQ(janela.progresso[99], 0);
    EXPECT_EQ(janela.progresso[149], 50);
    EXPECT_EQ(janela.progresso[150], 100);
    EXPECT_EQ(janela.maximo, 100);
    // "<quiz>" is one line; each block with four answers and its empty line are 34 more.
    EXPECT_EQ(janela.status[0], "1");
    // The first status is taken with only the opening line written, and the second after one whole
    // block: 1 + 34 = 35.
    EXPECT_EQ(janela.status[1], "35");
    EXPECT_EQ(janela.conclusao, W("Importação concluída!!! 150 Questão(ões)"));
}

TEST(Importacao, LabelsAreBlankedInTheTextLayoutOutput) {
    JanelaTeste janela(Dados("texto_exemplo.txt"));
    Rodar(ImportarTexto, janela);
    EXPECT_EQ(janela.saida.find("VEDU"), std::string::npos);
    // The absence checked above would also hold if the question were lost, so this shows that its
    // text is still there. The two spaces before the text are part of the expected result.
    EXPECT_NE(janela.saida.find("<p>  Julgue os itens:"), std::string::npos);
}

}  // namespace
}  // namespace quizarno::import
