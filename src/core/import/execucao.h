#pragma once
// The import run: the frame the three layouts share. It loads the chosen file into the source queue,
// cleans it, and converts one question per iteration, reporting progress, handling the stop flag, and
// keeping a failed question from touching the others; it ends the quiz and reports.
#include <functional>
#include <string_view>

#include "cp1252/texto.h"
#include "import/fila_origem.h"
#include "import/janela_importacao.h"

namespace quizarno::import {

using cp1252::Texto;

// What one question's conversion works with. The conversion builds its block and its problem entries
// here; the run keeps them only when the conversion ends without failing.
struct Questao {
    JanelaImportacao& janela;
    EstadoImportacao& estado;
    FilaOrigem& fila;
    std::string_view modeloAlternativa;
    std::string_view modeloQuestao;
    Texto bloco;      // the question block, appended to the output by the run
    Texto problemas;  // entries for the problem list
};

// A layout's rows of the run.
struct Layout {
    bool preencheRomanos = false;
    // Step 6 a: cuts the next block out of the queue; empty when there is none. Absent for the layout
    // that reads straight from the queue (then the block is empty and only the queue matters).
    std::function<Texto(FilaOrigem&)> lerBloco;
    // Step 6 c: converts one question (the block just read, if any) into `questao.bloco`.
    std::function<void(Questao&, Texto bloco)> converter;
    // Applied to each block before it is appended (the text layout's label clean-up), or absent.
    std::function<void(Texto&)> limparSaida;
    std::string_view relatorioAntes;  // the problem report: this, the problem list, then relatorioDepois
    std::string_view relatorioDepois;
    bool conclusaoComContagem = false;  // "Importação concluída!!! N Questão(ões)" rather than without N
};

// What an import gave, for callers that are not the window (the window shows it all already).
struct ResumoImportacao {
    bool arquivoLido = false;
    Texto erroDeLeitura;       // the failure's own text when the file could not be read
    std::size_t questoes = 0;  // blocks appended
    std::size_t falhas = 0;    // questions dropped with "Erro!!!!!!!"
    Texto problemas;           // the problem list
};

inline constexpr std::string_view kMensagemErro = "Erro!!!!!!!";
inline constexpr std::string_view kConclusao =
    "Importa\xE7\xE3o conclu\xED"
    "da!!!";

// Runs one import with `layout`: opening line, questions, closing line, then the report and the
// completion text, the subject emptied and the output enabled. A file that cannot be read leaves the
// output holding the opening line alone.
ResumoImportacao ExecutarImportacao(JanelaImportacao& janela, const Layout& layout,
                                    std::string_view modeloAlternativa, std::string_view modeloQuestao,
                                    std::string_view abertura, std::string_view fechamento);

// The label of a question: the number, " - " and the subject.
inline Texto Rotulo(std::string_view numero, std::string_view disciplina) {
    Texto r(numero);
    r += " - ";
    r += disciplina;
    return r;
}

}  // namespace quizarno::import

namespace quizarno::import {

// One answer line of `questao`'s answer template, and the question block of its question template. The
// format's own templates are filled the safe way (format/preenchimento.h); any other template by plain
// replacement in the format's order.
Texto PreencherResposta(const Questao& questao, std::string_view fracao, std::string_view texto);
Texto PreencherBloco(const Questao& questao, std::string_view rotulo, std::string_view texto,
                     std::string_view feedback, std::string_view alternativas);

}  // namespace quizarno::import
