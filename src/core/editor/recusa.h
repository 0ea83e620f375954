#pragma once
// Why "&Adicionar Questão" refuses a question, in one line for `LabelMsg`, beside the message box the
// assembly shows. The words are the import's (import/mensagens.h): the author reads the same sentence
// for the same fault in the editor and in an imported bank.
#include "cp1252/texto.h"
#include "editor/estado.h"

namespace quizarno::editor {

// The reason, Windows-1252, for the boxes of `e` (a refused question leaves them as they were), checked
// in the order the button checks them: subject,
// answer key, number, question text, count of alternatives, each alternative's letter, the key's
// letter among the alternatives. `confirmouQuantidade` is the author's answer to "Confirma as
// alternativas [...]?" (asked only when there are not four). Empty when the question is added.
Texto MotivoDaRecusa(const Editor& e, bool confirmouQuantidade = false);

}  // namespace quizarno::editor
