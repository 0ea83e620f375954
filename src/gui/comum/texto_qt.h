#pragma once
// The edge between Qt's UTF-16 text and the core's Windows-1252 bytes. Text boxes hand the core their
// text as a Windows edit box would: no-break spaces kept, every paragraph break as CR LF.
#include <QString>
#include <string_view>

#include "cp1252/texto.h"

class QTextDocument;
class QTextEdit;
class QPlainTextEdit;
class QLineEdit;

namespace quizarno::gui {

// A box's UTF-16 text (paragraph separators U+2029, line separators U+2028 and LF each become CR LF)
// as Windows-1252 bytes; characters outside the code page become "&#N;" references.
cp1252::Texto ParaCp1252(const QString& texto);
// The raw text of a document (toRawText keeps U+00A0, which toPlainText turns into a space).
cp1252::Texto TextoDoDocumento(const QTextDocument& documento);
cp1252::Texto TextoDaCaixa(const QTextEdit& caixa);
cp1252::Texto TextoDaCaixa(const QPlainTextEdit& caixa);
cp1252::Texto TextoDaCaixaLinha(const QLineEdit& caixa);

// Windows-1252 bytes as a QString; CR LF and lone CR become the LF Qt uses for a line break.
QString ParaQString(std::string_view texto);
// Windows-1252 bytes as a QString with the line ends kept as they are (for the clipboard and files).
QString ParaQStringCrLf(std::string_view texto);
void PorTexto(QTextEdit& caixa, std::string_view texto);
void PorTexto(QPlainTextEdit& caixa, std::string_view texto);

}  // namespace quizarno::gui
