#pragma once
// The import run: the frame the three layouts share. It loads the bank into the source queue, cleans
// it, and converts one question per iteration, telling its progress, honouring the stop flag, and
// keeping a failed question from touching the others; it answers with the quiz's pieces, the findings
// and the texts a window shows (importacao/resultado.h).
#include <functional>
#include <span>
#include <string_view>

#include "comum/achado.h"
#include "cp1252/texto.h"
#include "importacao/analise_questao.h"
#include "importacao/bloco.h"
#include "importacao/disciplina_atual.h"
#include "importacao/fila_origem.h"
#include "importacao/padrao_formatacao.h"
#include "importacao/pedido.h"
#include "importacao/resultado.h"

namespace quizarno::importacao {

using comum::Achados;

using cp1252::Texto;

// What one question's conversion works with. The conversion builds its block here; the run keeps it
// only when the conversion ends without failing.
struct Questao {
    const PadraoFormatacao& marcadores;
    const DisciplinaAtual* disciplina;  // null: an empty subject
    FilaOrigem& fila;
    Texto bloco;                    // the question block, handed out by the run
    Texto numero;                   // the question's number as the bank writes it
    bool temRespostaCerta = false;  // an answer line with the fraction "100" was written
    std::size_t linha = 0;          // the line of the bank where the question starts
    QuestaoLida lida;               // what the conversion took apart, for the findings
    Achados achados;                // findings the layout makes itself, beside those read from `lida`

    // The subject box as it reads now.
    Texto Disciplina() const { return disciplina != nullptr ? disciplina->Ler() : Texto(); }
};

// A layout's part in the run.
struct Layout {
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
    // The problem report: relatorioAntes, each question's entries, then relatorioDepois. A question's
    // entries are made from the question as read.
    std::function<Texto(const QuestaoLida& lida, std::string_view numero)> entradas;
    std::string_view relatorioAntes;
    std::string_view relatorioDepois;
    bool conclusaoComContagem = false;  // "Importação concluída!!! N Questão(ões)" rather than without N
};

inline constexpr std::string_view kMensagemErro = "Erro!!!!!!!";
inline constexpr std::string_view kConclusao =
    "Importa\xE7\xE3o conclu\xED"
    "da!!!";

// Runs the import `pedido` asks for, with the layout its settings name.
ResultadoImportacao Importar(const PedidoImportacao& pedido);

// The same with a layout of the caller's (tests of the frame).
ResultadoImportacao ExecutarImportacao(const PedidoImportacao& pedido, const Layout& layout);

// The label of a question: the number, " - " and the subject.
inline Texto Rotulo(std::string_view numero, std::string_view disciplina) {
    Texto r(numero);
    r += " - ";
    r += disciplina;
    return r;
}

}  // namespace quizarno::importacao
