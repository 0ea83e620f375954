#pragma once
// The preview: a quiz as Moodle shows it to a student, made from the very bytes that go to the file
// (read back as Moodle reads them), so what is seen is what Moodle imports. A list of the questions to
// jump through, each marked with whether Moodle takes it, and beside each question its problems.
#include <QTextBrowser>
#include <QWidget>
#include <string_view>

class QLabel;
class QListWidget;
class QPushButton;

namespace quizarno::gui {

// A browser that shows the pictures a quiz carries inline (data: URIs) and loads nothing else.
class NavegadorPrevia final : public QTextBrowser {
    Q_OBJECT

  public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int tipo, const QUrl& nome) override;
};

class TFormPrevia final : public QWidget {
    Q_OBJECT

  public:
    // `quiz` is the file's bytes (UTF-8); `titulo` names it (a file name, or the window it came from).
    TFormPrevia(std::string_view quiz, const QString& titulo, QWidget* pai = nullptr);

    // Shows question `numero` (1-based) at the top of the page.
    void IrPara(int numero);

  private:
    QLabel* LabelResumo = nullptr;
    QListWidget* ListaQuestoes = nullptr;
    NavegadorPrevia* Pagina = nullptr;
    QPushButton* BitBtnFechar = nullptr;
};

}  // namespace quizarno::gui
