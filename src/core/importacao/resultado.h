#pragma once
// What an import run answers (importacao/pedido.h asks): the quiz's pieces, one list of findings, and the
// texts the import window shows, in the order it shows them:
//   1. a box "Erro!!!!!!!" for each question dropped, in the order they failed (`mensagens`), or, when the
//      bank could not be read, the standard error box with `erroDeLeitura` and nothing more;
//   2. the source pane := `relatorio`, in red;
//   3. the red label := `conclusao`; the subject box emptied; the output pane enabled; the bar at 100.
// The command line and the browser page show the same values their own way.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "comum/achado.h"
#include "cp1252/texto.h"
#include "format/destino.h"
#include "format/reparticao.h"

namespace quizarno::importacao {

// One question of the quiz.
struct QuestaoImportada {
    std::size_t ordem = 0;          // 1-based place among the quiz's questions
    cp1252::Texto numero;           // as the bank writes it; may be empty
    bool temRespostaCerta = false;  // some answer carries the fraction "100"
    std::size_t linha = 0;          // the bank's line where the question starts
    std::size_t inicio = 0;         // where its block lies in QuizImportado::texto (with the CR LF after it)
    std::size_t tamanho = 0;
};

// The quiz as pieces: "<quiz>" and CR LF, each question block, "</quiz>" and CR LF, all in one text.
struct QuizImportado {
    cp1252::Texto texto;         // the pieces joined, Windows-1252; empty when they went to a destination
    std::size_t abertura = 0;    // bytes of the opening piece at the start of `texto`
    std::size_t fechamento = 0;  // bytes of the closing piece at its end (0 until it is made)
    std::vector<QuestaoImportada> questoes;

    std::string_view Abertura() const { return std::string_view(texto).substr(0, abertura); }
    std::string_view Questao(std::size_t i) const {
        return std::string_view(texto).substr(questoes[i].inicio, questoes[i].tamanho);
    }
    std::string_view Fechamento() const {
        return std::string_view(texto).substr(texto.size() - fechamento, fechamento);
    }
    // The pieces as a save takes them (views into `texto`), without reading the text again.
    format::QuizRepartido Repartido() const;
    // Hands the pieces to `destino`, in order, with each question's facts.
    void Entregar(format::DestinoQuiz& destino) const;
};

struct ResultadoImportacao {
    bool lido = false;    // the bank was read; otherwise only `erroDeLeitura` (and "<quiz>") is there
    bool parado = false;  // the stop flag ended the run before the bank's end
    QuizImportado quiz;
    // Everything the author should look at, by line: the reader's, the layout's and the questions'.
    // The window's list, the red report, the command line's --detalhes and --json all come from here.
    comum::Achados achados;
    cp1252::Texto erroDeLeitura;           // a Portuguese message naming the bank and the cause
    std::vector<cp1252::Texto> mensagens;  // "Erro!!!!!!!" once per question dropped
    cp1252::Texto relatorio;               // the problem report; empty when no question was flagged
    cp1252::Texto conclusao;  // "Importação concluída!!!", with the count where the layout has it
    // Set when a run that was not stopped gave no question (the bank has none in the chosen layout, or
    // each one failed): "o banco não tem nenhuma questão". Then there is nothing to save (Moodle refuses a
    // quiz without questions), `conclusao` says so, and the findings say why.
    cp1252::Texto erro;
    // With AjustesImportacao::guardarBanco, the bank's lines as read, before the import cleans their
    // characters, each picture shown as "[imagem NOME]", joined by CR LF: line N here is the line N a
    // finding names. Null otherwise, or when the bank could not be read.
    std::shared_ptr<const cp1252::Texto> banco;

    // The quiz can be saved: the bank was read and gave questions.
    bool Gravavel() const { return lido && erro.empty(); }
    std::size_t Questoes() const { return quiz.questoes.size(); }
    std::size_t Falhas() const { return mensagens.size(); }
};

}  // namespace quizarno::importacao
