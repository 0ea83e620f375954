#include "comum/dialogos.h"

#include <QFileDialog>
#include <QStringList>

#include "comum/mensagens.h"
#include "format/escrita.h"

namespace quizarno::gui {

namespace {

// "A (*.a)|*.a|B (*.b)|*.b" → Qt's name filters "A (*.a)", "B (*.b)".
QStringList FiltrosQt(const char* filtro) {
    const QStringList partes = QString::fromUtf8(filtro).split(u'|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        filtros << partes.at(i);
    }
    return filtros;
}

}  // namespace

QString EscolherArquivoParaAbrir(QWidget* pai) {
    QFileDialog dialogo(pai);
    dialogo.setObjectName(QStringLiteral("OpenDialog1"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return {};
    }
    return dialogo.selectedFiles().constFirst();
}

QString EscolherArquivoParaSalvar(QWidget* pai, const char* filtro, const QString& extensao) {
    QFileDialog dialogo(pai);
    dialogo.setObjectName(QStringLiteral("SaveDialog1"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    // An existing file is replaced without a question.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilters(FiltrosQt(filtro));
    dialogo.setDefaultSuffix(extensao);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return {};
    }
    return dialogo.selectedFiles().constFirst();
}

bool GravarQuiz(QWidget* pai, const QString& caminho, std::string_view quiz) {
    const QByteArray local = QFile::encodeName(caminho);
    const auto falha =
        format::GravarQuiz(std::string(local.constData(), static_cast<std::size_t>(local.size())), quiz);
    if (falha) {
        Erro(pai, QString::fromUtf8(falha->data(), static_cast<qsizetype>(falha->size())));
        return false;
    }
    return true;
}

}  // namespace quizarno::gui
