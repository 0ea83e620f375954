#pragma once
// The table builder: a grid of text cells laid out by "&Definir"; "OK" (or Esc) puts the table's HTML
// on the clipboard and closes the window.
#include <QWidget>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quizarno::gui {

class TFormTabela final : public QWidget {
    Q_OBJECT

  public:
    explicit TFormTabela(QWidget* pai = nullptr);

    int QtdLinhas() const { return QtdLinhas_; }
    int QtdColunas() const { return QtdColunas_; }
    // The cell at row r, column c (0-based), or null outside the grid.
    QPlainTextEdit* Celula(int r, int c) const;

  signals:
    // "OK" has put the table on the clipboard.
    void TabelaCopiada();

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void BitBtnDefinirClick();
    void BitBtnConcluirClick();
    void CheckBoxTituloClick();

    QLineEdit* LabeledEditQTDLinhas = nullptr;
    QLineEdit* LabeledEditQTDColunas = nullptr;
    QGroupBox* RadioGroupTamanho = nullptr;
    QButtonGroup* GrupoTamanho = nullptr;
    QCheckBox* CheckBoxCabecalho = nullptr;
    QCheckBox* CheckBoxTitulo = nullptr;
    QLineEdit* LabeledEditTitulo = nullptr;
    QPushButton* BitBtnDefinir = nullptr;
    QPushButton* BitBtnConcluir = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    std::vector<std::vector<QPlainTextEdit*>> Celulas;
    int QtdLinhas_ = 0;
    int QtdColunas_ = 0;
};

}  // namespace quizarno::gui
