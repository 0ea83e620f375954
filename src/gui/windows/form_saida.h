#pragma once
// The output window: the quiz as editable text, to be copied or saved as a .xml file.
#include <QWidget>
#include <string_view>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quizarno::gui {

class TFormSaida final : public QWidget {
    Q_OBJECT

  public:
    explicit TFormSaida(QWidget* pai = nullptr);

    // Appends one entry (Windows-1252 text) followed by CR LF.
    void Acrescentar(std::string_view entrada);
    // The whole text of the box (Windows-1252), as "&Salvar" of the main window gives it.
    void Mostrar(std::string_view texto);
    // The file name "Salvar como…" suggests ("Física.xml"), in the folder it saved in last.
    void SugerirNome(const QString& nome) { NomeSugerido_ = nome; }
    // The file the text was last saved to; empty before the first save.
    const QString& Arquivo() const { return Arquivo_; }
    // The user changed the text since it was shown or last saved.
    bool Modificado() const { return Modificado_; }

  signals:
    // "Salvar como…" wrote the quiz to one file or more.
    void QuizGravado();

  protected:
    // Asks before edits that were not saved are lost.
    void closeEvent(QCloseEvent* evento) override;

  private:
    void BitBtn1Click();
    void BitBtnSalvarComoClick();
    void BitBtnVisualizarClick();
    bool PodeDescartar();

    QPlainTextEdit* RichEditTextoSave = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtnSalvarComo = nullptr;
    QPushButton* BitBtnVisualizar = nullptr;
    QLabel* LabelMsg = nullptr;

    QString NomeSugerido_ = QStringLiteral("quiz.xml");
    QString Arquivo_;
    bool Modificado_ = false;
    bool Escrevendo_ = false;  // the window itself is filling the box
};

}  // namespace quizarno::gui
