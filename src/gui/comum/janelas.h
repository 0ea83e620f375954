#pragma once
// Every window other than the main one is a new top-level instance per command, shown modelessly,
// deleted when closed, and never keeps the program alive on its own.
class QWidget;

namespace quizarno::gui {

void AbrirJanela(QWidget* janela);

}  // namespace quizarno::gui
