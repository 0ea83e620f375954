/*
 * Sizes and places windows inside the free area of their screen, and shows them as windows that
 * delete themselves on closing. AjustarATela applies the geometry at once with an estimated frame;
 * for a window not yet shown it also installs a filter that repeats the fit after the first show,
 * when Moldura can measure the real frame. Calling it before AbrirJanela therefore gives both
 * passes, while a visible window gets one.
 */
#include "comum/janelas.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace quizarno::gui {

namespace {

QRect AreaDisponivel(const QWidget& janela) {
    const QScreen* tela = janela.screen();
    if (tela == nullptr) {
        tela = QGuiApplication::primaryScreen();
    }
    return tela != nullptr ? tela->availableGeometry() : QRect();
}

// The frame the desktop draws around the window: measured once the window is shown, estimated from the
// style's title bar before that.
QMargins Moldura(const QWidget& janela) {
    if (janela.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return {};
    }
    if (janela.isVisible()) {
        const QRect f = janela.frameGeometry();
        const QRect g = janela.geometry();
        return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
    }
    const int borda = janela.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {borda, janela.style()->pixelMetric(QStyle::PM_TitleBarHeight) + borda, borda, borda};
}

void Aplicar(QWidget& janela, QSize cliente, std::optional<QPoint> posicao) {
    const QRect area = AreaDisponivel(janela);
    if (area.isEmpty()) {
        janela.resize(cliente);
        if (posicao) {
            janela.move(*posicao);
        }
        // Without a known screen there is nothing to fit into, so the request is applied as given.
        return;
    }
    const QMargins m = Moldura(janela);
    const QSize maximo(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom());
    janela.resize(cliente.boundedTo(maximo));
    // Read back from the window, because its own minimum size may have kept it larger than asked.
    const QSize moldura = janela.size().grownBy(m);
    QPoint canto = posicao.value_or(area.center() - QPoint(moldura.width() / 2, moldura.height() / 2));
    // QRect::right() is the last pixel inside, hence the + 1. In an area from 0 to 999, a 400 wide
    // frame asked for at 800 moves to 600. The outer max wins, so a window too wide for the area
    // keeps its left edge visible.
    canto.setX(std::max(area.left(), std::min(canto.x(), area.right() + 1 - moldura.width())));
    canto.setY(std::max(area.top(), std::min(canto.y(), area.bottom() + 1 - moldura.height())));
    janela.move(canto);
}

// Fits the window again, with its real frame, right after it is first shown.
class AjusteAoMostrar final : public QObject {
  public:
    AjusteAoMostrar(QWidget& janela, QSize cliente, std::optional<QPoint> posicao)
        : QObject(&janela), cliente_(cliente), posicao_(posicao) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && objeto == parent()) {
            QPointer<QWidget> janela(static_cast<QWidget*>(objeto));
            // Deferred until the show event has been dealt with. The window is fitted again only
            // if its frame sticks out, and a maximised or full-screen one is left alone.
            QTimer::singleShot(0, this, [this, janela] {
                if (janela && !AreaDisponivel(*janela).contains(janela->frameGeometry()) &&
                    !janela->isMaximized() && !janela->isFullScreen()) {
                    Aplicar(*janela, cliente_, posicao_);
                }
                deleteLater();
            });
            // Only the first show counts; the filter object itself lives on until the timer's call
            // deletes it.
            objeto->removeEventFilter(this);
        }
        return false;
    }

  private:
    QSize cliente_;
    std::optional<QPoint> posicao_;
};

}  // namespace

void AbrirJanela(QWidget* janela) {
    // The window must come from `new`, since closing it deletes it.
    janela->setAttribute(Qt::WA_DeleteOnClose, true);
    janela->setAttribute(Qt::WA_QuitOnClose, false);
    janela->show();
}

void AjustarATela(QWidget& janela, QSize cliente, std::optional<QPoint> posicao) {
    Aplicar(janela, cliente, posicao);
    if (!janela.isVisible()) {
        janela.installEventFilter(new AjusteAoMostrar(janela, cliente, posicao));
    }
}

}  // namespace quizarno::gui
