#pragma once
// The output window: the quiz as editable text, to be copied or saved as a .xml file.
#include <QWidget>
#include <string_view>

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

  private:
    void BitBtn1Click();
    void BitBtnSalvarComoClick();

    QPlainTextEdit* RichEditTextoSave = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtnSalvarComo = nullptr;
};

}  // namespace quizarno::gui
