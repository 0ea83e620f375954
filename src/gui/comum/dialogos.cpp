/*
 * Runs the program's open and save dialogs and turns free text into file names. Both dialogs
 * follow the same path: a settings key is chosen, the starting folder is read from it, and the
 * folder of the accepted file is written back under it. The save dialog adds a loop that returns
 * to the same dialog when the user declines to replace a file. A cancelled dialog returns an empty
 * string and leaves the remembered folder as it was.
 */
#include "comum/dialogos.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "comum/configuracao.h"
#include "comum/mensagens.h"

namespace quizarno::gui {

namespace {

// "A (*.a)|*.a|B (*.b)|*.b" → Qt's name filters "A (*.a)", "B (*.b)".
QStringList FiltrosQt(const char* filtro) {
    const QStringList partes = QString::fromUtf8(filtro).split(u'|');
    QStringList filtros;
    // Steps over pairs and keeps the descriptions, which already hold the pattern in parentheses
    // as Qt wants it. kFiltroQuiz splits into 4 parts, of which 0 and 2 are kept; a last
    // description without its pattern is dropped.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        filtros << partes.at(i);
    }
    return filtros;
}

const QString kPastaAbrir = QStringLiteral("pastas/abrir");
const QString kPastaSalvar = QStringLiteral("pastas/salvar");

// "editor/imagem" gives "pastas/editor/imagem"; an empty `lugar` gives the shared key `geral`.
QString Chave(const QString& lugar, const QString& geral) {
    return lugar.isEmpty() ? geral : QStringLiteral("pastas/") + lugar;
}

// `pasta`, or the last folder kept under `chave`, when it still exists.
QString PastaInicial(const QString& pasta, const QString& chave) {
    if (!pasta.isEmpty()) {
        return pasta;
    }
    const QString ultima = Configuracao().value(chave).toString();
    // The test for empty comes first because QDir of an empty path means the current folder, which
    // would pass as existing.
    return !ultima.isEmpty() && QDir(ultima).exists() ? ultima : QString();
}

void LembrarPasta(const QString& arquivo, const QString& chave) {
    Configuracao().setValue(chave, QFileInfo(arquivo).absolutePath());
}

}  // namespace

QString EscolherArquivoParaAbrir(QWidget* pai, const QString& pasta, const QString& filtro,
                                 const QString& lugar) {
    const QString chave = Chave(lugar, kPastaAbrir);
    QFileDialog dialogo(pai);
    dialogo.setObjectName(QStringLiteral("OpenDialog1"));
    // Qt wants this option set before the dialog's other properties.
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (!filtro.isEmpty()) {
        dialogo.setNameFilter(filtro);
    }
    dialogo.setDirectory(PastaInicial(pasta, chave));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return {};
    }
    const QString escolhido = dialogo.selectedFiles().constFirst();
    LembrarPasta(escolhido, chave);
    return escolhido;
}

QString EscolherArquivoParaSalvar(QWidget* pai, const char* filtro, const QString& extensao,
                                  const QString& pasta, const QString& nome, const QString& lugar) {
    const QString chave = Chave(lugar, kPastaSalvar);
    QFileDialog dialogo(pai);
    dialogo.setObjectName(QStringLiteral("SaveDialog1"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    // The question about an existing file is asked below, once the name (with its extension) is final.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilters(FiltrosQt(filtro));
    dialogo.setDefaultSuffix(extensao);
    dialogo.setDirectory(PastaInicial(pasta, chave));
    if (!nome.isEmpty()) {
        dialogo.selectFile(nome);
    }
    for (;;) {
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
            return {};
        }
        // The default suffix is already in this path: "quiz" typed with the extension "xml"
        // arrives as "quiz.xml", so the test below looks at the name that will be written.
        const QString escolhido = dialogo.selectedFiles().constFirst();
        const QFileInfo info(escolhido);
        if (!info.exists() || info.isDir() ||
            PerguntarSimNao(pai, QStringLiteral("O arquivo \"%1\" já existe. Deseja substituí-lo?")
                                     .arg(QDir::toNativeSeparators(info.absoluteFilePath())))) {
            LembrarPasta(escolhido, chave);
            return escolhido;
        }
        // The same dialog runs again with the refused name filled in, ready to be changed.
        dialogo.selectFile(info.fileName());
    }
}

// "Prova 1: Redes/TCP?" with "xml" gives "Prova 1 RedesTCP.xml". `extensao` comes without its dot,
// and `padrao` is used unfiltered, so it must already be a valid name.
QString NomeDeArquivo(const QString& texto, const QString& extensao, const QString& padrao) {
    QString nome;
    for (const QChar c : texto) {
        // Windows' forbidden characters and the control characters; "/" everywhere.
        if (c.unicode() >= 32 && !QStringLiteral("\\/:*?\"<>|").contains(c)) {
            nome += c;
        }
    }
    nome = nome.trimmed();
    // A final dot would double up with the extension's: "Etc..." becomes "Etc.xml".
    while (nome.endsWith(u'.')) {
        nome.chop(1);
    }
    return (nome.isEmpty() ? padrao : nome) + u'.' + extensao;
}

}  // namespace quizarno::gui
