#pragma once
// The question asked before a quiz Moodle would refuse is saved: the summary on top, the questions
// one per line in a list that scrolls, and the buttons "Deixar de fora" (when there is something to
// leave out), "Sim" and "Não", always in sight whatever the number of questions and the screen.
#include <QDialog>
#include <QString>

#include "comum/resumo_verificacao.h"

class QAbstractButton;
class QListWidget;

namespace quizarno::gui {

class CaixaVerificacao final : public QDialog {
    Q_OBJECT

  public:
    enum class Escolha { Nao, Sim, DeixarDeFora };

    // `deixarDeFora`, when not empty, says what "Deixar de fora" does and offers it. `problemas` is the
    // import's own count of problems, told beside Moodle's (empty for a quiz of the editor).
    CaixaVerificacao(const ResumoVerificacao& resumo, const QString& deixarDeFora, const QString& problemas,
                     QWidget* pai);

    Escolha Perguntar();
    // The whole text the box shows, as one plain text.
    QString Texto() const { return property("texto").toString(); }

  private:
    QListWidget* ListaDetalhes = nullptr;
    QAbstractButton* BotaoDetalhes = nullptr;
    Escolha escolha_ = Escolha::Nao;
};

}  // namespace quizarno::gui
