#include "comum/estilo.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace quizarno::gui {

void PintarFundo(QWidget& widget, const QColor& cor) {
    QPalette paleta = widget.palette();
    paleta.setColor(QPalette::Window, cor);
    widget.setPalette(paleta);
    widget.setAutoFillBackground(true);
}

QColor FundoDeInformacao() {
    return QApplication::palette().color(QPalette::ToolTipBase);
}

void FundoDeCaixa(QWidget& caixa) {
    QPalette paleta = caixa.palette();
    paleta.setColor(QPalette::Base, FundoDeInformacao());
    paleta.setColor(QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
    caixa.setPalette(paleta);
}

void CaixaMultilinha(QAbstractScrollArea& caixa) {
    FundoDeCaixa(caixa);
    caixa.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caixa.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void NotaVermelha(QLabel& rotulo) {
    QPalette paleta = rotulo.palette();
    paleta.setColor(QPalette::WindowText, Qt::red);
    rotulo.setPalette(paleta);
    Negrito(rotulo);
}

void Negrito(QWidget& widget) {
    QFont fonte = widget.font();
    fonte.setBold(true);
    widget.setFont(fonte);
}

}  // namespace quizarno::gui
