/*
 * Keeps pictures in a QTextEdit as inline image characters and turns them into text labels and
 * back. InserirImagem stores a thumbnail as a document resource and writes the picture's name into
 * the image format; ComRotulos later reads that property to produce the labels for the core's text
 * and for the clipboard. Pasting goes the other way: insertFromMimeData finds labels, asks
 * Procurar_ for the bytes and calls InserirImagem. What Rotulo writes must therefore keep matching
 * PadraoRotulo.
 */
#include "comum/caixa_com_imagens.h"

#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include "comum/texto_qt.h"

namespace quizarno::gui {

namespace {

// The thumbnails are resources of the document under this scheme, one per picture name.
const QString kEsquema = QStringLiteral("quizarno-imagem");
// The property of an image format that holds the picture's name.
constexpr int kPropriedadeNome = QTextFormat::UserProperty + 1;

QString Rotulo(const QString& nome) {
    return QStringLiteral("[imagem: ") + nome + u']';
}

// The label pattern of editor/imagens.h: "[imagem: " and a name of [A-Za-z0-9._-].
const QRegularExpression& PadraoRotulo() {
    static const QRegularExpression padrao(QStringLiteral("\\[imagem: ([A-Za-z0-9._-]+)\\]"));
    return padrao;
}

}  // namespace

CaixaComImagens::CaixaComImagens(QWidget* pai) : QTextEdit(pai) {}

QImage CaixaComImagens::Miniatura(const QString& nome, const QByteArray& bytes) {
    QImage imagem;
    if (imagem.loadFromData(bytes) && !imagem.isNull()) {
        if (imagem.height() > kAltura) {
            imagem = imagem.scaledToHeight(kAltura, Qt::SmoothTransformation);
        }
        return imagem;
    }
    // A frame with the file's extension, for what Qt cannot draw here.
    QImage moldura(kAltura * 3 / 2, kAltura, QImage::Format_ARGB32_Premultiplied);
    moldura.fill(QColor(240, 240, 240));
    QPainter p(&moldura);
    p.setPen(QColor(120, 120, 120));
    p.drawRect(moldura.rect().adjusted(0, 0, -1, -1));
    QFont fonte = p.font();
    fonte.setPixelSize(12);
    fonte.setBold(true);
    p.setFont(fonte);
    const qsizetype ponto = nome.lastIndexOf(u'.');
    // "foto.webp" is drawn as "WEBP"; a name without a dot is drawn whole.
    p.drawText(moldura.rect(), Qt::AlignCenter, ponto >= 0 ? nome.mid(ponto + 1).toUpper() : nome);
    return moldura;
}

void CaixaComImagens::InserirImagem(const QString& nome, const QByteArray& bytes) {
    const QUrl url(kEsquema + u':' + nome);
    // Keyed by name alone: once a name has a thumbnail, later insertions reuse it and do not
    // decode `bytes`, even if they differ.
    QImage miniatura = document()->resource(QTextDocument::ImageResource, url).value<QImage>();
    if (miniatura.isNull()) {
        miniatura = Miniatura(nome, bytes);
        document()->addResource(QTextDocument::ImageResource, url, miniatura);
    }
    QTextImageFormat formato;
    formato.setName(url.toString());
    formato.setWidth(miniatura.width());
    formato.setHeight(miniatura.height());
    formato.setToolTip(nome);
    formato.setProperty(kPropriedadeNome, nome);
    QTextCursor cursor = textCursor();
    cursor.insertImage(formato);
    setTextCursor(cursor);
}

// Walks the blocks the range touches and clips each fragment to it; `fim` is exclusive. With
// paragraphs "ab" and "cd" and the range 1 to 4, the result is "b", a paragraph separator and "c".
QString CaixaComImagens::ComRotulos(int inicio, int fim) const {
    QString texto;
    for (QTextBlock bloco = document()->findBlock(inicio); bloco.isValid() && bloco.position() <= fim;
         bloco = bloco.next()) {
        if (bloco.position() > inicio) {
            texto += QChar(QChar::ParagraphSeparator);
        }
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int de = std::max(inicio, f.position());
            const int ate = std::min(fim, f.position() + f.length());
            if (de >= ate) {
                continue;
            }
            const QTextCharFormat formato = f.charFormat();
            // An image without the name property has no label to give, so it falls to the branch
            // below and yields its raw object character.
            if (formato.isImageFormat() && formato.hasProperty(kPropriedadeNome)) {
                // Each object character of the fragment is one picture.
                for (int i = de; i < ate; ++i) {
                    texto += Rotulo(formato.property(kPropriedadeNome).toString());
                }
            } else {
                texto += f.text().mid(de - f.position(), ate - de);
            }
        }
    }
    return texto;
}

cp1252::Texto CaixaComImagens::TextoComRotulos() const {
    // characterCount() includes the closing paragraph separator, hence the minus one; an empty box
    // gives the range 0 to 0 and an empty text.
    return ParaCp1252(ComRotulos(0, document()->characterCount() - 1));
}

QStringList CaixaComImagens::Imagens() const {
    QStringList nomes;
    for (QTextBlock bloco = document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat formato = it.fragment().charFormat();
            if (formato.isImageFormat() && formato.hasProperty(kPropriedadeNome)) {
                for (int i = 0; i < it.fragment().length(); ++i) {
                    nomes << formato.property(kPropriedadeNome).toString();
                }
            }
        }
    }
    return nomes;
}

QMimeData* CaixaComImagens::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    auto* dados = new QMimeData;
    QString texto = ComRotulos(cursor.selectionStart(), cursor.selectionEnd());
    texto.replace(QChar(QChar::ParagraphSeparator), u'\n');
    // Only plain text is set, no HTML, so pictures leave the box as labels that insertFromMimeData
    // can resolve again.
    dados->setText(texto);
    return dados;
}

void CaixaComImagens::insertFromMimeData(const QMimeData* dados) {
    if (dados == nullptr || !dados->hasText()) {
        return;
    }
    const QString texto = dados->text();
    QTextCursor cursor = textCursor();
    // The edit block makes the whole paste, text and pictures, a single undo step.
    cursor.beginEditBlock();
    qsizetype desde = 0;
    for (auto it = PadraoRotulo().globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const std::optional<QByteArray> bytes = Procurar_ ? Procurar_(m.captured(1)) : std::nullopt;
        if (!bytes) {
            // `desde` stays where it is for an unknown name, so that label goes in as plain text
            // with the next piece or the tail.
            continue;
        }
        cursor.insertText(texto.mid(desde, m.capturedStart() - desde));
        // InserirImagem works on the widget's own cursor, so the position is handed over before
        // the call and read back after it; otherwise the picture would land at the old place.
        setTextCursor(cursor);
        InserirImagem(m.captured(1), *bytes);
        cursor = textCursor();
        desde = m.capturedEnd();
    }
    cursor.insertText(texto.mid(desde));
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

}  // namespace quizarno::gui
