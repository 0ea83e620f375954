/*
 * Hands Tab over to focus movement and gives Ctrl+Tab the job of typing the tab, through an event
 * filter that sees keys before the box does. Both overloads share one template.
 */
#include "comum/teclado.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quizarno::gui {

namespace {

// Types a tab on Ctrl+Tab into the box it watches (`Caixa` is QTextEdit or QPlainTextEdit).
template <typename Caixa>
class TabComControl final : public QObject {
  public:
    // The box is the parent, so the filter is deleted with it.
    explicit TabComControl(Caixa& caixa) : QObject(&caixa), caixa_(caixa) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != &caixa_ || evento->type() != QEvent::KeyPress) {
            return false;
        }
        const auto& tecla = static_cast<const QKeyEvent&>(*evento);
        // The keypad flag says where a key sits, not what is held down, so it is masked out before
        // the comparison.
        const Qt::KeyboardModifiers modificadores = tecla.modifiers() & ~Qt::KeypadModifier;
        if (tecla.key() != Qt::Key_Tab || modificadores != Qt::ControlModifier) {
            return false;
        }
        if (!caixa_.isReadOnly()) {
            caixa_.insertPlainText(QStringLiteral("\t"));
        }
        // The key is consumed in a read-only box too, which takes no text.
        return true;
    }

  private:
    Caixa& caixa_;
};

template <typename Caixa>
void Instalar(Caixa& caixa) {
    caixa.setTabChangesFocus(true);
    caixa.installEventFilter(new TabComControl<Caixa>(caixa));
}

}  // namespace

void TabMudaFoco(QTextEdit& caixa) {
    Instalar(caixa);
}

void TabMudaFoco(QPlainTextEdit& caixa) {
    Instalar(caixa);
}

}  // namespace quizarno::gui
