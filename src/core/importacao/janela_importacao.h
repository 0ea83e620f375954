#pragma once
// What the import logic needs of the import window: its own state, and the operations on its controls.
// The import runs without any user interface through this interface; the desktop window implements it
// over its widgets, the command line and the tests over plain values. The quiz itself does not pass
// through here: the run hands it piece by piece to a destination (format/destino.h).
//
// Every text crossing the interface is Windows-1252 bytes (`cp1252::Texto`); convert at the widget.
// All calls come from the thread that runs the import, one import at a time per window; only
// `EstadoImportacao::parar` may be written from another thread.
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "cp1252/texto.h"
#include "importacao/padrao_formatacao.h"
#include "text/romanos.h"

namespace quizarno::importacao {

using cp1252::Texto;

// The window's state besides its controls. It lives as long as the window: the markers and the numeral
// list keep their values from one import to the next.
struct EstadoImportacao {
    text::ListaRomanos romanos;   // the Roman numerals, filled by the layouts that need them
    PadraoFormatacao marcadores;  // the five markers, set by LerPadraoFormatacao
    // Cleared when "&Localizar" starts an import, set by "&Fechar" (from any thread); the run reads it
    // after telling its progress and stops before the next question.
    std::atomic<bool> parar = false;
    bool entradaCp1252 = false;  // read the file's bytes as Windows-1252 as they are, without detection
    bool guardarBanco = false;   // keep the bank's lines in the run's summary, for a window that shows them
};

// Where a run stands, told once per question before the question is converted.
struct Andamento {
    long iteracao = 0;            // 1-based iteration of the run
    int posicao = 0;              // the progress bar's position: the iteration modulo 100
    std::size_t linhasSaida = 0;  // lines of the quiz handed out so far; the status panel shows it
    std::string_view fila;        // what remains of the source queue, from its read position (valid
                                  // during the call only)
};

class JanelaImportacao {
  public:
    virtual ~JanelaImportacao() = default;

    // The window's state (above). The import reads the markers, fills `romanos` and reads `parar`.
    virtual EstadoImportacao& Estado() = 0;

    // The path chosen in the open dialog, as the file system spells it.
    virtual std::string ArquivoEscolhido() = 0;

    // The subject box: read anew for every question, so an edit made while the import runs reaches the
    // questions converted after it; emptied when an import ends.
    virtual Texto Disciplina() = 0;
    virtual void DefinirDisciplina(std::string_view disciplina) = 0;

    // The progress bar: its maximum (the import sets 100) and its position (100 when an import ends).
    virtual void DefinirProgressoMaximo(int maximo) = 0;
    virtual void DefinirProgresso(int posicao) = 0;

    // The progress of a running import: the bar's position and, in the first status panel, the output's
    // line count in decimal digits. Called once per question; a window may show only some of them.
    virtual void Avancar(const Andamento& andamento) = 0;

    // A modal message box with this text and an OK button ("Erro!!!!!!!" for a failed question).
    virtual void Mensagem(std::string_view texto) = 0;

    // The application's standard error box, with a failure's own text (a file that cannot be read).
    virtual void MostrarErro(std::string_view texto) = 0;

    // The red completion label.
    virtual void DefinirConclusao(std::string_view texto) = 0;

    // The source pane at the end of an import: its text := `relatorio` (the problem report, or the empty
    // text when there was no problem) shown in red.
    virtual void MostrarRelatorio(std::string_view relatorio) = 0;

    // Enables the output pane, which stays disabled until the first import ends.
    virtual void HabilitarSaida() = 0;
};

}  // namespace quizarno::importacao
