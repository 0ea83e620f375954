#include "comum/dialogos.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <algorithm>

#include "comum/mensagens.h"
#include "comum/texto_qt.h"
#include "cp1252/saida.h"
#include "format/escrita.h"
#include "quiz/verificacao.h"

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

const QString kPastaAbrir = QStringLiteral("pastas/abrir");
const QString kPastaSalvar = QStringLiteral("pastas/salvar");

QSettings Configuracao() {
    return QSettings(QStringLiteral("quizarno"), QStringLiteral("quizarno"));
}

// `pasta`, or the last folder kept under `chave`, when it still exists.
QString PastaInicial(const QString& pasta, const QString& chave) {
    if (!pasta.isEmpty()) {
        return pasta;
    }
    const QString ultima = Configuracao().value(chave).toString();
    return !ultima.isEmpty() && QDir(ultima).exists() ? ultima : QString();
}

void LembrarPasta(const QString& arquivo, const QString& chave) {
    Configuracao().setValue(chave, QFileInfo(arquivo).absolutePath());
}

}  // namespace

QString EscolherArquivoParaAbrir(QWidget* pai, const QString& pasta, const QString& filtro) {
    QFileDialog dialogo(pai);
    dialogo.setObjectName(QStringLiteral("OpenDialog1"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (!filtro.isEmpty()) {
        dialogo.setNameFilter(filtro);
    }
    dialogo.setDirectory(PastaInicial(pasta, kPastaAbrir));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return {};
    }
    const QString escolhido = dialogo.selectedFiles().constFirst();
    LembrarPasta(escolhido, kPastaAbrir);
    return escolhido;
}

QString EscolherArquivoParaSalvar(QWidget* pai, const char* filtro, const QString& extensao,
                                  const QString& pasta) {
    QFileDialog dialogo(pai);
    dialogo.setObjectName(QStringLiteral("SaveDialog1"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    // The question about an existing file is asked below, once the name (with its extension) is final.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilters(FiltrosQt(filtro));
    dialogo.setDefaultSuffix(extensao);
    dialogo.setDirectory(PastaInicial(pasta, kPastaSalvar));
    for (;;) {
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
            return {};
        }
        const QString escolhido = dialogo.selectedFiles().constFirst();
        const QFileInfo info(escolhido);
        if (!info.exists() || info.isDir() ||
            PerguntarSimNao(pai, QStringLiteral("O arquivo \"%1\" já existe. Deseja substituí-lo?")
                                     .arg(QDir::toNativeSeparators(info.absoluteFilePath())))) {
            LembrarPasta(escolhido, kPastaSalvar);
            return escolhido;
        }
        dialogo.selectFile(info.fileName());
    }
}

QString AvisoAntesDeGravar(std::string_view quiz, const QString& nomeArquivo) {
    quiz::OpcoesVerificacao opcoes;
    opcoes.nomeArquivo = nomeArquivo.toStdString();
    const quiz::Quiz verificado = quiz::Verificar(cp1252::QuizParaSaida(quiz), opcoes);
    if (verificado.aceito && verificado.achados.empty()) {
        return {};
    }
    // The errors first: they are why Moodle refuses the file.
    import::Achados achados = quiz::TodosOsAchados(verificado);
    std::stable_partition(achados.begin(), achados.end(),
                          [](const import::Achado& a) { return a.gravidade == import::Gravidade::Erro; });
    constexpr std::size_t kMostrados = 12;
    QString lista;
    for (std::size_t i = 0; i < achados.size() && i < kMostrados; ++i) {
        const import::Achado& a = achados[i];
        QString lugar;
        if (a.linha != 0) {
            lugar = QStringLiteral("Linha %1").arg(a.linha);
        }
        if (!a.questao.empty()) {
            lugar += (lugar.isEmpty() ? QStringLiteral("Questão ") : QStringLiteral(", questão ")) +
                     ParaQString(a.questao);
        }
        lista += QStringLiteral("• ") + (lugar.isEmpty() ? QString() : lugar + QStringLiteral(": ")) +
                 ParaQString(a.mensagem) + u'\n';
    }
    if (achados.size() > kMostrados) {
        lista += QStringLiteral("… e mais %1.\n").arg(achados.size() - kMostrados);
    }
    QString resumo = ParaQString(quiz::ResumoDaVerificacao(verificado));
    if (!resumo.isEmpty()) {
        resumo[0] = resumo[0].toUpper();
    }
    return resumo + QStringLiteral(".\n\n") + lista + QStringLiteral("\nSalvar assim mesmo?");
}

bool GravarQuiz(QWidget* pai, const QString& caminho, std::string_view quiz) {
    return GravarQuiz(pai, caminho, std::vector<std::string_view>{quiz});
}

bool GravarQuiz(QWidget* pai, const QString& caminho, const std::vector<std::string_view>& pedacos) {
    std::size_t tamanho = 0;
    for (const std::string_view pedaco : pedacos) {
        tamanho += pedaco.size();
    }
    cp1252::Texto quiz;
    quiz.reserve(tamanho);
    for (const std::string_view pedaco : pedacos) {
        quiz += pedaco;
    }
    const QString aviso = AvisoAntesDeGravar(quiz, QFileInfo(caminho).fileName());
    if (!aviso.isEmpty() && !PerguntarSimNao(pai, aviso)) {
        return false;
    }
    const QByteArray local = QFile::encodeName(caminho);
    arquivo::Gravacao gravacao;
    arquivo::Falha falha =
        gravacao.Abrir(std::string(local.constData(), static_cast<std::size_t>(local.size())));
    if (!falha) {
        format::EscritorQuiz escritor(gravacao);
        for (const std::string_view pedaco : pedacos) {
            escritor.Escrever(pedaco);
        }
        falha = escritor.Concluir();
    }
    if (falha) {
        Erro(pai, QString::fromUtf8(falha->data(), static_cast<qsizetype>(falha->size())));
        return false;
    }
    return true;
}

}  // namespace quizarno::gui
