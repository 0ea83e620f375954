#pragma once
// The edge between Qt's UTF-16 text and the core's Windows-1252 bytes. A box hands the core its text
// with no-break spaces kept and every line break as CR LF; a character the code page lacks travels
// through the core as "&#N;" (cp1252/referencia.h) and is shown again as that character, so that the
// round trip box → core → box gives back what the box held.
#include <QString>
#include <string_view>

#include "cp1252/texto.h"

class QTextDocument;
class QTextEdit;
class QPlainTextEdit;
class QLineEdit;

namespace quizarno::gui {

// A box's UTF-16 text (paragraph separators U+2029, line separators U+2028 and LF each become CR LF)
// as Windows-1252 bytes; characters outside the code page become "&#N;" references, an unpaired
// surrogate becomes U+FFFD.
cp1252::Texto ParaCp1252(const QString& texto);
// The raw text of a document (toRawText keeps U+00A0, which toPlainText turns into a space).
cp1252::Texto TextoDoDocumento(const QTextDocument& documento);
cp1252::Texto TextoDaCaixa(const QTextEdit& caixa);
cp1252::Texto TextoDaCaixa(const QPlainTextEdit& caixa);
cp1252::Texto TextoDaCaixaLinha(const QLineEdit& caixa);

// Windows-1252 bytes as a QString, each reference read back as its character; CR LF and lone CR
// become the LF Qt uses for a line break.
QString ParaQString(std::string_view texto);
// The same with the line ends kept as they are (for the clipboard and files).
QString ParaQStringCrLf(std::string_view texto);
// A text shown as a sentence of its own: its first letter capitalised.
QString ComoFrase(QString texto);
void PorTexto(QTextEdit& caixa, std::string_view texto);
void PorTexto(QPlainTextEdit& caixa, std::string_view texto);

// Puts back into a box the text the core made of what it held. A box that already holds that text is
// left alone (its cursor stays, no change is signalled). Otherwise a reference the user typed as
// "&#N;" keeps its typed form, as long as the core kept the references in their order (the editor's
// cleaning touches none); the others show as their characters.
void DevolverTexto(QTextEdit& caixa, std::string_view texto);
void DevolverTexto(QLineEdit& caixa, std::string_view texto);

}  // namespace quizarno::gui
