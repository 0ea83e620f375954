/*
 * Judges dropped files: one function takes a single local path out of a drag, the other tells from
 * the extension alone whether a path names a picture.
 */
#include "comum/arquivo_arrastado.h"

#include <QFileInfo>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

namespace quizarno::gui {

QString ArquivoArrastado(const QMimeData* dados) {
    if (dados == nullptr || !dados->hasUrls() || dados->urls().size() != 1) {
        return {};
    }
    const QUrl url = dados->urls().constFirst();
    if (!url.isLocalFile()) {
        return {};
    }
    const QString caminho = url.toLocalFile();
    // isDir() is false for a path that does not exist, so such a path is returned too.
    return QFileInfo(caminho).isDir() ? QString() : caminho;
}

bool PareceImagem(const QString& caminho) {
    static const QStringList kExtensoes = {
        QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("gif"),
        QStringLiteral("svg"), QStringLiteral("webp"), QStringLiteral("bmp")};
    return kExtensoes.contains(QFileInfo(caminho).suffix().toLower());
}

}  // namespace quizarno::gui
