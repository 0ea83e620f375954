#include "windows/form_image.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "comum/janelas.h"

// The picture is compiled into the static library; naming its initialiser keeps it linked.
static void IniciarRecursoAjuda() {
    Q_INIT_RESOURCE(ajuda);
}

namespace quizarno::gui {

namespace {
constexpr int kLargura = 1358;
constexpr int kAltura = 609;
}  // namespace

QPixmap TFormImage::Figura() {
    IniciarRecursoAjuda();
    return QPixmap(QStringLiteral(":/ajuda/ajuda.jpg"));
}

TFormImage::TFormImage(QWidget* pai) : QWidget(pai, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormImage"));
    setWindowTitle(QStringLiteral("FormImage"));
    setFixedSize(kLargura, kAltura);
    move(0, 28);

    // Drawn at its natural size from the top-left corner and cut at the window's edges.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(Figura());
    Image1->setGeometry(0, 0, kLargura, kAltura);
    Image1->installEventFilter(this);

    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(1273, 54, 75, 35);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormImage::BitBtn1Click);
}

bool TFormImage::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Image1 && evento->type() == QEvent::MouseButtonRelease) {
        Image1Click();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFormImage::BitBtn1Click() {
    close();
}

void TFormImage::Image1Click() {
    AbrirJanela(new TFormImage);
}

}  // namespace quizarno::gui
