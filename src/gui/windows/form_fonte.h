#pragma once
// The source view: the bank an import read, read-only, each line with its number, the line a finding
// names highlighted in the middle and the finding's sentence above it. The bank is shared with the
// window that read it, never copied, and only the lines in sight are drawn, so a bank of a hundred
// megabytes opens at once. Esc or "&Fechar" closes it; the import window keeps it for the next finding.
#include <QWidget>
#include <cstddef>
#include <memory>

#include "cp1252/texto.h"

class QLabel;
class QPushButton;

namespace quizarno::gui {

class VisorTexto;

class TFormFonte final : public QWidget {
    Q_OBJECT

  public:
    explicit TFormFonte(QWidget* pai = nullptr);

    // The bank to show: its lines (Windows-1252) joined by CR LF; `nome` names it in the title.
    void DefinirBanco(std::shared_ptr<const cp1252::Texto> banco, const QString& nome);
    // Line `linha` (1-based) highlighted and in sight, `nota` (what is wrong there) above the text.
    void MostrarLinha(std::size_t linha, const QString& nota);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    QLabel* LabelNota = nullptr;
    QPushButton* BitBtnFechar = nullptr;
    VisorTexto* VisorFonte = nullptr;
    // Owns the bytes the pane shows.
    std::shared_ptr<const cp1252::Texto> banco_;
    QString nome_;
};

}  // namespace quizarno::gui
