#pragma once
// Every window other than the main one is a new top-level instance per command, shown modelessly,
// deleted when closed, and never keeps the program alive on its own. Every window fits the screen.
#include <QPoint>
#include <QSize>
#include <optional>

class QWidget;

namespace quizarno::gui {

void AbrirJanela(QWidget* janela);

// Gives `janela` the client size `cliente` and places it at `posicao` (its frame's top-left corner), or
// centred when there is none, as far as the available area of its screen (the desktop less panels and
// docks) allows: a window that would not fit is made smaller and moved so that no part of it, frame
// included, lies off the screen. The frame is re-measured once the window is first shown, since the
// desktop draws it only then.
void AjustarATela(QWidget& janela, QSize cliente, std::optional<QPoint> posicao = std::nullopt);

}  // namespace quizarno::gui
