#pragma once
// The modal message boxes of the program. The editor's boxes carry fixed titles and buttons ("Confirm",
// "&Yes", "&No", "Information"); the questions asked before work is lost are in Portuguese.
#include <QString>

class QWidget;

namespace quizarno::gui {

// A plain message: the program's name as title, one OK button.
void Mensagem(QWidget* pai, const QString& texto);
// "Confirm", question icon, "&Yes" and "&No"; true when the user chose "&Yes".
bool Confirmar(QWidget* pai, const QString& texto);
// "Information", information icon, one OK button.
void Informar(QWidget* pai, const QString& texto);
// A failure that escapes a whole command, with the failure's own text (its first letter capitalised).
void Erro(QWidget* pai, const QString& texto);
// A question before something is lost (unsaved work, a file replaced): the program's name as title,
// question icon, "&Sim" and "&Não" ("&Não" is the default and Esc); true when the user chose "&Sim".
bool PerguntarSimNao(QWidget* pai, const QString& texto);

}  // namespace quizarno::gui
