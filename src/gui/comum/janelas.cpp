#include "comum/janelas.h"

#include <QWidget>

namespace quizarno::gui {

void AbrirJanela(QWidget* janela) {
    janela->setAttribute(Qt::WA_DeleteOnClose, true);
    janela->setAttribute(Qt::WA_QuitOnClose, false);
    janela->show();
}

}  // namespace quizarno::gui
