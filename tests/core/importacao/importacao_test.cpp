// Whole imports through the window interface: golden files, the same bank in three encodings, the
// run's frame (stop, failures, progress, reports, completion texts).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "apoio.h"
#include "importacao_teste.h"

namespace quizarno::importacao {
namespace {

using teste::W;

// Each layout's worked example in tests/data/importar.
std::string Exemplo(const DefinicaoLayout& l) {
    // The layout's palavra is the stem of its example files, so the tests that loop over kLayouts
    // need an example bank for each entry of that table.
    return Dados(std::string(l.palavra) + "_exemplo.txt");
}

// The texts an import gives hold cp1252 bytes, as the \xE3 in the searches below shows, while this
// source is UTF-8. Both fields therefore go through W before they are compared.
struct Golden {
    TipoLayout layout;
    const char* relatorio;  // UTF-8
    const char* conclusao;  // UTF-8
};

// Names the case by its layout in test listings (instead of the bytes of the structure).
void PrintTo(const Golden& g, std::ostream* os) {
    *os << LayoutDe(g.layout).palavra;
}

class ImportacaoGolden : public testing::TestWithParam<Golden> {};

// The bank and its expected quiz share one stem, and the quiz is compared byte for byte, line ends
// included. An intended change to the output needs new .xml files.
TEST_P(ImportacaoGolden, WorkedExampleGivesTheExpectedQuiz) {
    const Golden& g = GetParam();
    const std::string nome = std::string(LayoutDe(g.layout).palavra) + "_exemplo";
    // The subject is written in the question titles, so it has to be the one the .xml files were
    // made with.
    ImportacaoTeste importacao(Dados(nome + ".txt"), W("Física"));
    const ResultadoImportacao r = importacao.Rodar(g.layout);
    EXPECT_TRUE(r.lido);
    EXPECT_EQ(importacao.quiz, LerBytes(Dados(nome + ".xml")));
    EXPECT_EQ(importacao.relatorio, W(g.relatorio));
    EXPECT_EQ(importacao.conclusao, W(g.conclusao));
    EXPECT_TRUE(importacao.mensagens.empty());
    // A question named in the report is still converted: the reports below list 14, 13 and 03, yet
    // no question counts as failed.
    EXPECT_EQ(r.Falhas(), 0u);
}

// The completion text of Padrao carries no question count, those of Html and Texto do. The last
// argument makes palavra the suffix of the test's name, so it must be unique and valid there.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ImportacaoGolden,
    testing::Values(
        Golden{TipoLayout::Padrao,
               "Verificar eventuais problemas nas questões:  14,  Verificar espaçamento depois da letra "
               "do gabarito ou a quantidade de alternativas",
               "Importação concluída!!!"},
        Golden{TipoLayout::Html, "Verificar eventuais problemas nas questões:  13",
               "Importação concluída!!! 2 Questão(ões)"},
        Golden{TipoLayout::Texto, "Verificar eventuais problemas nas questões:  03",
               "Importação concluída!!! 3 Questão(ões)"}),
    [](const auto& info) { return std::string(LayoutDe(info.param.layout).palavra); });

// Nothing tells the import which encoding a file has: entradaCp1252 keeps its default, false, for
// all four.
TEST(Importacao, Utf8Windows1252AndRtfBanksGiveTheSameQuiz) {
    std::vector<Texto> saidas;
    for (const char* nome : {"banco_utf8.txt", "banco_cp1252.txt", "banco.rtf", "banco_libreoffice.rtf"}) {
        ImportacaoTeste importacao(Dados(nome), W("Física"));
        importacao.Rodar(TipoLayout::Texto);
        saidas.push_back(importacao.quiz);
    }
    // Only the first output is held against the golden file and the others against the first, so a
    // failure shows whether the conversion changed or just one way of reading the bank.
    EXPECT_EQ(saidas[0], LerBytes(Dados("texto_exemplo.xml")));
    EXPECT_EQ(saidas[1], saidas[0]);
    EXPECT_EQ(saidas[2], saidas[0]);
    EXPECT_EQ(saidas[3], saidas[0]);  // saved by a word processor (LibreOffice Writer)
}

// No bytes at all, and nothing but line ends of mixed kinds: both are banks that were read and
// have no question, unlike the file of the next test, which cannot be read.
TEST(Importacao, EmptyFileGivesAnEmptyQuizAndTheCompletionText) {
    for (const char* conteudo : {"", "\r\n\r\n\n\r"}) {
        const std::string caminho = ArquivoTemporario("vazio.txt", conteudo);
        for (const DefinicaoLayout& layout : kLayouts) {
            ImportacaoTeste importacao(caminho);
            importacao.Rodar(layout.tipo);
            EXPECT_EQ(importacao.quiz, "<quiz>\r\n</quiz>\r\n");
            EXPECT_EQ(importacao.relatorio, "");
            EXPECT_FALSE(importacao.conclusao.empty());
        }
    }
}

TEST(Importacao, UnreadableFileLeavesTheOpeningLineAlone) {
    const std::string caminho = testing::TempDir() + "quizarno_nao_existe.txt";
    for (const DefinicaoLayout& layout : kLayouts) {
        ImportacaoTeste importacao(caminho);
        const ResultadoImportacao r = importacao.Rodar(layout.tipo);
        EXPECT_FALSE(r.lido);
        // An unread bank leaves the opening line without the closing one, and no completion text.
        // That is how the output differs from that of an empty bank, which gets both lines.
        EXPECT_EQ(importacao.quiz, "<quiz>\r\n");
        EXPECT_EQ(importacao.conclusao, "");
        // Every layout tells the user why nothing was imported, the HTML one included.
        ASSERT_EQ(importacao.erros.size(), 1u);
        EXPECT_NE(importacao.erros[0].find("quizarno_nao_existe.txt"), std::string::npos);
    }
}

TEST(Importacao, StopRequestEndsBeforeTheNextQuestionAndStillClosesTheQuiz) {
    for (const DefinicaoLayout& layout : kLayouts) {
        ImportacaoTeste importacao(Exemplo(layout));
        // Rodar clears parar when it starts, so the flag has to be raised from inside the run. The
        // step is recorded before this hook is called: size 2 means that the second question has
        // been announced but not yet written, and the quiz keeps one.
        importacao.aoAvancar = [](ImportacaoTeste& j) {
            if (j.andamentos.size() == 2)
                j.parar = true;  // "&Fechar" pressed during the second question
        };
        const ResultadoImportacao r = importacao.Rodar(layout.tipo);
        EXPECT_TRUE(r.parado);
        EXPECT_EQ(r.Questoes(), 1u);
        EXPECT_EQ(Questoes(importacao.quiz), 1);
        EXPECT_TRUE(importacao.quiz.ends_with("</question>\r\n\r\n</quiz>\r\n"));
        // Padrao is left out because its completion text has no count to check.
        if (layout.tipo != TipoLayout::Padrao) {
            EXPECT_EQ(importacao.conclusao, W("Importação concluída!!! 1 Questão(ões)"));
        }
    }
}

TEST(Importacao, FailedQuestionShowsErroAndKeepsTheOthers) {
    ImportacaoTeste importacao(Dados("texto_exemplo.txt"));
    // The exception leaves the progress callback during the second question and must be caught for
    // that question alone. On the third call the list has three steps, so nothing is thrown again.
    importacao.aoAvancar = [](ImportacaoTeste& j) {
        if (j.andamentos.size() == 2)
            throw std::runtime_error("falha na segunda questão");
    };
    const ResultadoImportacao r = importacao.Rodar(TipoLayout::Texto);
    EXPECT_EQ(importacao.mensagens, std::vector<Texto>{"Erro!!!!!!!"});
    EXPECT_EQ(r.Falhas(), 1u);
    // Counted by cause, since the list may hold findings of other kinds too: the golden report of
    // this bank names question 03.
    EXPECT_EQ(std::count_if(r.achados.begin(), r.achados.end(),
                            [](const comum::Achado& a) { return a.causa == comum::Causa::FalhaDeConversao; }),
              1);
    EXPECT_EQ(Questoes(importacao.quiz), 2);
    EXPECT_NE(importacao.quiz.find("Quest\xE3o 01 - "), std::string::npos);
    // The lost question leaves a gap. The third keeps the number 03 it has in the bank and is not
    // renumbered, while the completion text counts the two that were written.
    EXPECT_EQ(importacao.quiz.find("Quest\xE3o 02 - "), std::string::npos);
    EXPECT_NE(importacao.quiz.find("Quest\xE3o 03 - "), std::string::npos);
    EXPECT_EQ(importacao.conclusao, W("Importação concluída!!! 2 Questão(ões)"));
    EXPECT_TRUE(importacao.quiz.ends_with("</quiz>\r\n"));
}

// The stop flag is read while the bank is read, not only between questions: set before the run, it
// leaves a closed, empty quiz and no finding about the bank having no question.
TEST(Importacao, StopRequestIsHonouredWhileTheBankIsRead) {
    for (const DefinicaoLayout& layout : kLayouts) {
        // The request is built by hand because Rodar would clear the flag before the import could
        // see it.
        PedidoImportacao pedido;
        pedido.banco = Banco::DoArquivo(Exemplo(layout));
        pedido.ajustes.layout = layout.tipo;
        std::atomic<bool> parar = true;
        // The request holds only the address of the flag, which must live until Importar returns.
        pedido.parar = &parar;
        const ResultadoImportacao r = Importar(pedido);
        // A stopped run still counts as read and closes its quiz, so neither lido nor erro tells
        // it from a finished one.
        EXPECT_TRUE(r.lido) << layout.palavra;
        EXPECT_EQ(r.quiz.texto, "<quiz>\r\n</quiz>\r\n") << layout.palavra;
        EXPECT_TRUE(r.achados.empty()) << layout.palavra;
        EXPECT_TRUE(r.erro.empty()) << layout.palavra;
    }
}

// A bank given as bytes (standard input, the browser's file) gives the quiz its file gives; its name
// is the one messages use.
TEST(Importacao, BankGivenAsBytesGivesTheQuizOfItsFile) {
    for (const DefinicaoLayout& layout : kLayouts) {
        PedidoImportacao pedido;
        pedido.banco = Banco::DosBytes(LerBytes(Exemplo(layout)), "a entrada padr\xE3o");
        pedido.ajustes.layout = layout.tipo;
        // The same subject as in the golden test, since the result is compared with the same .xml
        // files.
        pedido.ajustes.disciplina = std::make_shared<DisciplinaAtual>(W("Física"));
        const ResultadoImportacao r = Importar(pedido);
        EXPECT_EQ(r.quiz.texto, LerBytes(Dados(std::string(layout.palavra) + "_exemplo.xml")))
            << layout.palavra;
    }
    PedidoImportacao nulo;
    // The explicit length keeps the zero byte and the b after it; built from the literal alone,
    // the string would end after the a. A bank with a zero byte is refused as unreadable, and the
    // message quotes the name given here.
    nulo.banco = Banco::DosBytes(std::string("a\0b", 3), "colado.txt");
    const ResultadoImportacao r = Importar(nulo);
    EXPECT_FALSE(r.lido);
    EXPECT_NE(r.erroDeLeitura.find("\"colado.txt\""), std::string::npos) << r.erroDeLeitura;
}

// The result's pieces are the quiz's pieces, cut out of its text without reading it again: joined,
// they are the text; each question is one whole block with its number and key.
TEST(Importacao, ResultKeepsTheQuizAsPieces) {
    for (const DefinicaoLayout& layout : kLayouts) {
        ImportacaoTeste importacao(Exemplo(layout), W("Física"));
        const ResultadoImportacao r = importacao.Rodar(layout.tipo);
        const format::QuizRepartido pecas = r.quiz.Repartido();
        EXPECT_EQ(pecas.abertura, "<quiz>\r\n");
        EXPECT_EQ(pecas.fechamento, "</quiz>\r\n");
        // The joined text starts from the opening and ends with the closing, so a byte lost or
        // doubled between two pieces makes the last comparison fail.
        Texto junto(pecas.abertura);
        for (std::size_t i = 0; i < pecas.questoes.size(); ++i) {
            junto += pecas.questoes[i];
            EXPECT_EQ(Questoes(pecas.questoes[i]), 1) << layout.palavra << " " << i;
            // ordem is the place in the quiz, counted from 1, while numero is what the bank wrote:
            // the first question of the Padrao example has ordem 1 and numero 12.
            EXPECT_EQ(r.quiz.questoes[i].ordem, i + 1);
            EXPECT_NE(pecas.questoes[i].find("Quest\xE3o " + r.quiz.questoes[i].numero + " - "), Texto::npos);
        }
        junto += pecas.fechamento;
        EXPECT_EQ(junto, r.quiz.texto) << layout.palavra;
    }
}

// Question 13 is the second of its bank and already carries B, so the subject is read after the
// question's progress report. Question 12, written before the change, keeps A.
TEST(Importacao, SubjectIsReadAnewForEveryQuestion) {
    ImportacaoTeste importacao(Dados("padrao_exemplo.txt"), "A");
    importacao.aoAvancar = [](ImportacaoTeste& j) {
        if (j.andamentos.size() == 2)
            j.disciplina->Definir("B");  // typed while the import runs
    };
    importacao.Rodar(TipoLayout::Padrao);
    EXPECT_NE(importacao.quiz.find("Quest\xE3o 12 - A </text>"), std::string::npos);
    EXPECT_NE(importacao.quiz.find("Quest\xE3o 13 - B </text>"), std::string::npos);
}

TEST(Importacao, ProgressWrapsAtOneHundredAndStatusCountsOutputLines) {
    std::string banco;
    for (int i = 1; i <= 150; ++i)
        banco +=
            std::to_string(i) + " - q\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa A\r\nKORVENA\r\n";
    ImportacaoTeste importacao(ArquivoTemporario("cento_e_cinquenta.txt", banco));
    importacao.Rodar(TipoLayout::Texto);
    // One position for each of the 150 questions, plus the 100 that Rodar itself adds after a bank
    // that was read. Index i belongs to question i + 1, so question 99 gives 99, question 100
    // gives 0 and question 150 gives 50.
    ASSERT_EQ(importacao.progresso.size(), 151u);
    EXPECT_EQ(importacao.progresso[98], 99);
    EXPECT_EQ(importacao.progresso[99], 0);
    EXPECT_EQ(importacao.progresso[149], 50);
    EXPECT_EQ(importacao.progresso[150], 100);
    // "<quiz>" is one line; each block with four answers and its empty line are 34 more.
    ASSERT_EQ(importacao.andamentos.size(), 150u);
    // The count is taken before the announced question is written: 1 for the first, then 1 + 34 =
    // 35 for the second.
    EXPECT_EQ(importacao.andamentos[0].linhasSaida, 1u);
    EXPECT_EQ(importacao.andamentos[1].linhasSaida, 35u);
    EXPECT_EQ(importacao.andamentos[149].iteracao, 150);
    EXPECT_EQ(importacao.conclusao, W("Importação concluída!!! 150 Questão(ões)"));
}

// A destination that records every piece it is handed.
struct Pedacos final : format::DestinoQuiz {
    // Holds its own copies of the texts, so the list can be read once the import is over, whatever
    // became of the pieces handed in.
    struct Pedaco {
        format::TipoPedaco tipo;
        Texto texto, numero;
        std::size_t ordem;
        bool temRespostaCerta;
    };
    void Receber(const format::PedacoQuiz& p) override {
        // The values follow the order in which Pedaco declares its members; reordering them there
        // means reordering them here.
        lista.push_back({p.tipo, Texto(p.texto), Texto(p.numero), p.ordem, p.temRespostaCerta});
    }
    std::vector<Pedaco> lista;
};

TEST(Importacao, QuizIsHandedOutPieceByPieceWithEachQuestionsNumberAndKey) {
    // numeros and certas run in parallel, one entry for each question in the order of the quiz.
    struct Caso {
        TipoLayout layout;
        std::vector<Texto> numeros;
        std::vector<bool> certas;
    };
    const Caso casos[] = {
        {TipoLayout::Padrao, {"12", "13", "14"}, {true, true, true}},
        {TipoLayout::Html, {"12", "13"}, {true, true}},
        {TipoLayout::Texto, {"01", "02", "03"}, {true, true, false}},
    };
    for (const Caso& c : casos) {
        const DefinicaoLayout& layout = LayoutDe(c.layout);
        PedidoImportacao pedido;
        pedido.banco = Banco::DoArquivo(Exemplo(layout));
        pedido.ajustes.layout = c.layout;
        pedido.ajustes.disciplina = std::make_shared<DisciplinaAtual>(W("Física"));
        Pedacos pedacos;
        // Only the address is stored, so the destination must outlive the call to Importar.
        pedido.destino = &pedacos;
        const ResultadoImportacao r = Importar(pedido);
        // With a destination the text stays empty, but the list of questions is still filled.
        EXPECT_TRUE(r.quiz.texto.empty());  // the pieces went to the destination
        ASSERT_EQ(r.quiz.questoes.size(), c.numeros.size());
        const auto& l = pedacos.lista;
        // The questions plus the opening and the closing. This has to hold before the loop, which
        // uses i - 1 as an index into the expected lists.
        ASSERT_EQ(l.size(), c.numeros.size() + 2) << layout.palavra;
        EXPECT_EQ(l.front().tipo, format::TipoPedaco::Abertura);
        EXPECT_EQ(l.back().tipo, format::TipoPedaco::Fechamento);
        Texto junto;
        for (std::size_t i = 0; i < l.size(); ++i) {
            junto += l[i].texto;
            if (i == 0 || i + 1 == l.size())
                continue;
            EXPECT_EQ(l[i].tipo, format::TipoPedaco::Questao);
            // The opening takes index 0, so the index of a question equals its ordem. In the Texto
            // bank, i = 3 is question 03, checked against certas[2], which is false.
            EXPECT_EQ(l[i].ordem, i);
            EXPECT_EQ(l[i].numero, c.numeros[i - 1]) << layout.palavra;
            EXPECT_EQ(l[i].temRespostaCerta, c.certas[i - 1]) << layout.palavra << " " << l[i].numero;
            // The flag is also checked against the piece's own text, so the two cannot drift apart
            // unnoticed.
            EXPECT_EQ(l[i].temRespostaCerta, l[i].texto.find("fraction=\"100\"") != Texto::npos);
            EXPECT_TRUE(l[i].texto.ends_with("  </question>\r\n\r\n"));
        }
        EXPECT_EQ(junto, LerBytes(Dados(std::string(layout.palavra) + "_exemplo.xml")));
    }
}

// The same question in each layout, with the template's placeholder words typed in its parts.
TEST(Importacao, PlaceholderWordsTypedInTheBankReachTheQuizAsTyped) {
    // Filling a template by replacing one word after another would also replace such words inside
    // text already put in. Each part of the question therefore carries one, in the syntax of its
    // layout, with A as the key.
    const std::pair<TipoLayout, const char*> bancos[] = {
        {TipoLayout::Padrao,
         "1)<*> Ponha #feedback, #texto e #numero\r\nA)<**>\r\na) o #answer\r\nb) #alternativas\r\n"
         "c) #answertext\r\nd) quatro\r\nf<*> ver #alternativas f<**>\r\n"},
        {TipoLayout::Html,
         "<table>\r\n<b>1</b> -  <font color=\"#000080\">Ponha #feedback, #texto e #numero</font><p>\r\n"
         "a) o #answer<br>\r\nb) #alternativas<br>\r\nc) #answertext<br>\r\nd) quatro<br>\r\n"
         "Resposta Certa: <b>A</b><br>\r\nRefer\xEAncia : ver #alternativas\r\n</table>\r\n"},
        {TipoLayout::Texto,
         "1 - Ponha #feedback, #texto e #numero\r\na) o #answer\r\nb) #alternativas\r\n"
         "c) #answertext\r\nd) quatro\r\nResposta Certa A\r\nRefer\xEAncia : ver #alternativas\r\n"
         "KORVENA\r\n"},
    };
    for (const auto& [layout, banco] : bancos) {
        const auto j = Importado(layout, banco);
        const std::string_view nome = LayoutDe(layout).palavra;
        EXPECT_NE(j->quiz.find("<p>Ponha #feedback, #texto e #numero<br></p>"), std::string::npos) << nome;
        EXPECT_NE(j->quiz.find("<p>ver #alternativas</p>"), std::string::npos) << nome;
        // Looks for the full fraction right beside its text, which shows that the key still goes
        // with the answer it names.
        EXPECT_NE(j->quiz.find("fraction=\"100\" format=\"html\"><text><![CDATA[<p>o #answer<br></p>"),
                  std::string::npos)
            << nome;
        EXPECT_NE(j->quiz.find("<p>#alternativas<br></p>"), std::string::npos) << nome;
        EXPECT_NE(j->quiz.find("<p>#answertext<br></p>"), std::string::npos) << nome;
    }
}

TEST(Importacao, LabelsAreBlankedInTheTextLayoutOutput) {
    ImportacaoTeste importacao(Dados("texto_exemplo.txt"));
    importacao.Rodar(TipoLayout::Texto);
    EXPECT_EQ(importacao.quiz.find("VEDU"), std::string::npos);
    // The two blanks in front of the text are part of the expected output, not a slip in the
    // search string.
    EXPECT_NE(importacao.quiz.find("<p>  Julgue os itens:"), std::string::npos);
}

}  // namespace
}  // namespace quizarno::importacao
