#pragma once
// The modal message boxes of the program, with the texts and buttons a Windows user knows.
#include <QString>

class QWidget;

namespace quizarno::gui {

// A plain message: the program's name as title, one OK button.
void Mensagem(QWidget* pai, const QString& texto);
// "Confirm", question icon, "&Yes" and "&No"; true when the user chose "&Yes".
bool Confirmar(QWidget* pai, const QString& texto);
// "Information", information icon, one OK button.
void Informar(QWidget* pai, const QString& texto);
// A failure that escapes a whole command, with the failure's own text.
void Erro(QWidget* pai, const QString& texto);

}  // namespace quizarno::gui
