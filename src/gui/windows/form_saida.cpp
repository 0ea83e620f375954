#include "windows/form_saida.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>

#include "comum/dialogos.h"
#include "comum/estilo.h"
#include "comum/texto_qt.h"

namespace quizarno::gui {

namespace {
constexpr int kLargura = 1215;
constexpr int kAltura = 636;
}  // namespace

TFormSaida::TFormSaida(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("FormSaida"));
    setWindowTitle(QStringLiteral("FormSaida"));
    auto* externo = new QGridLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    auto* GroupBox1 = new QWidget(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    PintarFundo(*GroupBox1, kAzulCeu);
    externo->addWidget(GroupBox1);

    auto* grade = new QGridLayout(GroupBox1);
    auto* Label1 = new QLabel(
        QStringLiteral(
            "Selecione o texto (Ctrl + A), copie (Ctrl + C) e Salva em um arquivo com extensão .xml"),
        GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Negrito(*Label1);
    BitBtnSalvarComo = new QPushButton(QStringLiteral("Salvar como…"), GroupBox1);
    BitBtnSalvarComo->setObjectName(QStringLiteral("BitBtnSalvarComo"));
    BitBtnSalvarComo->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), GroupBox1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    RichEditTextoSave = new QPlainTextEdit(GroupBox1);
    RichEditTextoSave->setObjectName(QStringLiteral("RichEditTextoSave"));
    RichEditTextoSave->setLineWrapMode(QPlainTextEdit::NoWrap);
    CaixaMultilinha(*RichEditTextoSave);
    QFont fonte = RichEditTextoSave->font();
    fonte.setPointSize(10);
    RichEditTextoSave->setFont(fonte);

    grade->addWidget(Label1, 0, 0);
    grade->addWidget(BitBtnSalvarComo, 0, 1);
    grade->addWidget(BitBtn1, 0, 2);
    grade->addWidget(RichEditTextoSave, 1, 0, 1, 3);
    grade->setColumnStretch(0, 1);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormSaida::BitBtn1Click);
    connect(BitBtnSalvarComo, &QPushButton::clicked, this, &TFormSaida::BitBtnSalvarComoClick);

    resize(kLargura, kAltura);
    if (const QScreen* tela = QApplication::primaryScreen()) {
        move(tela->availableGeometry().center() - QPoint(kLargura / 2, kAltura / 2));
    }
}

void TFormSaida::Acrescentar(std::string_view entrada) {
    QTextCursor cursor(RichEditTextoSave->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ParaQString(entrada) + u'\n');
}

void TFormSaida::Mostrar(std::string_view texto) {
    PorTexto(*RichEditTextoSave, texto);
}

void TFormSaida::BitBtn1Click() {
    RichEditTextoSave->clear();
    close();
}

void TFormSaida::BitBtnSalvarComoClick() {
    const QString caminho = EscolherArquivoParaSalvar(this, kFiltroQuiz, QStringLiteral("xml"));
    if (!caminho.isEmpty()) {
        GravarQuiz(this, caminho, TextoDaCaixa(*RichEditTextoSave));
    }
}

}  // namespace quizarno::gui
