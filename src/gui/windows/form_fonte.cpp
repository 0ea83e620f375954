/*
 * Shows a block of Windows-1252 text in a numbered viewer pane, with a note above it and the
 * bank's name in the title. DefinirBanco comes first: it loads the pane and stores the name.
 * MostrarLinha then builds its title on that name and points at one line, and can be called again
 * for further lines of the same bank. banco_ keeps a share of the bytes while the pane may read
 * them.
 */
#include "windows/form_fonte.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "comum/estilo.h"
#include "comum/janelas.h"
#include "comum/visor_texto.h"

namespace quizarno::gui {

TFormFonte::TFormFonte(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("FormFonte"));
    setWindowTitle(QStringLiteral("Fonte"));
    PintarFundo(*this, kAzulCeu);
    auto* grade = new QGridLayout(this);

    LabelNota = new QLabel(this);
    LabelNota->setObjectName(QStringLiteral("LabelNota"));
    LabelNota->setWordWrap(true);
    LabelNota->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NotaVermelha(*LabelNota);
    BitBtnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtnFechar->setObjectName(QStringLiteral("BitBtnFechar"));
    BitBtnFechar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(BitBtnFechar, &QPushButton::clicked, this, &QWidget::close);

    VisorFonte = new VisorTexto(this);
    VisorFonte->setObjectName(QStringLiteral("VisorFonte"));
    CaixaMultilinha(*VisorFonte);
    // Columns line up as the author typed them.
    VisorFonte->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    VisorFonte->DefinirNumeracao(true);

    grade->addWidget(LabelNota, 0, 0);
    grade->addWidget(BitBtnFechar, 0, 1, Qt::AlignTop);
    grade->addWidget(VisorFonte, 1, 0, 1, 2);
    grade->setColumnStretch(0, 1);
    grade->setRowStretch(1, 1);
    AjustarATela(*this, QSize(960, 620));
}

void TFormFonte::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// Sameness is judged by pointer and name, not by content, so passing the same bank again keeps the
// current note and title. A null bank leaves the pane empty but still sets the name.
void TFormFonte::DefinirBanco(std::shared_ptr<const cp1252::Texto> banco, const QString& nome) {
    if (banco == banco_ && nome == nome_) {
        return;
    }
    // The pane lets go of the old bytes before they go.
    VisorFonte->Limpar();
    banco_ = std::move(banco);
    nome_ = nome;
    if (banco_ != nullptr) {
        // fromRawData wraps the bytes without copying them, so banco_ has to hold them before this
        // call.
        VisorFonte->Acrescentar(
            QByteArray::fromRawData(banco_->data(), static_cast<qsizetype>(banco_->size())));
    }
    LabelNota->clear();
    setWindowTitle(QStringLiteral("Fonte — %1").arg(nome_));
}

void TFormFonte::MostrarLinha(std::size_t linha, const QString& nota) {
    setWindowTitle(QStringLiteral("Fonte — %1 (linha %2)").arg(nome_).arg(linha));
    LabelNota->setText(nota);
    VisorFonte->DestacarLinha(linha > 0 ? linha - 1 : VisorTexto::kSemDestaque);
    VisorFonte->setFocus();
}

}  // namespace quizarno::gui
