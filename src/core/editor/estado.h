#pragma once
// The question editor's state, without any window: the texts of its boxes and its private fields.
// The window keeps one Editor, copies its boxes into it before a command and back out afterwards;
// the command line and the tests drive the same object directly.
//
// Every text is Windows-1252 with CR LF line ends (the window converts its plain text, "\n" ends included,
// on the way in and out).
#include <string_view>

#include "comum/imagem.h"
#include "cp1252/texto.h"

namespace quizarno::editor {

using cp1252::Texto;

// Items of the answer-key radio group, index 0..4.
inline constexpr std::string_view kLetrasGabarito[] = {"A", "B", "C", "D", "E"};
inline constexpr int kSemGabarito = -1;

struct Editor {
    // Boxes (the window's controls).
    Texto numero;                 // the question number, as typed
    Texto disciplina;             // "Disciplina": the subject
    Texto texto;                  // the question text
    Texto alternativas;           // every alternative, each introduced by its letter and ")"
    Texto feedback;               // the feedback (justification)
    int gabarito = kSemGabarito;  // "Gabarito": selected index 0..4 ("A".."E"), -1 = none

    // The output buffer: every block added so far, each followed by three empty lines.
    // Never emptied; "&Salvar" reads it.
    Texto saida;
    Texto LabelMsg;  // the red result line; empty at start
    // Every picture inserted since start ("Inserir imagem…"); the boxes hold their marks (editor/imagens.h).
    comum::Imagens imagens;

    // Private fields. TextoQuestao and TextoFeedback keep the values of the last assembly that got that far.
    Texto TextoQuestao;
    Texto TextoFeedback;
    Texto LetraGabarito;                // "A".."E" of the last assembly
    int GabaritoPadrao = kSemGabarito;  // index put back into `gabarito` after every "&Adicionar Questão"
    int QtdAdicionadas = 0;             // added since start or since the last "&Salvar"

    bool operator==(const Editor&) const = default;
};

// The window's activation (start, return from another window, a message box closing): the answer-key
// default goes back to none.
inline void AoAtivar(Editor& e) {
    e.GabaritoPadrao = kSemGabarito;
}

// Enabling rule of "&Adicionar Questão": an answer key is selected and the question and alternatives
// boxes are not blank after trimming. The window evaluates it on a change of either box or a click on the
// answer key, and only while an answer key is selected.
bool PodeAdicionar(const Editor& e);

}  // namespace quizarno::editor
