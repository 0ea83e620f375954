#include "comum/texto_qt.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include "cp1252/conversao.h"

namespace quizarno::gui {

cp1252::Texto ParaCp1252(const QString& texto) {
    QString normal = texto;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QChar(u'\r'), QChar(u'\n'));
    normal.replace(QChar(QChar::ParagraphSeparator), QChar(u'\n'));
    normal.replace(QChar(QChar::LineSeparator), QChar(u'\n'));
    // Images and other embedded objects have no text.
    normal.remove(QChar(QChar::ObjectReplacementCharacter));
    normal.replace(QChar(u'\n'), QStringLiteral("\r\n"));
    const QByteArray utf8 = normal.toUtf8();
    return cp1252::DeUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

cp1252::Texto TextoDoDocumento(const QTextDocument& documento) {
    return ParaCp1252(documento.toRawText());
}
cp1252::Texto TextoDaCaixa(const QTextEdit& caixa) {
    return TextoDoDocumento(*caixa.document());
}
cp1252::Texto TextoDaCaixa(const QPlainTextEdit& caixa) {
    return TextoDoDocumento(*caixa.document());
}
cp1252::Texto TextoDaCaixaLinha(const QLineEdit& caixa) {
    return ParaCp1252(caixa.text());
}

QString ParaQStringCrLf(std::string_view texto) {
    const std::string utf8 = cp1252::ParaUtf8(texto);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString ParaQString(std::string_view texto) {
    const std::string utf8 = cp1252::ParaUtf8(texto);
    QString q = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QChar(u'\r'), QChar(u'\n'));
    return q;
}

void PorTexto(QTextEdit& caixa, std::string_view texto) {
    caixa.setPlainText(ParaQString(texto));
}
void PorTexto(QPlainTextEdit& caixa, std::string_view texto) {
    caixa.setPlainText(ParaQString(texto));
}

}  // namespace quizarno::gui
