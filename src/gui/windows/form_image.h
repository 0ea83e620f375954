#pragma once
// The help picture: a borderless window at the top-left of the screen showing an annotated picture of
// the main window, scaled down to a screen too small for it. A click on the picture opens another one
// on top; Esc closes it, as "&Fechar" does.
#include <QWidget>

class QLabel;
class QPushButton;

namespace quizarno::gui {

class TFormImage final : public QWidget {
    Q_OBJECT

  public:
    explicit TFormImage(QWidget* pai = nullptr);

    // The picture as stored in the program's resources (1366 × 640, JPEG).
    static QPixmap Figura();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void BitBtn1Click();
    void Image1Click();

    QLabel* Image1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

}  // namespace quizarno::gui
