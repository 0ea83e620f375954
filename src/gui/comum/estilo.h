#pragma once
// The program's colours and the few looks shared by every window.
#include <QColor>

class QWidget;
class QLabel;
class QAbstractScrollArea;

namespace quizarno::gui {

inline const QColor kCreme{255, 251, 240};
inline const QColor kAzulCeu{166, 202, 240};
inline const QColor kVerdeDinheiro{192, 220, 192};

// Paints the widget's own background (not its children's boxes) in the given colour.
void PintarFundo(QWidget& widget, const QColor& cor);
// The sky-blue area "GroupBox1" that fills a window edge to edge; the window lays its controls on it.
QWidget* AreaAzul(QWidget& janela);
// The light-yellow info background that every text box carries; a disabled box is greyed.
QColor FundoDeInformacao();
void FundoDeCaixa(QWidget& caixa);
// A multi-line box: info background, both scroll bars.
void CaixaMultilinha(QAbstractScrollArea& caixa);
// The red bold notes and message labels.
void NotaVermelha(QLabel& rotulo);
// A note that something went well (a file saved): bold, dark green, never the red of errors.
void NotaDeSucesso(QLabel& rotulo);
void Negrito(QWidget& widget);

}  // namespace quizarno::gui
