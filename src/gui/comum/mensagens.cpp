/*
 * Builds each box on the stack and runs it modally, so a call returns only after the user has
 * answered, and events of other objects may be handled meanwhile. Buttons are added with their own
 * captions instead of Qt's standard ones, which keeps the wording independent of Qt's
 * translations. The object names identify boxes and buttons whatever their captions say.
 */
#include "comum/mensagens.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "comum/texto_qt.h"

namespace quizarno::gui {

void Mensagem(QWidget* pai, const QString& texto) {
    QMessageBox caixa(QMessageBox::NoIcon, QApplication::applicationName(), texto, QMessageBox::NoButton,
                      pai);
    caixa.setObjectName(QStringLiteral("Mensagem"));
    // Being the only button, it also answers to Esc.
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.exec();
}

bool Confirmar(QWidget* pai, const QString& texto) {
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Confirm"), texto, QMessageBox::NoButton, pai);
    caixa.setObjectName(QStringLiteral("Confirm"));
    QPushButton* sim = caixa.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    sim->setObjectName(QStringLiteral("Yes"));
    nao->setObjectName(QStringLiteral("No"));
    // Enter accepts here, unlike in PerguntarSimNao, so this box suits questions where a hasty yes
    // costs little.
    caixa.setDefaultButton(sim);
    caixa.setEscapeButton(nao);
    caixa.exec();
    // Compares the button itself, so Esc or closing the box, which count as the escape button,
    // give false.
    return caixa.clickedButton() == sim;
}

void Informar(QWidget* pai, const QString& texto) {
    QMessageBox caixa(QMessageBox::Information, QStringLiteral("Information"), texto, QMessageBox::NoButton,
                      pai);
    caixa.setObjectName(QStringLiteral("Information"));
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.exec();
}

void Erro(QWidget* pai, const QString& texto) {
    // The core's causes are written to follow a program name ("quizarno-cli: não foi possível …"); a box
    // shows them as a sentence of its own.
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationName(), ComoFrase(texto),
                      QMessageBox::NoButton, pai);
    caixa.setObjectName(QStringLiteral("Erro"));
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.exec();
}

bool PerguntarSimNao(QWidget* pai, const QString& texto) {
    QMessageBox caixa(QMessageBox::Question, QApplication::applicationName(), texto, QMessageBox::NoButton,
                      pai);
    caixa.setObjectName(QStringLiteral("Pergunta"));
    QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    sim->setObjectName(QStringLiteral("Sim"));
    nao->setObjectName(QStringLiteral("Nao"));
    // Enter and Esc both refuse: what would be lost is kept unless the user picks "&Sim" on
    // purpose.
    caixa.setDefaultButton(nao);
    caixa.setEscapeButton(nao);
    caixa.exec();
    return caixa.clickedButton() == sim;
}

}  // namespace quizarno::gui
