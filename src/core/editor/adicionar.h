#pragma once
// "&Adicionar Questão": the assembly of one question from the editor's boxes into a Moodle XML block
// appended to the output buffer. Boxes are shown through `Dialogos`; nothing here throws for bad input.
#include <optional>

#include "editor/alternativas.h"
#include "editor/dialogos.h"
#include "editor/estado.h"
#include "editor/mensagens.h"

namespace quizarno::editor {

// What the button does: an empty number box becomes "1"; with a subject that is blank after trimming,
// the message kPreenchaDisciplina, otherwise AdicionarQuestao; then, whatever happened, the answer key
// is set to GabaritoPadrao (which a message box has reset to none, since closing it re-activates the
// window). When no question is added, LabelMsg says why (MotivoDaRecusa), never the line of an earlier
// addition. The window then moves the focus to the question box.
// Returns the block added, or nothing when no question was added.
std::optional<Texto> ClicarAdicionar(Editor& e, Dialogos& d);

// The assembly itself, in this order:
//  - no answer key selected: message kSelecioneGabarito; nothing changes;
//  - number box not a whole number (digits 0-9 only): message kNumeroInvalido; nothing changes;
//  - the three boxes read through cleaned copies (LimparCaracteres, editor table): whatever stops the
//    run, every box keeps what the author typed;
//  - question box blank after cleaning: message kPreenchaTexto; nothing added;
//  - TextoQuestao := the question trimmed, through FormatarTexto with the editor table, then the import
//    table; LetraGabarito := the answer key's letter; TextoFeedback := the feedback trimmed (empty
//    for a blank box);
//  - the alternatives are taken by ColetarAlternativas (from the copy) and cut by DividirAlternativas;
//    past kMaxAlternativas the message kErroAlternativas ends the run with nothing added (the cleaning
//    has made the 54th marker, the en dash, a hyphen, so at most 53 are ever found from the box);
//  - not four alternatives: confirmation "Confirma as alternativas [A B ...]?"; No: nothing added;
//  - last letter prefix blank, or no alternative's letter prefix equal to the answer key (every answer
//    would score 0): information kErroNasAlternativas, nothing added (also after Yes);
//  - otherwise: label := number " - " subject; number := number + 1; CR LF becomes "<br>" in
//    TextoQuestao and TextoFeedback; the block is filled (with its alternatives in the order typed when
//    one refers to the others, Alternativas::referencia) and appended to `saida` followed by three
//    empty lines; the three boxes are emptied; QtdAdicionadas + 1; LabelMsg := "Adicionado N
//    Questão/Questões de " subject.
// Returns the block added, or nothing.
std::optional<Texto> AdicionarQuestao(Editor& e, Dialogos& d);

}  // namespace quizarno::editor
