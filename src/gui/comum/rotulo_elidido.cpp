/*
 * Draws the label's text itself, shortened to the present width, while text() keeps the whole
 * string. The small minimum width lets a layout squeeze the label, and painting and tooltip both
 * measure against the contents rectangle, so they follow each resize.
 */
#include "comum/rotulo_elidido.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace quizarno::gui {

namespace {
const QString kReticencias = QStringLiteral("…");
}  // namespace

RotuloElidido::RotuloElidido(QWidget* pai) : RotuloElidido(QString(), pai) {}

RotuloElidido::RotuloElidido(const QString& texto, QWidget* pai) : QLabel(texto, pai) {
    // QLabel would otherwise guess the format and treat text with tags as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize RotuloElidido::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(kReticencias) + m.left() + m.right(),
            QLabel::minimumSizeHint().height()};
}

bool RotuloElidido::Elidido() const {
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void RotuloElidido::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    drawFrame(&pintor);
    const QRect area = contentsRect();
    // Computed anew at each paint; text that fits comes back unchanged.
    const QString visivel = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&pintor, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), visivel, foregroundRole());
}

bool RotuloElidido::event(QEvent* evento) {
    // A tooltip set by the caller takes precedence and is left to QLabel.
    if (evento->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* ajuda = static_cast<QHelpEvent*>(evento);
        if (Elidido()) {
            QToolTip::showText(ajuda->globalPos(), text(), this);
        } else {
            // Clears a tooltip still on display when the text now fits.
            QToolTip::hideText();
        }
        return true;
    }
    return QLabel::event(evento);
}

}  // namespace quizarno::gui
