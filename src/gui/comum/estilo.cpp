/*
 * Applies the shared colours and fonts by changing a copy of a widget's palette or font and
 * setting it back, so whatever is not touched stays as the widget had it. The box helpers take
 * their colours from the application's palette at the time of the call; the note helpers set a
 * text colour and finish with Negrito.
 */
#include "comum/estilo.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>

namespace quizarno::gui {

void PintarFundo(QWidget& widget, const QColor& cor) {
    QPalette paleta = widget.palette();
    paleta.setColor(QPalette::Window, cor);
    widget.setPalette(paleta);
    // A child widget does not fill its background by default, so the colour alone would not show.
    widget.setAutoFillBackground(true);
}

// `janela` must not have a layout yet, since Qt keeps only the first one. The area returned
// belongs to the window and has no layout of its own: the caller gives it one.
QWidget* AreaAzul(QWidget& janela) {
    auto* externo = new QGridLayout(&janela);
    externo->setContentsMargins(0, 0, 0, 0);
    auto* area = new QWidget(&janela);
    area->setObjectName(QStringLiteral("GroupBox1"));
    PintarFundo(*area, kAzulCeu);
    externo->addWidget(area);
    return area;
}

QColor FundoDeInformacao() {
    return QApplication::palette().color(QPalette::ToolTipBase);
}

void FundoDeCaixa(QWidget& caixa) {
    QPalette paleta = caixa.palette();
    const QPalette& aplicacao = QApplication::palette();
    // A disabled box keeps the greyed look of the platform, so that it reads as out of use.
    for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(grupo, QPalette::Base, aplicacao.color(QPalette::ToolTipBase));
        paleta.setColor(grupo, QPalette::Text, aplicacao.color(QPalette::ToolTipText));
    }
    paleta.setColor(QPalette::Disabled, QPalette::Base,
                    aplicacao.color(QPalette::Disabled, QPalette::Button));
    paleta.setColor(QPalette::Disabled, QPalette::Text, aplicacao.color(QPalette::Disabled, QPalette::Text));
    caixa.setPalette(paleta);
}

void CaixaMultilinha(QAbstractScrollArea& caixa) {
    FundoDeCaixa(caixa);
    caixa.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caixa.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void NotaVermelha(QLabel& rotulo) {
    QPalette paleta = rotulo.palette();
    // WindowText is the role a label draws its text with.
    paleta.setColor(QPalette::WindowText, Qt::red);
    rotulo.setPalette(paleta);
    Negrito(rotulo);
}

void NotaDeSucesso(QLabel& rotulo) {
    QPalette paleta = rotulo.palette();
    paleta.setColor(QPalette::WindowText, QColor(0x1b, 0x5e, 0x20));
    rotulo.setPalette(paleta);
    Negrito(rotulo);
}

void Negrito(QWidget& widget) {
    QFont fonte = widget.font();
    fonte.setBold(true);
    widget.setFont(fonte);
}

}  // namespace quizarno::gui
