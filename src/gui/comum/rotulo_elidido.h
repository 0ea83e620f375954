#pragma once
// A one-line label whose text never widens its window: a text longer than the room the layout gives it
// ends in "…", and the whole text shows as its tooltip. The text is plain (a subject holding "<b>" shows
// as typed).
#include <QLabel>

namespace quizarno::gui {

class RotuloElidido final : public QLabel {
    Q_OBJECT

  public:
    explicit RotuloElidido(QWidget* pai = nullptr);
    explicit RotuloElidido(const QString& texto, QWidget* pai = nullptr);

    // As narrow as "…": the layout may give the label less room than its text needs.
    QSize minimumSizeHint() const override;
    // The text does not fit in the room the label has now.
    bool Elidido() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    bool event(QEvent* evento) override;
};

}  // namespace quizarno::gui
