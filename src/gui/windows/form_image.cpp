#include "windows/form_image.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "comum/janelas.h"

// The picture is compiled into the static library; naming its initialiser keeps it linked.
static void IniciarRecursoAjuda() {
    Q_INIT_RESOURCE(ajuda);
}

namespace quizarno::gui {

namespace {
constexpr int kLargura = 1358;
constexpr int kAltura = 609;
constexpr QPoint kCanto(0, 28);
constexpr QRect kFechar(1273, 54, 75, 35);
}  // namespace

QPixmap TFormImage::Figura() {
    IniciarRecursoAjuda();
    return QPixmap(QStringLiteral(":/ajuda/ajuda.jpg"));
}

TFormImage::TFormImage(QWidget* pai) : QWidget(pai, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormImage"));
    setWindowTitle(QStringLiteral("FormImage"));

    // At its natural size where the screen has room for it; on a smaller screen (a laptop at 150%) the
    // whole picture scaled down to the screen, its "&Fechar" with it, so that nothing is cut off.
    const QScreen* tela = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect area = tela != nullptr ? tela->availableGeometry() : QRect(kCanto, QSize(kLargura, kAltura));
    const QPoint canto(std::max(area.left(), kCanto.x()), std::max(area.top(), kCanto.y()));
    const double escala = std::min({1.0, static_cast<double>(area.right() + 1 - canto.x()) / kLargura,
                                    static_cast<double>(area.bottom() + 1 - canto.y()) / kAltura});
    const QSize tamanho(static_cast<int>(kLargura * escala), static_cast<int>(kAltura * escala));
    setFixedSize(tamanho);
    move(canto);

    // Drawn from the top-left corner and cut at the window's edges (the picture is a little larger
    // than the window), in the screen's own pixels.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPixmap figura = Figura();
    if (escala < 1.0) {
        const qreal dpr = tela != nullptr ? tela->devicePixelRatio() : 1.0;
        figura = figura.scaled(figura.size() * escala * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        figura.setDevicePixelRatio(dpr);
    }
    Image1->setPixmap(figura);
    Image1->setGeometry(0, 0, tamanho.width(), tamanho.height());
    Image1->installEventFilter(this);

    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(static_cast<int>(kFechar.x() * escala), static_cast<int>(kFechar.y() * escala),
                         std::max(60, static_cast<int>(kFechar.width() * escala)),
                         std::max(28, static_cast<int>(kFechar.height() * escala)));
    connect(BitBtn1, &QPushButton::clicked, this, &TFormImage::BitBtn1Click);
}

bool TFormImage::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Image1 && evento->type() == QEvent::MouseButtonRelease) {
        Image1Click();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFormImage::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void TFormImage::BitBtn1Click() {
    close();
}

void TFormImage::Image1Click() {
    AbrirJanela(new TFormImage);
}

}  // namespace quizarno::gui
