#pragma once
// The import window: a whole question bank, in one of three layouts, turned into a quiz in one run.
// The left pane holds the pattern set, then the source file while it is consumed, then the problem
// report; the right pane holds the quiz, which "&Salvar" writes to a file.
#include <QWidget>

#include "cp1252/texto.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace quizarno::gui {

class TFormGeraImportMoodle final : public QWidget {
    Q_OBJECT

  public:
    explicit TFormGeraImportMoodle(QWidget* pai = nullptr);

    void DefinirDisciplina(const QString& disciplina);
    bool Parar() const { return Parar_; }
    bool Importando() const { return Importando_; }

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void RadioGroupTipoClick();
    void BitBtnLocalizarClick();
    void BitBtn2Click();
    void BitBtn1Click();

    QLineEdit* LabeledEditNomeDiretorio = nullptr;
    QPushButton* BitBtnLocalizar = nullptr;
    QLineEdit* LabeledEditDisciplina = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QGroupBox* RadioGroupTipo = nullptr;
    QButtonGroup* GrupoTipo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* LabelMsg = nullptr;
    QPlainTextEdit* RichEditTextCarregar = nullptr;
    QPlainTextEdit* RichEditSalvar = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Painel0 = nullptr;
    QLabel* Painel1 = nullptr;

    bool Parar_ = false;
    bool Importando_ = false;
};

}  // namespace quizarno::gui
