/*
 * Sets Brazilian Portuguese as the default QLocale, then loads Qt's own catalogue for it and
 * installs that; the locale stays set even when the load fails.
 */
#include "comum/traducao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quizarno::gui {

bool CarregarTraducoes(QCoreApplication& aplicacao) {
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(portugues);
    // The application owns the translator, which must outlive its installation.
    auto* traducao = new QTranslator(&aplicacao);
    if (!traducao->load(portugues, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao);
}

}  // namespace quizarno::gui
