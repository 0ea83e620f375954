#pragma once
// The keyboard in the multi-line boxes: Tab and Shift+Tab move the focus, as in every other control, so
// that a whole question can be typed without the mouse; Ctrl+Tab types a tab character where one is
// wanted.
class QTextEdit;
class QPlainTextEdit;

namespace quizarno::gui {

void TabMudaFoco(QTextEdit& caixa);
void TabMudaFoco(QPlainTextEdit& caixa);

}  // namespace quizarno::gui
