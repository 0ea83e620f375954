// What an import tells the author, question by question and about the whole bank: each finding at the
// line of the bank where the author finds what to fix.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "apoio.h"
#include "comum/imagem.h"
#include "cp1252/conversao.h"
#include "importacao/execucao.h"
#include "importacao/layout_texto.h"
#include "importacao/mensagens.h"
#include "importacao_teste.h"
#include "leitura/mensagens.h"

namespace quizarno::importacao {
namespace {

using comum::Achado;
using comum::Achados;
using comum::Causa;
using comum::Gravidade;
using comum::kMarcaImagem;

using leitura::Mensagem;
using teste::W;

}  // namespace
}  // namespace quizarno::importacao

namespace quizarno::comum {

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in comum;
// from the unnamed namespace of the tests it would not be found. The finding's texts are
// Windows-1252 and are converted so that a failure reads well as UTF-8.
void PrintTo(const Achado& a, std::ostream* os) {
    *os << a.linha << ": [" << cp1252::ParaUtf8(a.questao) << "] "
        << (a.gravidade == Gravidade::Erro ? "erro: " : "aviso: ") << cp1252::ParaUtf8(a.mensagem) << " ("
        << PalavraDaCausa(a.causa) << ")";
}

}  // namespace quizarno::comum

namespace quizarno::importacao {
namespace {

// Each bank gets an ImportacaoTeste of its own, so it is judged by its own usual count of
// alternatives and not by that of the bank before it.
Achados DaImportacao(TipoLayout layout, const std::string& bancoUtf8) {
    ImportacaoTeste importacao(ArquivoTemporario("achados.txt", bancoUtf8), "D");
    return importacao.Rodar(layout).achados;
}

// `numero` is the number as the bank writes it ("01", not 1). It is empty for a finding about the
// bank, or about a question whose number is not known; `linha` 0 stands for no line at all.
Achado Erro(std::size_t linha, const char* numero, Texto mensagem, Causa causa = Causa::Outra) {
    return {linha, numero, Gravidade::Erro, std::move(mensagem), causa};
}
Achado Aviso(std::size_t linha, const char* numero, Texto mensagem, Causa causa = Causa::Outra) {
    return {linha, numero, Gravidade::Aviso, std::move(mensagem), causa};
}

struct Caso {
    const char* nome;
    TipoLayout layout;
    std::string banco;  // UTF-8, lines ending in CR LF
    // In the order the import gives them: the whole list is compared, so an extra finding fails a
    // case as much as a missing one, and an empty list asks for no finding.
    Achados esperados;
};

TEST(AchadosDaImportacao, EachKindAtItsLineAndQuestion) {
    const Caso casos[] = {
        {"standard: empty key, key with no alternative",
         TipoLayout::Padrao,
         "1)<*> Um?\r\n)<**>\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nf<*> x f<**>\r\n"
         "\r\n2)<*> Dois?\r\nF)<**>\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nf<*> x f<**>\r\n",
         {Erro(1, "1", Mensagem(kMsgSemGabarito), Causa::SemGabarito),
          Erro(9, "2", Mensagem(kMsgGabaritoSemAlternativa, {"f"}), Causa::GabaritoSemAlternativa)}},
        {"standard: three alternatives, two alike; no text, a blank alternative",
         TipoLayout::Padrao,
         "\r\n\r\n3)<*> Tr\xC3\xAAs?\r\nA)<**>\r\na) um\r\nb) dois\r\nc) um\r\nf<*> x f<**>\r\n"
         "4)<*>\r\nB)<**>\r\na) um\r\nb) dois\r\nc) tr\xC3\xAAs\r\nd)\r\nf<*> x f<**>\r\n",
         {Aviso(3, "3", Mensagem(kMsgQuantidadeDoBanco, {"3 alternativas", "a, b, c", "4"}),
                Causa::QuantidadeDeAlternativas),
          Aviso(3, "3", Mensagem(kMsgAlternativasIguais, {"a", "c"})),
          Erro(9, "4", Mensagem(kMsgSemEnunciado)), Erro(14, "4", Mensagem(kMsgAlternativaVazia, {"d"}))}},
        {"standard: no start marker; a blank alternative that took the ones after it",
         TipoLayout::Padrao,
         "12 Doze?\r\nA)<**>\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nf<*> x f<**>\r\n"
         "13)<*> Treze?\r\nC)<**>\r\na) 1\r\nb)\r\nc) 3\r\nd) 4\r\nf<*> x f<**>\r\n",
         {Aviso(1, "", Mensagem(kMsgSemMarcadorInicio, {")<*>", ")<*>"})),
          Erro(11, "13", Mensagem(kMsgAlternativaVazia, {"b"}))}},
        // Question 14 has no key line: it runs on to question 15's, whose key and alternatives it gets.
        {"standard: a question without its key line takes in the next one",
         TipoLayout::Padrao,
         "14)<*> Catorze?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nf<*> x f<**>\r\n"
         "\r\n15)<*> Quinze?\r\nD)<**>\r\na) 1\r\nb) 2\r\nc) 3\r\nf<*> y f<**>\r\n",
         {Erro(8, "14", Mensagem(kMsgQuestaoContinua, {"14", "15", ")<**>"}))}},
        {"standard: an explanation without its end drops the rest",
         TipoLayout::Padrao,
         "5)<*> Cinco?\r\nA)<**>\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nf<*> sem fim\r\n6)<*> Seis?\r\n",
         {Erro(7, "5", Mensagem(kMsgExplicacaoSemFim, {"f<**>", "linhas 7 a 8"}))}},
        {"html: empty key, hole, five alternatives; text after the last table",
         TipoLayout::Html,
         "<html>\r\n<table>\r\n<b>1</b> -  <font color=\"#000080\">Um?</font><p>\r\na) a<br>b) b<br>c) c<br>"
         "d) d<br>\r\nResposta Certa: <b></b>\r\nRefer\xC3\xAAncia : x</table>\r\n"
         "<table><b>2</b> -  <font color=\"#000080\">Dois?</font><p>a) a<br>b) <br>c) c<br>d) d<br>e) "
         "e<br>\r\n"
         "Resposta Certa: <b>A</b> Refer\xC3\xAAncia : y</table>\r\n<p>fim</p>\r\n</html>\r\n",
         {Erro(2, "1", Mensagem(kMsgSemGabarito), Causa::SemGabarito),
          Aviso(7, "2", Mensagem(kMsgQuantidadeDoBanco, {"5 alternativas", "a, b, c, d, e", "4"}),
                Causa::QuantidadeDeAlternativas),
          Erro(7, "2", Mensagem(kMsgAlternativaVazia, {"b"})),
          Aviso(9, "", Mensagem(kMsgTextoIgnorado, {"linha 9"}))}},
        {"html: a last table without its end",
         TipoLayout::Html,
         "<table><b>1</b> -  <font color=\"#000080\">Um?</font><p>a) a<br>b) b<br>c) c<br>d) d<br>"
         "Resposta Certa: <b>A</b> Refer\xC3\xAAncia : x</table>\r\n\r\n<table><b>2</b> - sem fim\r\n",
         {Erro(3, "", Mensagem(kMsgUltimaSemFim, {"</table>"}))}},
        {"text: no question text, a key beyond the alternatives, a last question without KORVENA",
         TipoLayout::Texto,
         "T\xC3\xADtulo\r\n01 - \r\na) um\r\nb) dois\r\nc) tr\xC3\xAAs\r\nd) quatro\r\nResposta Certa E\r\n"
         "Refer\xC3\xAAncia : x\r\nKORVENA\r\n02 - Sem fim\r\na) 1\r\nResposta Certa A\r\n",
         {Erro(2, "01", Mensagem(kMsgSemEnunciado)),
          Erro(2, "01", Mensagem(kMsgGabaritoSemAlternativa, {"E"}), Causa::GabaritoForaDasPosicoes),
          Erro(10, "", Mensagem(kMsgUltimaSemFim, {"KORVENA"}))}},
        {"text: no alternatives (the question text, cut at \"a)\", goes too), text after the last question",
         TipoLayout::Texto,
         "01 - Qual?\r\nResposta Certa A\r\nRefer\xC3\xAAncia : x\r\nKORVENA\r\nAssinatura do professor\r\n",
         {Erro(1, "01", Mensagem(kMsgSemEnunciado)),
          Erro(1, "01", Mensagem(kMsgSemAlternativas), Causa::QuantidadeDeAlternativas),
          Aviso(5, "", Mensagem(kMsgTextoIgnorado, {"linha 5"}))}},
        {"a text bank read as HTML: no question, and the layout it looks like",
         TipoLayout::Html,
         "01 - Qual?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa A\r\nKORVENA\r\n",
         {Erro(0, "", Mensagem(kMsgOutroFormato, {"Texto Question"}))}},
        {"padrão: a single alternative stops Moodle's import there, an error and no count to judge",
         TipoLayout::Padrao,
         "1)<*> Um?\r\nA)<**>\r\na) s\xC3\xB3\r\nf<*> x f<**>\r\n\r\n"
         "2)<*> Dois?\r\nA)<**>\r\na) 1\r\nb) 2\r\nf<*> x f<**>\r\n",
         {Erro(1, "1", Mensagem(kMsgUmaAlternativa, {"a"}), Causa::QuantidadeDeAlternativas)}},
        {"text: a single alternative",
         TipoLayout::Texto,
         "01 - Um?\r\na) 1\r\nResposta Certa A\r\nRefer\xC3\xAAncia : x\r\nKORVENA\r\n",
         {Erro(1, "01", Mensagem(kMsgUmaAlternativa, {"a"}), Causa::QuantidadeDeAlternativas)}},
        {"a bank in no layout",
         TipoLayout::Texto,
         "nada aqui\r\n",
         {Erro(0, "", Mensagem(kMsgNenhumaQuestao))}},
        {"a clean bank has no finding",
         TipoLayout::Texto,
         "01 - Qual?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa A\r\nRefer\xC3\xAAncia : "
         "x\r\nKORVENA\r\n",
         {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DaImportacao(c.layout, c.banco), c.esperados) << c.nome;
}

// A bank of five-alternative questions: the one with four is told, against five; the red report keeps
// naming every question that does not have four.
TEST(AchadosDaImportacao, CountOfAlternativesIsJudgedAgainstTheBanksUsualCount) {
    // Questions 1 and 2 take nine lines each with their e), so question 3 starts at 2 * 9 + 1 =
    // 19, the line expected below.
    std::string banco;
    for (const char* n : {"1", "2", "3", "4"}) {
        banco += std::string(n) + " - Qual?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\n";
        if (std::string(n) != "3")
            banco += "e) 5\r\n";
        banco += "Resposta Certa A\r\nRefer\xC3\xAAncia : x\r\nKORVENA\r\n";
    }
    ImportacaoTeste janela(ArquivoTemporario("cinco.txt", banco), "D");
    EXPECT_EQ(janela.Rodar(TipoLayout::Texto).achados,
              Achados{Aviso(19, "3", Mensagem(kMsgQuantidadeDoBanco, {"4 alternativas", "a, b, c, d", "5"}),
                            Causa::QuantidadeDeAlternativas)});
    EXPECT_EQ(janela.relatorio, W("Verificar eventuais problemas nas questões:  1 2 4"));

    QuantidadesDoBanco quantidades;
    EXPECT_EQ(quantidades.Usual(), 4u);  // no question: the count the layouts expect
    auto anota = [&](std::size_t n) { quantidades.Anotar(1, "1", std::vector<AlternativaLida>(n), {}); };
    for (const std::size_t n : {1, 1, 1, 3, 5})
        anota(n);
    EXPECT_EQ(quantidades.Usual(), 3u);  // one of each: the nearest to 4, the smaller first; 1 not counted
    // Two questions with six beat one with three and one with five: how often a count appears goes
    // before its nearness to 4, which only breaks ties. The 1 noted three times still does not
    // win.
    anota(6);
    anota(6);
    EXPECT_EQ(quantidades.Usual(), 6u);
}

// Alike alternatives are told once per text, naming its first alternative, whether the question has the
// usual few or many (read by a table); a count off the usual one names the first ten letters.
TEST(AchadosDaImportacao, AlikeAlternativesAndTheLettersOfAnOddCount) {
    // Puts one question through the analysis without a file or a layout and returns its messages
    // in order. It has a text, a key and an alternative a to match, so the messages left are about
    // its alternatives.
    const auto iguais = [](std::vector<const char*> textos) {
        QuestaoLida q;
        q.enunciado = "Qual?";
        q.chave = "a";
        q.temRespostaCerta = true;
        // Letters run from a to z and go on from A: index 25 is z, 26 is A and 28 is C. That gives
        // up to 52 distinct letters.
        for (std::size_t i = 0; i < textos.size(); ++i)
            q.alternativas.push_back(
                {static_cast<char>(i < 26 ? 'a' + i : 'A' + i - 26), textos[i], 0, false});
        Achados achados;
        QuantidadesDoBanco quantidades;
        for (const char* outra : {"2", "3"})  // the bank's usual count: 4
            quantidades.Anotar(1, outra, std::vector<AlternativaLida>(4), achados);
        AnalisarQuestao(q, 7, "1", achados, quantidades);
        // The usual count depends on every question noted, so Avaliar comes last. The warning
        // about the count is still expected ahead of the one about alike alternatives, as the
        // check with 30 of them shows.
        quantidades.Avaliar(achados);
        std::vector<std::string> ditas;
        for (const Achado& a : achados)
            ditas.push_back(a.mensagem);
        return ditas;
    };
    const auto igual = [](const char* x, const char* y) { return Mensagem(kMsgAlternativasIguais, {x, y}); };
    EXPECT_EQ(iguais({"x", "y", "x", "x"}), (std::vector<std::string>{igual("a", "c")}));  // told once
    // The texts fall into two groups: "w" at the letters b, z and C (indexes 1, 25 and 28), and
    // "z" at the others. Each group gives one message with its first two letters: a and c, since b
    // is in the other group, then b and z.
    std::vector<const char*> muitas(30, "z");
    muitas[1] = muitas[25] = muitas[28] = "w";
    EXPECT_EQ(iguais(muitas),
              (std::vector<std::string>{Mensagem(kMsgQuantidadeDoBanco,
                                                 {"30 alternativas", "a, b, c, d, e, f, g, h, i, j, …", "4"}),
                                        igual("a", "c"), igual("b", "z")}));
}

// An alternative that refers to the others keeps the question's order, with a warning at that
// alternative; the question next to it is shuffled as always.
TEST(AchadosDaImportacao, AlternativeReferringToTheOthersKeepsTheOrder) {
    struct Banco {
        TipoLayout layout;
        std::string texto;
        std::size_t linha;  // of the alternative, or of its question
    };
    const Banco bancos[] = {
        {TipoLayout::Padrao,
         "1)<*> Um?\r\nA)<**>\r\na) x\r\nb) y\r\nc) z\r\nd) Todas as anteriores\r\nf<*> e f<**>\r\n"
         "2)<*> Dois?\r\nA)<**>\r\na) x\r\nb) y\r\nc) z\r\nd) w\r\nf<*> e f<**>\r\n",
         6},
        {TipoLayout::Texto,
         "1 - Um?\r\na) x\r\nb) y\r\nc) a e b est\xC3\xA3o corretas\r\nd) w\r\nResposta Certa A\r\n"
         "Refer\xC3\xAAncia : e\r\nKORVENA\r\n2 - Dois?\r\na) x\r\nb) y\r\nc) z\r\nd) w\r\n"
         "Resposta Certa A\r\nRefer\xC3\xAAncia : e\r\nKORVENA\r\n",
         1},
        {TipoLayout::Html,
         "<table><b>1</b> -  <font color=\"#000080\">Um?</font><p>a) x<br>b) y<br>c) z<br>d) Nenhuma das "
         "anteriores<br>Resposta Certa: <b>A</b> Refer\xC3\xAAncia : e</table>\r\n"
         "<table><b>2</b> -  <font color=\"#000080\">Dois?</font><p>a) x<br>b) y<br>c) z<br>d) w<br>"
         "Resposta Certa: <b>A</b> Refer\xC3\xAAncia : e</table>\r\n",
         1},
    };
    // Both arrays go by the index of `bancos`, so a bank added there needs its entry in each, in
    // the same place. The phrase is told in lower case even where the bank writes "Todas" or
    // "Nenhuma".
    const char* frases[] = {"todas as anteriores", "a e b est\xC3\xA3o corretas", "nenhuma das anteriores"};
    const char* letras[] = {"d", "c", "d"};
    for (std::size_t i = 0; i < std::size(bancos); ++i) {
        ImportacaoTeste janela(ArquivoTemporario("ordem.txt", bancos[i].texto), "D");
        EXPECT_EQ(janela.Rodar(bancos[i].layout).achados,
                  Achados{Aviso(bancos[i].linha, "1", Mensagem(kMsgOrdemFixa, {letras[i], frases[i]}))})
            << frases[i];
        const std::size_t segunda = janela.quiz.find("<question ", janela.quiz.find("<question ") + 1);
        // `segunda` is where the second question starts. rfind looks back from it, so this "false"
        // belongs to question 1; the find below looks forward, so that "true" belongs to question
        // 2. With a single question in the quiz, `segunda` would be npos and the find below would
        // fail the test.
        EXPECT_NE(janela.quiz.rfind("<shuffleanswers>false</shuffleanswers>", segunda), std::string::npos);
        EXPECT_NE(janela.quiz.find("<shuffleanswers>true</shuffleanswers>", segunda), std::string::npos);
    }
}

// The bank's single alternative gives findings, yet these come beside the report and the closing
// text, whose wording must not change with them.
TEST(AchadosDaImportacao, ReportAndCompletionTextStayAsTheyWere) {
    ImportacaoTeste importacao(
        ArquivoTemporario("achados.txt", "01 - Qual?\r\na) 1\r\nResposta Certa A\r\nKORVENA\r\n"), "D");
    const ResultadoImportacao r = importacao.Rodar(TipoLayout::Texto);
    EXPECT_FALSE(r.achados.empty());
    // The literal is split because a hex escape takes in every hex digit after it: without the
    // break, the e would be read as part of \xF5. The same goes for the d after \xED below.
    EXPECT_EQ(importacao.relatorio,
              "Verificar eventuais problemas nas quest\xF5"
              "es:  01");
    EXPECT_EQ(importacao.conclusao,
              "Importa\xE7\xE3o conclu\xED"
              "da!!! 1 Quest\xE3o(\xF5"
              "es)");
}

TEST(AchadosDaImportacao, FailedQuestionGivesItsCauseAtItsLine) {
    ImportacaoTeste importacao(
        ArquivoTemporario("achados.txt", "x\r\n01 - a\r\nKORVENA\r\n02 - b\r\nKORVENA\r\n"), "D");
    Layout layout = LayoutTexto();
    layout.converter = [](Questao& q, Texto bloco) {
        if (bloco.starts_with("01"))
            throw std::length_error("grande");
        // Filled in so that question 02 gives no finding: a text, four alternatives, a count that
        // agrees with them, and a key A that matches alternative a.
        q.bloco = "<question/>";
        q.numero = "02";
        q.temRespostaCerta = q.lida.temRespostaCerta = true;
        q.lida.enunciado = "b";
        q.lida.chave = "A";
        for (char l : std::string("abcd"))
            q.lida.alternativas.push_back({l, Texto(1, l)});
        q.lida.contagem = 4;
    };
    const ResultadoImportacao r = importacao.Rodar(layout, TipoLayout::Texto);
    EXPECT_EQ(importacao.mensagens, std::vector<Texto>{"Erro!!!!!!!"});
    // The number is empty because the exception came before `numero` was set. The finding
    // describes a std::length_error in words of its own; the "grande" it carried does not appear.
    EXPECT_EQ(r.achados, (Achados{Erro(2, "", Mensagem(kMsgFalhaConversao, {"o texto dela é longo demais"}),
                                       Causa::FalhaDeConversao)}));
}

}  // namespace
}  // namespace quizarno::importacao

namespace quizarno::importacao {
namespace {

// Line `n` (1-based) of a text whose lines are joined by CR LF.
std::string_view LinhaDoBanco(std::string_view banco, std::size_t n) {
    // Drops n - 1 lines from the front, each with its two-byte break, then cuts at the next break;
    // a last line without a break is returned whole. A line past the end comes back empty, just as
    // a blank one does, so the two cannot be told apart. The view points into `banco`, which must
    // outlive it.
    for (; n > 1; --n) {
        const std::size_t quebra = banco.find("\r\n");
        if (quebra == std::string_view::npos)
            return {};
        banco.remove_prefix(quebra + 2);
    }
    return banco.substr(0, banco.find("\r\n"));
}

// The bank kept for a window that shows the source: line N of it is where a finding at line N points,
// whatever line breaks the file uses, with the characters as the file has them ("?" is not cleaned).
TEST(AchadosDaImportacao, KeptBankHasTheLinesTheFindingsCount) {
    const struct {
        const char* nome;
        // UTF-8, as in the file. The kept bank is Windows-1252, so the two bytes of the accented i
        // come out as the single \xED expected below.
        std::string bytes;
    } casos[] = {
        {"CR LF", "t\xC3\xADtulo?\r\n01 - Qual?\r\na) 1\r\nResposta Certa A\r\nKORVENA\r\n"},
        {"LF", "t\xC3\xADtulo?\n01 - Qual?\na) 1\nResposta Certa A\nKORVENA\n"},
        {"lone CR and LF mixed", "t\xC3\xADtulo?\r01 - Qual?\na) 1\rResposta Certa A\r\nKORVENA\r"},
    };
    for (const auto& c : casos) {
        ImportacaoTeste importacao(ArquivoTemporario("banco.txt", c.bytes), "D");
        importacao.guardarBanco = true;
        const ResultadoImportacao r = importacao.Rodar(TipoLayout::Texto);
        ASSERT_NE(r.banco, nullptr) << c.nome;
        EXPECT_TRUE(std::any_of(r.achados.begin(), r.achados.end(), [](const Achado& a) {
            return a.linha == 2 && a.questao == "01";
        })) << c.nome;
        EXPECT_EQ(LinhaDoBanco(*r.banco, 1), "t\xEDtulo?") << c.nome;
        EXPECT_EQ(LinhaDoBanco(*r.banco, 2), "01 - Qual?") << c.nome;
        EXPECT_EQ(LinhaDoBanco(*r.banco, 5), "KORVENA") << c.nome;
    }
}

// A picture stands in the kept bank as "[imagem NOME]" at its place, never as the mark the import
// carries; the lines stay where they were.
TEST(AchadosDaImportacao, KeptBankNamesItsPictures) {
    ImportacaoTeste importacao(std::string(QUIZARNO_TEST_DATA) + "/imagens/padrao.txt", "D");
    importacao.guardarBanco = true;
    const ResultadoImportacao r = importacao.Rodar(TipoLayout::Padrao);
    ASSERT_NE(r.banco, nullptr);
    EXPECT_EQ(r.banco->find(kMarcaImagem), std::string::npos);
    EXPECT_EQ(LinhaDoBanco(*r.banco, 4), "b) listrado [imagem listras.gif]");
    EXPECT_TRUE(LinhaDoBanco(*r.banco, 9).starts_with("2)<*> Qual selo [imagem selo.svg] "))
        << LinhaDoBanco(*r.banco, 9);
}

TEST(AchadosDaImportacao, BankIsKeptOnlyWhenAsked) {
    ImportacaoTeste importacao(ArquivoTemporario("banco.txt", "01 - Qual?\r\nKORVENA\r\n"), "D");
    EXPECT_EQ(importacao.Rodar(TipoLayout::Texto).banco, nullptr);
    // Asking is not enough: a file that cannot be read leaves no bank to keep, and the pointer
    // stays null.
    ImportacaoTeste ausente("/nao/existe/banco.txt", "D");
    ausente.guardarBanco = true;
    EXPECT_EQ(ausente.Rodar(TipoLayout::Texto).banco, nullptr);
}

// In a .docx a line is a paragraph: the kept bank holds the paragraphs, and each finding's line names
// the paragraph of its question.
TEST(AchadosDaImportacao, KeptBankOfADocumentIsItsParagraphs) {
    ImportacaoTeste importacao(std::string(QUIZARNO_TEST_DATA) + "/achados/texto.docx", "D");
    importacao.guardarBanco = true;
    const ResultadoImportacao r = importacao.Rodar(TipoLayout::Texto);
    ASSERT_NE(r.banco, nullptr);
    bool comQuestao = false;
    for (const Achado& a : r.achados) {
        if (a.linha == 0 || a.questao.empty())
            continue;
        comQuestao = true;
        EXPECT_TRUE(LinhaDoBanco(*r.banco, a.linha).starts_with(a.questao))
            << a.linha << ": " << LinhaDoBanco(*r.banco, a.linha);
    }
    // Without this check the test would pass on a run whose findings name no question, as the loop
    // would have compared nothing.
    EXPECT_TRUE(comQuestao);
}

}  // namespace
}  // namespace quizarno::importacao
