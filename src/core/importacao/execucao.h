#pragma once
// The import run: the frame the three layouts share. It loads the chosen file into the source queue,
// cleans it, and converts one question per iteration, telling its progress, honouring the stop flag,
// and keeping a failed question from touching the others; it hands the quiz to its destination piece
// by piece ("<quiz>", each question, "</quiz>") and reports.
#include <functional>
#include <memory>
#include <string_view>

#include "comum/achado.h"
#include "cp1252/texto.h"
#include "format/destino.h"
#include "importacao/analise_questao.h"
#include "importacao/bloco.h"
#include "importacao/fila_origem.h"
#include "importacao/janela_importacao.h"

namespace quizarno::importacao {

using comum::Achados;

using cp1252::Texto;

// What one question's conversion works with. The conversion builds its block and its problem entries
// here; the run keeps them only when the conversion ends without failing.
struct Questao {
    JanelaImportacao& janela;
    EstadoImportacao& estado;
    FilaOrigem& fila;
    Texto bloco;                    // the question block, handed to the destination by the run
    Texto problemas;                // entries for the problem list
    Texto numero;                   // the question's number as the bank writes it
    bool temRespostaCerta = false;  // an answer line with the fraction "100" was written
    std::size_t linha = 0;          // the line of the bank where the question starts
    QuestaoLida lida;               // what the conversion took apart, for the findings
    Achados achados;                // findings the layout makes itself, beside those read from `lida`
};

// A layout's part in the run.
struct Layout {
    bool preencheRomanos = false;
    // Cuts the next block out of the queue, noting its line (and, at the end, what was left) in the
    // Corte; empty when there is none. Absent for the layout that reads straight from the queue (then
    // the conversion receives an empty block and reads the queue).
    std::function<Texto(FilaOrigem&, Corte&)> lerBloco;
    // Whether a bank's whole text looks written in this layout (its markers are there); a bank that
    // does not, but looks written in another, is named in a finding.
    std::function<bool(std::string_view texto, const PadraoFormatacao& marcadores)> reconhece;
    // Converts one question (the block just read, if any) into `questao.bloco`.
    std::function<void(Questao&, Texto bloco)> converter;
    // Applied to each block before it is handed out (the text layout's label clean-up), or absent.
    std::function<void(Texto&)> limparSaida;
    std::string_view relatorioAntes;  // the problem report: this, the problem list, then relatorioDepois
    std::string_view relatorioDepois;
    bool conclusaoComContagem = false;  // "Importação concluída!!! N Questão(ões)" rather than without N
};

// What an import gave, for callers that are not the window (the window shows it all already).
struct ResumoImportacao {
    bool arquivoLido = false;
    Texto erroDeLeitura;       // the failure's own text when the file could not be read
    std::size_t questoes = 0;  // question pieces handed out
    std::size_t falhas = 0;    // questions dropped with "Erro!!!!!!!"
    Texto problemas;           // the problem list
    Achados achados;           // what the author should look at, by line: the reader's and the questions'
                               // (pictures that stayed out of the quiz carry their question)
    // With EstadoImportacao::guardarBanco, the bank's lines as read, before the import cleans their
    // characters, each picture shown as "[imagem NOME]", joined by CR LF: line N here is the line N a
    // finding names. Null otherwise, or when the file could not be read.
    std::shared_ptr<const Texto> banco;
};

inline constexpr std::string_view kMensagemErro = "Erro!!!!!!!";
inline constexpr std::string_view kConclusao =
    "Importa\xE7\xE3o conclu\xED"
    "da!!!";

// Runs one import with `layout`: the opening line, the questions and the closing line go to `destino`
// as they are made, each question with the pictures it holds embedded (format/imagens_embutidas.h); then the
// report and the completion text, the subject emptied and the output enabled. A file that cannot be read ends
// the run after the opening line.
ResumoImportacao ExecutarImportacao(JanelaImportacao& janela, const Layout& layout,
                                    format::DestinoQuiz& destino);

// The label of a question: the number, " - " and the subject.
inline Texto Rotulo(std::string_view numero, std::string_view disciplina) {
    Texto r(numero);
    r += " - ";
    r += disciplina;
    return r;
}

}  // namespace quizarno::importacao
