#pragma once
// What the import logic needs of the import window (TFormGeraImportMoodle): its own state, and the
// operations on its controls. The import runs without any user interface through this interface; the
// desktop window implements it over its widgets, the command line and the tests over plain values.
//
// Every text crossing the interface is Windows-1252 bytes (`cp1252::Texto`); convert at the widget.
// All calls come from the thread that started the import (the user-interface thread in the window),
// one import at a time per window.
#include <string>
#include <string_view>

#include "cp1252/texto.h"
#include "format/modelo.h"
#include "import/padrao_formatacao.h"
#include "text/romanos.h"

namespace quizarno::import {

using cp1252::Texto;

// The window's state besides its controls. It lives as long as the window: the markers and the numeral
// list keep their values from one import to the next.
struct EstadoImportacao {
    text::ListaRomanos romanos;                  // Romanos: filled by the layouts that need it
    Texto modeloQuestao{format::ModeloQuestao};  // ModeloQuestao: the output pane's design text
    PadraoFormatacao marcadores;                 // the five markers, set by LerPadraoFormatacao
    bool parar = false;  // Parar: cleared when "&Localizar" starts an import, set by "&Fechar"; the import
                         // reads it after each ProcessarEventos and stops before the next question
    bool entradaCp1252 = false;  // read the file's bytes as Windows-1252 as they are, without detection
};

class JanelaImportacao {
  public:
    virtual ~JanelaImportacao() = default;

    // The window's state (above). The import reads the markers, fills `romanos` and reads `parar`.
    virtual EstadoImportacao& Estado() = 0;

    // The path chosen in the open dialog (OpenDialog1), as the file system spells it.
    virtual std::string ArquivoEscolhido() = 0;

    // The subject box (LabeledEditDisciplina): read anew for every question, so an edit made while the
    // import runs reaches the questions converted after it; emptied when an import ends.
    virtual Texto Disciplina() = 0;
    virtual void DefinirDisciplina(std::string_view disciplina) = 0;

    // ProgressBar1: the maximum (the import sets 100) and the position.
    virtual void DefinirProgressoMaximo(int maximo) = 0;
    virtual void DefinirProgresso(int posicao) = 0;

    // The first panel of StatusBar1 (the import shows the output's line count in decimal digits).
    virtual void DefinirStatus(std::string_view texto) = 0;

    // Lets the user interface process its pending events (repaint, clicks), once per question, so that
    // "&Fechar" can set `Estado().parar` while the import runs.
    virtual void ProcessarEventos() = 0;

    // A modal message box with this text and an OK button ("Erro!!!!!!!" for a failed question).
    virtual void Mensagem(std::string_view texto) = 0;

    // The application's standard error box, with a failure's own text (a file that cannot be read).
    virtual void MostrarErro(std::string_view texto) = 0;

    // LabelMsg: the completion text.
    virtual void DefinirConclusao(std::string_view texto) = 0;

    // The source pane (RichEditTextCarregar) at the end of an import: its text := `relatorio` (the
    // problem report, or the empty text when there was no problem) shown in red.
    virtual void MostrarRelatorio(std::string_view relatorio) = 0;

    // The output buffer (RichEditSalvar). AcrescentarSaida appends `texto` as lines: the buffer gets the
    // text followed by CR LF (a text holding line breaks becomes several lines). LimparSaida empties it;
    // HabilitarSaida enables the pane, which stays disabled until the first import ends.
    virtual void AcrescentarSaida(std::string_view texto) = 0;
    virtual void LimparSaida() = 0;
    virtual void HabilitarSaida() = 0;
};

}  // namespace quizarno::import
