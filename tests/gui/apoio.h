#pragma once
// Helpers for driving the real windows: finding controls by their designer names and answering the modal
// boxes and dialogs that a command opens.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comum/configuracao.h"
#include "comum/traducao.h"

namespace apoio {

// The settings of this test run (last folders, recent banks, the pattern set, the upload limit): a
// folder of its own, away from the user's and from any other test running at the same time.
inline QTemporaryDir& PastaDeConfiguracao() {
    static QTemporaryDir pasta;
    return pasta;
}

// Forgets every setting a test left behind.
inline void EsquecerConfiguracao() {
    quizarno::gui::Configuracao().clear();
}

// What the program does at start, for the windows under test: its name, Qt's texts in Portuguese. The
// settings go to the test run's own folder.
inline void Iniciar() {
    QApplication::setApplicationName(QStringLiteral("Quizarno"));
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PastaDeConfiguracao().path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, PastaDeConfiguracao().path());
    quizarno::gui::CarregarTraducoes(*QCoreApplication::instance());
}

template <typename T>
T* Filho(const QObject& janela, const char* nome) {
    T* filho = janela.findChild<T*>(QString::fromLatin1(nome));
    if (filho == nullptr) {
        qFatal("controle ausente: %s", nome);
    }
    return filho;
}

// Top-level windows of the given class that are open now.
template <typename T>
std::vector<T*> Janelas() {
    std::vector<T*> achadas;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t != nullptr && t->isVisible()) {
            achadas.push_back(t);
        }
    }
    return achadas;
}

// Closes every window a test left open (the ones that delete themselves on closing).
inline void FecharJanelas() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->testAttribute(Qt::WA_DeleteOnClose)) {
            w->close();
        }
    }
    QApplication::processEvents();
}

// The text a modal box shows: a message box's, or the whole text of the question asked before saving.
inline QString TextoDaCaixa(const QWidget& modal) {
    if (const auto* caixa = qobject_cast<const QMessageBox*>(&modal)) {
        return caixa->text();
    }
    return modal.property("texto").toString();
}

// While one of these lives, the questions asked before saving a quiz Moodle would refuse or that passes
// the upload limit ("… Salvar assim mesmo?") are answered "&Sim" by any Respostas without counting as
// one of its answers: for tests that save a bank's quiz whatever problems the bank has.
class AceitarAvisosDoMoodle {
  public:
    AceitarAvisosDoMoodle() { ++Ativos(); }
    ~AceitarAvisosDoMoodle() { --Ativos(); }
    AceitarAvisosDoMoodle(const AceitarAvisosDoMoodle&) = delete;
    AceitarAvisosDoMoodle& operator=(const AceitarAvisosDoMoodle&) = delete;
    static int& Ativos() {
        static int ativos = 0;
        return ativos;
    }
};

// Answers, in order, each modal box or dialog opened from now on: `resposta` receives the modal widget.
// Keep the returned object alive until the command has run; Respondidos() says how many were answered.
class Respostas {
  public:
    using Resposta = std::function<void(QWidget&)>;
    explicit Respostas(std::vector<Resposta> respostas) : respostas_(std::move(respostas)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tentar(); });
        timer_.start();
    }
    int Respondidos() const { return respondidos_; }
    const QStringList& Textos() const { return textos_; }
    const QStringList& Titulos() const { return titulos_; }

  private:
    void Tentar() {
        QWidget* modal = QApplication::activeModalWidget();
        // A progress box (long work shows one after a while, sooner or later as the machine is loaded)
        // asks nothing and goes away by itself: the answers are for what comes after it.
        if (modal == nullptr || modal == ultimo_ || qobject_cast<QProgressDialog*>(modal) != nullptr) {
            return;
        }
        if (AceitarAvisosDoMoodle::Ativos() > 0 &&
            TextoDaCaixa(*modal).endsWith(QStringLiteral("Salvar assim mesmo?"))) {
            if (auto* sim = modal->findChild<QAbstractButton*>(QStringLiteral("Sim"))) {
                ultimo_ = modal;
                sim->click();
                return;
            }
        }
        if (respondidos_ >= static_cast<int>(respostas_.size())) {
            return;
        }
        ultimo_ = modal;
        textos_ << TextoDaCaixa(*modal);
        titulos_ << modal->windowTitle();
        respostas_[static_cast<std::size_t>(respondidos_++)](*modal);
    }

    std::vector<Resposta> respostas_;
    QTimer timer_;
    QPointer<QWidget> ultimo_;  // null once that box is gone, even if the next one takes its address
    int respondidos_ = 0;
    QStringList textos_;
    QStringList titulos_;
};

// Clicks the button with this object name ("Yes", "No", "Sim", "Omitir") of a message box or of the
// question asked before saving, or, for "OK", a message box's accept button.
inline Respostas::Resposta Clicar(const char* botao) {
    return [nome = QString::fromLatin1(botao)](QWidget& modal) {
        auto* caixa = qobject_cast<QMessageBox*>(&modal);
        if (caixa == nullptr) {
            auto* b = modal.findChild<QAbstractButton*>(nome);
            QVERIFY2(b != nullptr, qPrintable(nome));
            b->click();
            return;
        }
        for (QAbstractButton* b : caixa->buttons()) {
            if (b->objectName() == nome ||
                (nome == QLatin1String("OK") && b->text() == QLatin1String("OK"))) {
                b->click();
                return;
            }
        }
        QFAIL("botão ausente");
    };
}

// Chooses `caminho` in a file dialog and accepts it; an empty path cancels it.
inline Respostas::Resposta Escolher(const QString& caminho) {
    return [caminho](QWidget& modal) {
        auto* dialogo = qobject_cast<QFileDialog*>(&modal);
        QVERIFY(dialogo != nullptr);
        if (caminho.isEmpty()) {
            dialogo->reject();
            return;
        }
        // The absolute path typed into the name box, as a user would; the dialog's own checks wait for
        // its directory listing, which the offscreen platform loads at its own pace.
        auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nome != nullptr);
        nome->setText(QFileInfo(caminho).absoluteFilePath());
        // A name the dialog suggested may still be selected in its list: the typed path is the choice.
        dialogo->selectFile(QFileInfo(caminho).absoluteFilePath());
        static_cast<QDialog*>(dialogo)->done(QDialog::Accepted);
    };
}

// Keeps a copy of a file the test wrote in $QUIZARNO_GUI_GUARDAR, when set, to be checked afterwards
// (for instance by Moodle's importer).
inline void Guardar(const QString& caminho, const QString& nome) {
    const QString pasta = qEnvironmentVariable("QUIZARNO_GUI_GUARDAR");
    if (!pasta.isEmpty()) {
        QFile::remove(pasta + u'/' + nome);
        QFile::copy(caminho, pasta + u'/' + nome);
    }
}

// A bank of the tests' data for the import window (tests/data/importar/).
inline QString BancoDeTeste(const char* nome) {
    return QStringLiteral(QUIZARNO_TEST_DATA "/importar/") + QString::fromLatin1(nome);
}

// A file's bytes; empty when it cannot be read.
inline std::string Bytes(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray b = arquivo.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

}  // namespace apoio
