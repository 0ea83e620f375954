// The import window's desktop habits: a second import over a result never saved asks first; the pattern
// set, the open dialog's folder and the last banks are remembered between windows (and runs); a bank
// dropped on the window or on the main window, typed into the file box or taken from the recent list is
// imported as if chosen with "&Localizar"; "&Salvar" suggests the bank's name beside it and says, in a
// colour that is not the errors' red, which files it wrote; the preview's title names the file.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include "apoio.h"
#include "app/form_gera_quizarno.h"
#include "comum/gravacao_quiz.h"
#include "cp1252/saida.h"
#include "import/form_gera_import_moodle.h"
#include "windows/form_previa.h"

using apoio::Bytes;
using apoio::Filho;
using quizarno::gui::TFormGeraImportMoodle;
using quizarno::gui::TFormGeraQuizarno;
using quizarno::gui::TFormPrevia;

namespace {

// The example "Texto Question" bank copied into `pasta` under `nome`.
QString CopiaDoExemplo(const QTemporaryDir& pasta, const QString& nome) {
    const QString caminho = pasta.filePath(nome);
    QFile::copy(apoio::BancoDeTeste("texto_exemplo.txt"), caminho);
    return caminho;
}

// The example's quiz is made with this subject.
const QString kFisica = QStringLiteral("Física");

void Localizar(TFormGeraImportMoodle& janela, const QString& banco) {
    janela.DefinirDisciplina(kFisica);
    QTest::mouseClick(Filho<QRadioButton>(janela, "Tipo2"), Qt::LeftButton);
    apoio::Respostas respostas({apoio::Escolher(banco)});
    QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnLocalizar"), Qt::LeftButton);
    QCOMPARE(respostas.Respondidos(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!janela.Importando(), 60000);
}

// Drops `arquivo` on `alvo` as a file manager does; true when the window took the drag.
bool Soltar(QWidget& alvo, const QString& arquivo) {
    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(arquivo)});
    QDragEnterEvent entrar(QPoint(20, 20), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&alvo, &entrar);
    if (!entrar.isAccepted()) {
        return false;
    }
    QDropEvent soltar(QPointF(20, 20), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&alvo, &soltar);
    return true;
}

QStringList Recentes(TFormGeraImportMoodle& janela) {
    auto* menu = Filho<QToolButton>(janela, "BotaoRecentes")->menu();
    emit menu->aboutToShow();
    QStringList itens;
    for (QAction* item : menu->actions()) {
        itens << item->text();
    }
    return itens;
}

void Digitar(TFormGeraImportMoodle& janela, const QString& caminho) {
    auto* caixa = Filho<QLineEdit>(janela, "LabeledEditNomeDiretorio");
    caixa->setText(caminho);
    QTest::keyClick(caixa, Qt::Key_Return);
}

}  // namespace

class HabitosTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { apoio::Iniciar(); }
    void init() { apoio::EsquecerConfiguracao(); }
    void cleanup() {
        // A window left with a result never saved asks before it goes.
        apoio::Respostas sim({apoio::Clicar("Sim"), apoio::Clicar("Sim"), apoio::Clicar("Sim")});
        apoio::FecharJanelas();
    }

    // "&Não" keeps the result and opens nothing; "&Sim" goes on to the open dialog; once the result is
    // saved the next import asks nothing. Every way a bank comes in asks alike.
    void SecondImportOverAnUnsavedResultAsksFirst_data() {
        QTest::addColumn<QString>("como");
        QTest::newRow("Localizar") << "localizar";
        QTest::newRow("typed path and Enter") << "digitado";
        QTest::newRow("dropped on the window") << "solto";
    }

    void SecondImportOverAnUnsavedResultAsksFirst() {
        apoio::AceitarAvisosDoMoodle avisos;
        QFETCH(QString, como);
        QTemporaryDir pasta;
        const QString segundo = CopiaDoExemplo(pasta, QStringLiteral("segundo.txt"));
        TFormGeraImportMoodle janela;
        janela.show();
        QTest::mouseClick(Filho<QRadioButton>(janela, "Tipo1"), Qt::LeftButton);
        apoio::Respostas primeira({apoio::Escolher(apoio::BancoDeTeste("html_exemplo.txt"))});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnLocalizar"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!janela.Importando(), 60000);
        const std::string html = janela.TextoSaida();
        QTest::mouseClick(Filho<QRadioButton>(janela, "Tipo2"), Qt::LeftButton);

        auto pedir = [&] {
            janela.DefinirDisciplina(kFisica);
            if (como == QLatin1String("localizar")) {
                QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnLocalizar"), Qt::LeftButton);
            } else if (como == QLatin1String("digitado")) {
                Digitar(janela, segundo);
            } else {
                QVERIFY(Soltar(janela, segundo));
            }
        };
        const QString pergunta =
            QStringLiteral("O resultado da importação não foi salvo. Importar outro arquivo mesmo assim?");
        {
            apoio::Respostas nao({apoio::Clicar("Nao"), apoio::Escolher(segundo)});
            pedir();
            QTRY_COMPARE(nao.Respondidos(), 1);
            QTest::qWait(50);
            QCOMPARE(nao.Respondidos(), 1);  // no open dialog after "&Não"
            QCOMPARE(nao.Textos().at(0), pergunta);
            QVERIFY(!janela.Importando());
            QCOMPARE(janela.TextoSaida(), html);
        }
        {
            std::vector<apoio::Respostas::Resposta> passos = {apoio::Clicar("Sim")};
            if (como == QLatin1String("localizar")) {
                passos.push_back(apoio::Escolher(segundo));
            }
            apoio::Respostas sim(std::move(passos));
            pedir();
            QTRY_COMPARE(janela.TextoSaida(), Bytes(apoio::BancoDeTeste("texto_exemplo.xml")));
            QTRY_VERIFY(!janela.Importando());
            QCOMPARE(sim.Textos().at(0), pergunta);
        }
        // Saved: nothing to lose, nothing asked.
        apoio::Respostas salvar({apoio::Escolher(pasta.filePath(QStringLiteral("quiz.xml")))});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(salvar.Respondidos(), 1);
        std::vector<apoio::Respostas::Resposta> passos;
        if (como == QLatin1String("localizar")) {
            passos.push_back(apoio::Escolher(segundo));
        }
        apoio::Respostas nada(std::move(passos));
        pedir();
        QTRY_VERIFY(!janela.Importando());
        QTest::qWait(50);
        QCOMPARE(nada.Respondidos(), como == QLatin1String("localizar") ? 1 : 0);
    }

    // A bank dropped on the import window, typed into its file box with Enter, or picked from its recent
    // list gives the quiz "&Localizar" gives; dropped on the main window, it opens an import window with
    // it, which imports it as soon as a layout is chosen.
    void BankTakenAsIfChosenWithLocalizar_data() {
        QTest::addColumn<QString>("como");
        QTest::newRow("dropped on the import window") << "solto";
        QTest::newRow("typed path and Enter") << "digitado";
        QTest::newRow("recent list") << "recente";
        QTest::newRow("dropped on the main window") << "principal";
    }

    void BankTakenAsIfChosenWithLocalizar() {
        QFETCH(QString, como);
        QTemporaryDir pasta;
        const QString banco = CopiaDoExemplo(pasta, QStringLiteral("banco.txt"));
        const std::string esperado = Bytes(apoio::BancoDeTeste("texto_exemplo.xml"));
        if (como == QLatin1String("principal")) {
            TFormGeraQuizarno principal;
            principal.show();
            Filho<QLineEdit>(principal, "LabeledEditDisciplina")->setText(kFisica);
            QVERIFY(!Soltar(principal, pasta.filePath(QStringLiteral("figura.png"))));
            QVERIFY(Soltar(principal, banco));
            QTRY_COMPARE(apoio::Janelas<TFormGeraImportMoodle>().size(), std::size_t{1});
            TFormGeraImportMoodle& janela = *apoio::Janelas<TFormGeraImportMoodle>().front();
            QCOMPARE(Filho<QLineEdit>(janela, "LabeledEditNomeDiretorio")->text(),
                     QDir::toNativeSeparators(banco));
            QCOMPARE(Filho<QLabel>(janela, "LabelMsg")->text(),
                     QStringLiteral("Selecione um tipo para importar o arquivo"));
            QVERIFY(!janela.Importando());
            QTest::mouseClick(Filho<QRadioButton>(janela, "Tipo2"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!janela.Importando(), 60000);
            QCOMPARE(janela.TextoSaida(), esperado);
            apoio::Respostas fechar({apoio::Clicar("Sim")});
            janela.close();
            return;
        }
        TFormGeraImportMoodle janela;
        janela.show();
        QTest::mouseClick(Filho<QRadioButton>(janela, "Tipo2"), Qt::LeftButton);
        janela.DefinirDisciplina(kFisica);
        if (como == QLatin1String("solto")) {
            QVERIFY(Soltar(janela, banco));
        } else if (como == QLatin1String("digitado")) {
            Digitar(janela, banco);
        } else {
            TFormGeraImportMoodle antes;
            antes.show();
            Localizar(antes, banco);
            apoio::Respostas fechar({apoio::Clicar("Sim")});
            antes.close();
            const QStringList recentes = Recentes(janela);
            QCOMPARE(recentes.value(0), QDir::toNativeSeparators(banco));
            Filho<QToolButton>(janela, "BotaoRecentes")->menu()->actions().constFirst()->trigger();
        }
        QTRY_COMPARE(janela.TextoSaida(), esperado);
        QTRY_VERIFY(!janela.Importando());
        QCOMPARE(Filho<QLineEdit>(janela, "LabeledEditNomeDiretorio")->text(), banco);
        QVERIFY(Filho<QLineEdit>(janela, "LabeledEditDisciplina")->text().isEmpty());
        apoio::Respostas fechar({apoio::Clicar("Sim")});
        janela.close();
    }

    // What the user chose is there in the next window: the pattern lines as edited, the open dialog in
    // the last bank's folder, the last banks (the latest first, each once, at most eight). The subject
    // is emptied after each import all the same.
    void WindowRemembersPatternFolderAndBanks() {
        QTemporaryDir pasta;
        QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("bancos")));
        QStringList bancos;
        for (int i = 1; i <= 9; ++i) {
            bancos << CopiaDoExemplo(pasta, QStringLiteral("bancos/b%1.txt").arg(i));
        }
        const QString padrao = QStringLiteral(
            "inicio:)<*>\nfeedback:f<*>\nfeedbackFim:f<**>\nalternativa:-\ngabarito:)<**>\nnumero:1");
        {
            TFormGeraImportMoodle janela;
            janela.show();
            QCOMPARE(Filho<QPlainTextEdit>(janela, "RichEditTextCarregar")->toPlainText(),
                     QStringLiteral("inicio:)<*>\nfeedback:f<*>\nfeedbackFim:f<**>\nalternativa:)\n"
                                    "gabarito:)<**>\n"));
            Filho<QPlainTextEdit>(janela, "RichEditTextCarregar")->setPlainText(padrao);
            janela.DefinirDisciplina(QStringLiteral("Física"));
            for (const QString& banco : bancos) {
                if (banco != bancos.constFirst()) {
                    apoio::Respostas sim({apoio::Clicar("Sim")});
                    Digitar(janela, banco);
                    QTRY_VERIFY(!janela.Importando());
                } else {
                    Localizar(janela, banco);
                }
                QVERIFY(Filho<QLineEdit>(janela, "LabeledEditDisciplina")->text().isEmpty());
            }
            // b1 again: it moves to the top, listed once.
            apoio::Respostas sim({apoio::Clicar("Sim")});
            Digitar(janela, bancos.constFirst());
            QTRY_VERIFY(!janela.Importando());
            apoio::Respostas fechar({apoio::Clicar("Sim")});
            janela.close();
        }
        TFormGeraImportMoodle nova;
        nova.show();
        QCOMPARE(Filho<QPlainTextEdit>(nova, "RichEditTextCarregar")->toPlainText(), padrao);
        QStringList esperados;
        esperados << QDir::toNativeSeparators(bancos.at(0));
        for (int i = 8; i >= 2; --i) {
            esperados << QDir::toNativeSeparators(bancos.at(i));
        }
        QCOMPARE(Recentes(nova), esperados);
        // A bank gone since stays listed, out of use.
        QFile::remove(bancos.at(8));
        Recentes(nova);
        QVERIFY(!Filho<QToolButton>(nova, "BotaoRecentes")->menu()->actions().at(1)->isEnabled());
        QString inicio;
        QTest::mouseClick(Filho<QRadioButton>(nova, "Tipo2"), Qt::LeftButton);
        apoio::Respostas respostas({[&inicio](QWidget& modal) {
            inicio = qobject_cast<QFileDialog*>(&modal)->directory().absolutePath();
            apoio::Escolher(QString())(modal);
        }});
        QTest::mouseClick(Filho<QPushButton>(nova, "BitBtnLocalizar"), Qt::LeftButton);
        QCOMPARE(respostas.Respondidos(), 1);
        QCOMPARE(inicio, QFileInfo(bancos.constFirst()).absolutePath());
    }

    // "&Salvar" starts beside the bank with its name and .xml; then the window says where the quiz went,
    // in green, and the preview is named after that file (before, after the name a save would suggest).
    void SaveSuggestsTheBanksNameAndSaysWhereItWent() {
        apoio::AceitarAvisosDoMoodle avisos;
        QTemporaryDir pasta;
        const QString banco = CopiaDoExemplo(pasta, QStringLiteral("Prova de Física.txt"));
        TFormGeraImportMoodle janela;
        janela.show();
        Localizar(janela, banco);
        auto* salvo = Filho<QLabel>(janela, "LabelSalvo");
        QVERIFY(!salvo->isVisible());

        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnVisualizar"), Qt::LeftButton);
        QTRY_COMPARE(apoio::Janelas<TFormPrevia>().size(), std::size_t{1});
        QCOMPARE(apoio::Janelas<TFormPrevia>().front()->windowTitle(),
                 QStringLiteral("Prévia: Prova de Física.xml (não salvo)"));
        apoio::Janelas<TFormPrevia>().front()->close();

        QString pastaInicial;
        QString nomeSugerido;
        const QString destino = pasta.filePath(QStringLiteral("Prova de Física.xml"));
        apoio::Respostas respostas({[&](QWidget& modal) {
            auto* dialogo = qobject_cast<QFileDialog*>(&modal);
            pastaInicial = dialogo->directory().absolutePath();
            nomeSugerido = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            apoio::Escolher(destino)(modal);
        }});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(respostas.Respondidos(), 1);
        QCOMPARE(pastaInicial, QDir(pasta.path()).absolutePath());
        QCOMPARE(nomeSugerido, QStringLiteral("Prova de Física.xml"));
        QCOMPARE(Bytes(destino), quizarno::cp1252::QuizParaSaida(janela.TextoSaida()));
        QVERIFY(salvo->isVisible());
        QCOMPARE(salvo->text(), QStringLiteral("Salvo em %1").arg(QDir::toNativeSeparators(destino)));
        const QColor cor = salvo->palette().color(QPalette::WindowText);
        QVERIFY(cor != QColor(Qt::red));
        QVERIFY(cor != Filho<QLabel>(janela, "LabelMsg")->palette().color(QPalette::WindowText));
        QVERIFY(cor.green() > cor.red());
        const QString fotos = qEnvironmentVariable("QUIZARNO_GUI_GUARDAR");
        if (!fotos.isEmpty()) {
            janela.grab().save(fotos + QStringLiteral("/importacao-salvo.png"));
        }

        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnVisualizar"), Qt::LeftButton);
        QTRY_COMPARE(apoio::Janelas<TFormPrevia>().size(), std::size_t{1});
        QCOMPARE(apoio::Janelas<TFormPrevia>().front()->windowTitle(),
                 QStringLiteral("Prévia: Prova de Física.xml"));
    }

    // A split says how many files it wrote, their names and their folder.
    void SplitSaysHowManyFilesAndWhich() {
        QTemporaryDir pasta;
        const QString banco = CopiaDoExemplo(pasta, QStringLiteral("banco.txt"));
        TFormGeraImportMoodle janela;
        janela.show();
        Localizar(janela, banco);
        quizarno::gui::DefinirLimiteDeEnvio(1800);  // about one question a file
        const QString destino = pasta.filePath(QStringLiteral("quiz.xml"));
        // The example's third question has no correct answer: the check asks first.
        apoio::Respostas respostas(
            {apoio::Escolher(destino), apoio::Clicar("Sim"), apoio::Clicar("Dividir")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(respostas.Respondidos(), 3);
        QStringList partes;
        for (int n = 1; QFile::exists(pasta.filePath(QStringLiteral("quiz-%1.xml").arg(n))); ++n) {
            partes << QStringLiteral("quiz-%1.xml").arg(n);
        }
        QVERIFY(partes.size() >= 2);
        QCOMPARE(Filho<QLabel>(janela, "LabelSalvo")->text(),
                 QStringLiteral("Salvo em %1 arquivos na pasta %2: %3")
                     .arg(partes.size())
                     .arg(QDir::toNativeSeparators(QDir(pasta.path()).absolutePath()),
                          partes.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(HabitosTest)
#include "habitos_test.moc"
