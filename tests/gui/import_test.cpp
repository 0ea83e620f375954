// The import window driven through its controls: one bank per layout through the open dialog, the run
// on its own thread (controls out of use meanwhile, two windows at once, "&Fechar" during a run, the
// program closed during a run, the source pane shrinking), and "&Salvar" writing the quiz as UTF-8,
// starting beside the bank and asking before it replaces a file.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "apoio.h"
#include "app/form_gera_quizarno.h"
#include "comum/gravacao_quiz.h"
#include "comum/texto_qt.h"
#include "comum/visor_texto.h"
#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "import/form_gera_import_moodle.h"
#include "import/importacao_em_segundo_plano.h"

using apoio::Bytes;
using apoio::Filho;
using quizarno::gui::ImportacaoEmSegundoPlano;
using quizarno::gui::TFormGeraImportMoodle;
using quizarno::gui::TFormGeraQuizarno;
using quizarno::gui::VisorTexto;

namespace {

std::size_t Questoes(const std::string& quiz) {
    std::size_t n = 0;
    for (std::size_t p = quiz.find("<question "); p != std::string::npos;
         p = quiz.find("<question ", p + 1)) {
        ++n;
    }
    return n;
}

// Chooses the layout and starts "&Localizar" on `banco`; the import runs on. `substituir`: the result
// there, never saved, is given up ("&Sim" to the question asked first).
void Iniciar(TFormGeraImportMoodle& janela, const char* layout, const QString& banco,
             bool substituir = false) {
    QTest::mouseClick(Filho<QRadioButton>(janela, layout), Qt::LeftButton);
    std::vector<apoio::Respostas::Resposta> passos;
    if (substituir) {
        passos.push_back(apoio::Clicar("Sim"));
    }
    passos.push_back(apoio::Escolher(banco));
    apoio::Respostas respostas(std::move(passos));
    QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnLocalizar"), Qt::LeftButton);
    QCOMPARE(respostas.Respondidos(), substituir ? 2 : 1);
}

// The same, waiting for the import's end.
void Importar(TFormGeraImportMoodle& janela, const char* layout, const QString& banco,
              bool substituir = false) {
    Iniciar(janela, layout, banco, substituir);
    QTRY_VERIFY_WITH_TIMEOUT(!janela.Importando(), 60000);
}

// A "Texto Question" bank of 3 × `vezes` questions: the example bank written `vezes` times over, its
// questions numbered 1, 2, 3, … throughout.
QString BancoGrande(const QTemporaryDir& pasta, int vezes) {
    const QString caminho = pasta.filePath(QStringLiteral("banco.txt"));
    QFile exemplo(apoio::BancoDeTeste("texto_exemplo.txt"));
    QFile banco(caminho);
    if (!exemplo.open(QIODevice::ReadOnly) || !banco.open(QIODevice::WriteOnly)) {
        return {};
    }
    const QByteArray uma = exemplo.readAll();
    for (int i = 0; i < vezes; ++i) {
        QByteArray copia = uma;
        for (int q = 3; q >= 1; --q) {
            copia.replace("\r\n0" + QByteArray::number(q) + " - ",
                          "\r\n" + QByteArray::number(3 * i + q) + " - ");
        }
        banco.write(copia);
    }
    return caminho;
}

// The number of the first question the source pane shows, or 0.
int PrimeiraQuestao(const QString& fila) {
    static const QRegularExpression numero(QStringLiteral("^(\\d+) - "), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch achado = numero.match(fila);
    return achado.hasMatch() ? achado.captured(1).toInt() : 0;
}

QString Fila(const TFormGeraImportMoodle& janela) {
    return Filho<QPlainTextEdit>(janela, "RichEditTextCarregar")->toPlainText();
}

// A gate a run waits at, on its own thread, until the test opens it (or the run is stopped, so that a
// failed test never leaves a thread waiting).
class Portao {
  public:
    void Esperar(const std::function<bool()>& parado) {
        std::unique_lock trava(mutex_);
        esperando_ = true;
        while (!aberto_ && !parado()) {
            sinal_.wait_for(trava, std::chrono::milliseconds(10));
        }
        esperando_ = false;
    }
    void Abrir() {
        {
            const std::lock_guard trava(mutex_);
            aberto_ = true;
        }
        sinal_.notify_all();
    }
    bool Esperando() const {
        const std::lock_guard trava(mutex_);
        return esperando_;
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable sinal_;
    bool aberto_ = false;
    bool esperando_ = false;
};

// A picture of the window, kept in $QUIZARNO_GUI_GUARDAR when it is set.
void Fotografar(QWidget& janela, const QString& nome) {
    const QString pasta = qEnvironmentVariable("QUIZARNO_GUI_GUARDAR");
    if (!pasta.isEmpty()) {
        janela.grab().save(pasta + u'/' + nome);
    }
}

}  // namespace

class ImportTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { apoio::Iniciar(); }
    void NewWindowWaitsForALayout() {
        TFormGeraImportMoodle janela;
        janela.show();
        QCOMPARE(janela.windowTitle(), QStringLiteral("Gera Import Moodle"));
        QVERIFY(janela.windowState() & Qt::WindowMaximized);
        auto* localizar = Filho<QPushButton>(janela, "BitBtnLocalizar");
        QVERIFY(!localizar->isEnabled());
        QCOMPARE(localizar->toolTip(), QStringLiteral("Selecione um tipo"));
        QVERIFY(!Filho<VisorTexto>(janela, "RichEditSalvar")->isEnabled());
        QCOMPARE(Filho<QLabel>(janela, "StatusBar1Painel0")->width(), 678);
        QCOMPARE(Filho<QLabel>(janela, "StatusBar1Painel1")->width(), 50);
        QTest::mouseClick(Filho<QRadioButton>(janela, "Tipo2"), Qt::LeftButton);
        QVERIFY(localizar->isEnabled());
    }

    void EachLayoutImportsItsBank_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("conclusao");
        // The completion text, and beside it the count of the "Problemas" list.
        QTest::newRow("Padrão") << "Tipo0"
                                << "padrao_exemplo" << QStringLiteral("Importação concluída!!! — 1 aviso");
        QTest::newRow("HTML Question")
            << "Tipo1"
            << "html_exemplo" << QStringLiteral("Importação concluída!!! 2 Questão(ões) — 1 erro, 1 aviso");
        QTest::newRow("Texto Question")
            << "Tipo2"
            << "texto_exemplo" << QStringLiteral("Importação concluída!!! 3 Questão(ões) — 2 erros, 1 aviso");
    }

    void EachLayoutImportsItsBank() {
        apoio::AceitarAvisosDoMoodle avisos;
        QFETCH(QString, layout);
        QFETCH(QString, banco);
        QFETCH(QString, conclusao);
        TFormGeraImportMoodle janela;
        janela.show();
        janela.DefinirDisciplina(QStringLiteral("Física"));
        Importar(janela, layout.toLatin1().constData(),
                 apoio::BancoDeTeste(qPrintable(banco + QStringLiteral(".txt"))));

        const std::string esperado = Bytes(apoio::BancoDeTeste(qPrintable(banco + QStringLiteral(".xml"))));
        QVERIFY(!esperado.empty());
        QCOMPARE(janela.TextoSaida(), esperado);
        QCOMPARE(Filho<VisorTexto>(janela, "RichEditSalvar")->Texto(), esperado);
        QCOMPARE(Filho<QLabel>(janela, "LabelMsg")->text(), conclusao);
        QVERIFY(Filho<VisorTexto>(janela, "RichEditSalvar")->isEnabled());
        QVERIFY(Filho<QLineEdit>(janela, "LabeledEditDisciplina")->text().isEmpty());
        QCOMPARE(Filho<QProgressBar>(janela, "ProgressBar1")->value(), 100);
        QVERIFY(Filho<QPushButton>(janela, "BitBtnLocalizar")->isEnabled());
        QVERIFY(Filho<QLabel>(janela, "StatusBar1Painel0")->text().isEmpty());
        auto* relatorio = Filho<QPlainTextEdit>(janela, "RichEditTextCarregar");
        QVERIFY(relatorio->toPlainText().startsWith(
            QStringLiteral("Verificar eventuais problemas nas questões: ")));
        QCOMPARE(relatorio->palette().color(QPalette::Text), QColor(Qt::red));

        // "&Salvar": the dialog starts in the bank's folder; the quiz as UTF-8 with CR LF, ".xml" added
        // to a name typed without it.
        QTemporaryDir pasta;
        const QString destino = pasta.filePath(QStringLiteral("quiz"));
        QString inicio;
        apoio::Respostas respostas({[&](QWidget& modal) {
            inicio = qobject_cast<QFileDialog*>(&modal)->directory().absolutePath();
            apoio::Escolher(destino)(modal);
        }});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(respostas.Respondidos(), 1);
        QCOMPARE(inicio, QFileInfo(apoio::BancoDeTeste("")).absolutePath());
        QCOMPARE(Bytes(destino + QStringLiteral(".xml")), quizarno::cp1252::QuizParaSaida(esperado));
        apoio::Guardar(destino + QStringLiteral(".xml"), banco + QStringLiteral(".xml"));
    }

    void PicturesReachTheQuizAndOneLeftOutIsAProblem() {
        TFormGeraImportMoodle janela;
        janela.show();
        Filho<QLineEdit>(janela, "LabeledEditDisciplina")->setText(QStringLiteral("Teste"));
        Importar(janela, "Tipo0", QStringLiteral(QUIZARNO_TEST_DATA "/imagens/padrao.txt"));
        const QString golden = QStringLiteral(QUIZARNO_TEST_DATA "/imagens/padrao.xml");
        QCOMPARE(quizarno::cp1252::QuizParaSaida(janela.TextoSaida()), Bytes(golden));
        // The picture left out is a problem at its line, with its question.
        auto* problemas = Filho<QTreeWidget>(janela, "ListaProblemas");
        QList<QStringList> linhas;
        for (int i = 0; i < problemas->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = problemas->topLevelItem(i);
            linhas << QStringList{item->text(0), item->text(1), item->text(3)};
        }
        QVERIFY(linhas.contains(QStringList{
            QStringLiteral("9"), QStringLiteral("2"),
            QStringLiteral(
                "A imagem \"nao-ha.png\" não foi encontrada e não vai para o questionário; insira-a "
                "de novo.")}));
    }

    // The pane holds the quiz to be selected and copied: Ctrl+A, Ctrl+C put the whole quiz on the
    // clipboard.
    void OutputPaneCopiesTheWholeQuiz() {
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo1", apoio::BancoDeTeste("html_exemplo.txt"));
        auto* saida = Filho<VisorTexto>(janela, "RichEditSalvar");
        QApplication::clipboard()->clear();
        QTest::keyClick(saida, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(saida, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), quizarno::gui::ParaQString(janela.TextoSaida()));
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("<quiz>\n")));
    }

    // The pane scrolls to every line and every column, whatever the size of the text, and draws its
    // lines from the pieces it was given.
    void OutputPaneReachesEveryLine() {
        VisorTexto visor;
        visor.resize(300, 200);
        visor.show();
        QByteArray texto;
        for (int i = 1; i <= 5000; ++i) {
            texto +=
                "linha " + QByteArray::number(i) + (i == 2500 ? QByteArray(400, 'x') : QByteArray()) + "\r\n";
        }
        visor.Acrescentar(texto.left(1000));  // cut inside a line: the pieces join again
        visor.Acrescentar(texto.mid(1000));
        QCOMPARE(visor.Texto(), std::string(texto.constData(), static_cast<std::size_t>(texto.size())));
        QCOMPARE(visor.Linhas(), std::size_t{5001});  // the text ends in a line break
        QCOMPARE(visor.Linha(0), QStringLiteral("linha 1"));
        const auto partida = static_cast<std::size_t>(texto.left(1000).count('\n'));
        QCOMPARE(visor.Linha(partida), QStringLiteral("linha %1").arg(partida + 1));
        QCOMPARE(visor.Linha(4999), QStringLiteral("linha 5000"));
        QCOMPARE(visor.Linha(5000), QString());
        QVERIFY(visor.horizontalScrollBar()->maximum() > 0);
        QTest::keyClick(&visor, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(visor.verticalScrollBar()->value(), visor.verticalScrollBar()->maximum());
        QVERIFY(visor.verticalScrollBar()->maximum() > 4900);
    }

    void SecondImportInTheSameWindowKeepsTheMarkers() {
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo0", apoio::BancoDeTeste("padrao_exemplo.txt"));
        const std::size_t primeira = Questoes(janela.TextoSaida());
        Importar(janela, "Tipo0", apoio::BancoDeTeste("padrao_exemplo.txt"),
                 true);  // the first result was never saved
        QCOMPARE(Questoes(janela.TextoSaida()), primeira);
        QVERIFY(primeira > 0);
    }

    void CancelledOpenDialogLeavesTheOutput() {
        TFormGeraImportMoodle janela;
        janela.show();
        const std::string antes = janela.TextoSaida();
        Iniciar(janela, "Tipo1", QString());
        QVERIFY(!janela.Importando());
        QCOMPARE(janela.TextoSaida(), antes);
        QVERIFY(Filho<QLabel>(janela, "StatusBar1Painel0")->text().isEmpty());
    }

    // "&Salvar" writes nothing before an import has ended, nor during one: the quiz is not whole yet.
    // "Tipo", "&Localizar" and the pattern pane are out of use while the import runs.
    void ControlsAreOutOfUseWhileAnImportRuns() {
        TFormGeraImportMoodle janela;
        janela.show();
        auto* salvar = Filho<QPushButton>(janela, "BitBtn2");
        QVERIFY(!salvar->isEnabled());
        QTemporaryDir pasta;
        Iniciar(janela, "Tipo2", BancoGrande(pasta, 2000));
        QVERIFY(janela.Importando());
        QVERIFY(!salvar->isEnabled());
        QVERIFY(!Filho<QGroupBox>(janela, "RadioGroupTipo")->isEnabled());
        QVERIFY(!Filho<QPushButton>(janela, "BitBtnLocalizar")->isEnabled());
        QVERIFY(Filho<QPlainTextEdit>(janela, "RichEditTextCarregar")->isReadOnly());
        apoio::Respostas nenhuma({apoio::Escolher(QString())});
        QTest::mouseClick(salvar, Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(nenhuma.Respondidos(), 0);
        Fotografar(janela, QStringLiteral("importacao-durante.png"));

        QTRY_VERIFY_WITH_TIMEOUT(!janela.Importando(), 60000);
        QVERIFY(salvar->isEnabled());
        QVERIFY(Filho<QGroupBox>(janela, "RadioGroupTipo")->isEnabled());
        QVERIFY(Filho<QPushButton>(janela, "BitBtnLocalizar")->isEnabled());
        QVERIFY(!Filho<QPlainTextEdit>(janela, "RichEditTextCarregar")->isReadOnly());
        QCOMPARE(Questoes(janela.TextoSaida()), std::size_t{6000});
        Fotografar(janela, QStringLiteral("importacao-depois.png"));
    }

    // A bank that cannot be read leaves no quiz to save.
    void UnreadableBankLeavesSaveOutOfUse() {
        TFormGeraImportMoodle janela;
        janela.show();
        QTemporaryDir pasta;
        QTest::mouseClick(Filho<QRadioButton>(janela, "Tipo0"), Qt::LeftButton);
        apoio::Respostas respostas(
            {apoio::Escolher(pasta.filePath(QStringLiteral("sumiu.txt"))), apoio::Clicar("OK")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnLocalizar"), Qt::LeftButton);
        QTRY_VERIFY(!janela.Importando());
        QCOMPARE(respostas.Respondidos(), 2);
        QCOMPARE(respostas.Titulos().at(1), QStringLiteral("Quizarno"));
        QVERIFY(!Filho<QPushButton>(janela, "BitBtn2")->isEnabled());
    }

    // A bank that gives no question (here an empty .docx) is an error from the run's own result: a box
    // says so, the label too, the list says why, and there is nothing to save.
    void BankWithNoQuestionIsAnErrorAndNothingToSave() {
        TFormGeraImportMoodle janela;
        janela.show();
        QTest::mouseClick(Filho<QRadioButton>(janela, "Tipo2"), Qt::LeftButton);
        apoio::Respostas respostas({apoio::Escolher(apoio::BancoDeTeste("vazio.docx")), apoio::Clicar("OK")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnLocalizar"), Qt::LeftButton);
        QTRY_VERIFY(!janela.Importando());
        QCOMPARE(respostas.Respondidos(), 2);
        QCOMPARE(respostas.Textos().at(1), QStringLiteral("Nada importado: o banco não tem nenhuma questão"));
        QCOMPARE(Filho<QLabel>(janela, "LabelMsg")->text(),
                 QStringLiteral("Nada importado: o banco não tem nenhuma questão"));
        QCOMPARE(Filho<QGroupBox>(janela, "GroupBoxProblemas")->title(), QStringLiteral("Problemas: 1 erro"));
        QVERIFY(!Filho<QPushButton>(janela, "BitBtn2")->isEnabled());
        QVERIFY(!Filho<QPushButton>(janela, "BitBtnVisualizar")->isEnabled());
        Fotografar(janela, QStringLiteral("banco-sem-questoes.png"));
    }

    // During an import the source pane shows the queue's start, a few times a second, each time at most
    // 64 KB, further into the bank each time.
    void SourcePaneShowsTheQueueShrinking() {
        TFormGeraImportMoodle janela;
        janela.show();
        QTemporaryDir pasta;
        const QString banco = BancoGrande(pasta, 30000);
        QStringList vistas;
        QTimer olhar;
        olhar.setInterval(20);
        QObject::connect(&olhar, &QTimer::timeout, [&] {
            const QString fila = Fila(janela);
            if (janela.Importando() && (vistas.isEmpty() || vistas.constLast() != fila)) {
                vistas << fila;
            }
        });
        olhar.start();
        Importar(janela, "Tipo2", banco);
        olhar.stop();
        QVERIFY2(vistas.size() >= 3, qPrintable(QString::number(vistas.size())));
        // The first view may still be the pattern set and the last the problem report; the queue's views
        // come between, each further on.
        int anterior = 0;
        int filas = 0;
        for (const QString& vista : vistas) {
            const int primeira = PrimeiraQuestao(vista);
            if (primeira == 0 || !vista.contains(QStringLiteral("KORVENA"))) {
                continue;
            }
            QVERIFY(vista.size() <= 64 * 1024);
            ++filas;
            QVERIFY(primeira > anterior);
            anterior = primeira;
        }
        QVERIFY(filas >= 2);
        QVERIFY(anterior > 1);
    }

    // Two windows import at the same time, each on its own: the large bank's run is held at its first
    // question until the small one has ended, so the small one ends while the large one runs on whatever
    // the machine's speed; then each quiz is whole.
    void TwoWindowsImportSideBySide() {
        TFormGeraImportMoodle grande;
        TFormGeraImportMoodle pequena;
        grande.show();
        pequena.show();
        Portao portao;
        auto* importacao = grande.findChild<ImportacaoEmSegundoPlano*>();
        QVERIFY(importacao != nullptr);
        importacao->DefinirEscuta([&portao, importacao](const quizarno::importacao::Andamento& andamento) {
            if (andamento.iteracao == 1) {
                portao.Esperar([importacao] { return importacao->Parado(); });
            }
        });
        QTemporaryDir pasta;
        Iniciar(grande, "Tipo2", BancoGrande(pasta, 300));
        QTRY_VERIFY_WITH_TIMEOUT(portao.Esperando(), 60000);
        pequena.DefinirDisciplina(QStringLiteral("Física"));
        Iniciar(pequena, "Tipo2", apoio::BancoDeTeste("texto_exemplo.txt"));
        QVERIFY(grande.Importando());
        QVERIFY(pequena.Importando());
        QTRY_VERIFY_WITH_TIMEOUT(!pequena.Importando(), 60000);
        QVERIFY(portao.Esperando());
        QVERIFY(grande.Importando());
        QCOMPARE(pequena.TextoSaida(), Bytes(apoio::BancoDeTeste("texto_exemplo.xml")));
        portao.Abrir();
        QTRY_VERIFY_WITH_TIMEOUT(!grande.Importando(), 60000);
        QCOMPARE(Questoes(grande.TextoSaida()), std::size_t{900});
    }

    // "&Fechar" during an import: the window goes at once, the import stops before its next question
    // and still closes the quiz, and the window is deleted (its thread ended) once the import is over.
    void FecharDuringAnImportClosesAtOnce() {
        auto* janela = new TFormGeraImportMoodle;
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
        QPointer<TFormGeraImportMoodle> vigia(janela);
        QTemporaryDir pasta;
        Iniciar(*janela, "Tipo2", BancoGrande(pasta, 6000));
        QTRY_VERIFY(Fila(*janela).contains(QStringLiteral("KORVENA")));
        // Gone when the click returns: the window does not wait for the import.
        QTest::mouseClick(Filho<QPushButton>(*janela, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!vigia.isNull() && !vigia->isVisible());
        QVERIFY(vigia->Parar());
        QTRY_VERIFY_WITH_TIMEOUT(vigia.isNull(), 10000);
    }

    void StoppedImportStillClosesTheQuiz() {
        TFormGeraImportMoodle janela;
        janela.show();
        QTemporaryDir pasta;
        Iniciar(janela, "Tipo2", BancoGrande(pasta, 6000));
        QTRY_VERIFY(Fila(janela).contains(QStringLiteral("KORVENA")));
        janela.close();
        QTRY_VERIFY_WITH_TIMEOUT(!janela.Importando(), 10000);
        const std::string& quiz = janela.TextoSaida();
        QVERIFY(quiz.starts_with("<quiz>\r\n"));
        QVERIFY(quiz.ends_with("</quiz>\r\n"));
        QVERIFY(Questoes(quiz) < 18000);
    }

    // Closing the program during an import: the import window goes with the main window, its import
    // stops, and the window is deleted once the import's thread is over.
    void ClosingTheProgramStopsTheImport() {
        TFormGeraQuizarno principal;
        principal.show();
        QTest::mouseClick(Filho<QPushButton>(principal, "BitBtnAbrirArquivo"), Qt::LeftButton);
        const auto janelas = apoio::Janelas<TFormGeraImportMoodle>();
        QCOMPARE(janelas.size(), std::size_t{1});
        QPointer<TFormGeraImportMoodle> vigia(janelas.front());
        QTemporaryDir pasta;
        Iniciar(*vigia, "Tipo2", BancoGrande(pasta, 6000));
        QVERIFY(vigia->Importando());
        QVERIFY(principal.close());
        QVERIFY(!vigia.isNull() && !vigia->isVisible());
        QVERIFY(vigia->Parar());
        QTRY_VERIFY_WITH_TIMEOUT(vigia.isNull(), 10000);
    }

    // Saving over an existing file asks first: "&Não" shows the dialog again and the file stays; "&Sim"
    // replaces it.
    void SaveAsksBeforeReplacingAFile() {
        apoio::AceitarAvisosDoMoodle avisos;
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo2", apoio::BancoDeTeste("texto_exemplo.txt"));
        QTemporaryDir pasta;
        const QString destino = pasta.filePath(QStringLiteral("quiz.xml"));
        {
            QFile antigo(destino);
            QVERIFY(antigo.open(QIODevice::WriteOnly));
            antigo.write("antigo");
        }
        apoio::Respostas nao({apoio::Escolher(destino), apoio::Clicar("Nao"), apoio::Escolher(QString())});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(nao.Respondidos(), 3);
        QVERIFY(nao.Textos().at(1).contains(QStringLiteral("já existe")));
        QCOMPARE(Bytes(destino), std::string("antigo"));

        apoio::Respostas sim({apoio::Escolher(destino), apoio::Clicar("Sim")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(sim.Respondidos(), 2);
        QCOMPARE(Bytes(destino), quizarno::cp1252::QuizParaSaida(janela.TextoSaida()));
    }

    // The window and the command line save through one plan: for the same choices (leave out or not,
    // split or not, earlier parts in the folder or not) they write the same files, byte for byte.
    void BothFrontsWriteTheSameFilesForTheSameChoices_data() {
        QTest::addColumn<bool>("omitir");
        QTest::addColumn<bool>("dividir");
        QTest::addColumn<int>("antigas");
        QTest::newRow("as it is") << false << false << 0;
        QTest::newRow("left out") << true << false << 0;
        QTest::newRow("split") << false << true << 0;
        QTest::newRow("left out and split") << true << true << 0;
        QTest::newRow("split over earlier parts") << false << true << 6;
        QTest::newRow("left out and split over earlier parts") << true << true << 6;
    }

    void BothFrontsWriteTheSameFilesForTheSameChoices() {
        QFETCH(bool, omitir);
        QFETCH(bool, dividir);
        QFETCH(int, antigas);
        // Four questions of about 1.3 KB: 02 without an answer at 100%, 03 with one alternative only.
        QTemporaryDir pasta;
        const QString banco = pasta.filePath(QStringLiteral("banco.txt"));
        {
            QFile f(banco);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray fim = "Refer\xeancia : x\r\nKORVENA\r\n";
            f.write("01 - Um?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa A\r\n" + fim +
                    "02 - Dois?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa E\r\n" + fim +
                    "03 - Tr\xeas?\r\na) 1\r\nResposta Certa A\r\n" + fim +
                    "04 - Quatro?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa B\r\n" + fim);
        }
        constexpr int kLimite = 1800;  // one question a part
        QDir raiz(pasta.path());
        QVERIFY(raiz.mkdir(QStringLiteral("janela")) && raiz.mkdir(QStringLiteral("cli")));
        for (const QString& lado : {QStringLiteral("janela"), QStringLiteral("cli")}) {
            for (int n = 1; n <= antigas; ++n) {
                QFile antiga(pasta.filePath(lado + QStringLiteral("/quiz-%1.xml").arg(n)));
                QVERIFY(antiga.open(QIODevice::WriteOnly));
                antiga.write("antiga");
            }
        }

        const std::size_t limiteAntes = quizarno::gui::LimiteDeEnvio();
        quizarno::gui::DefinirLimiteDeEnvio(kLimite);
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo2", banco);
        std::vector<apoio::Respostas::Resposta> passos = {
            apoio::Escolher(pasta.filePath(QStringLiteral("janela/quiz.xml"))),
            apoio::Clicar(omitir ? "Omitir" : "Sim"), apoio::Clicar(dividir ? "Dividir" : "Sim")};
        if (dividir && antigas > 0) {
            passos.push_back(apoio::Clicar("Sim"));  // the earlier parts are replaced and removed
        }
        const auto quantos = static_cast<int>(passos.size());
        apoio::Respostas respostas(std::move(passos));
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn2"), Qt::LeftButton);
        quizarno::gui::DefinirLimiteDeEnvio(limiteAntes);
        QCOMPARE(respostas.Respondidos(), quantos);

        QStringList argumentos = {QStringLiteral("importar"), QStringLiteral("--tipo"),
                                  QStringLiteral("texto")};
        if (omitir) {
            argumentos << QStringLiteral("--omitir-sem-resposta");
        }
        if (dividir) {
            argumentos << QStringLiteral("--dividir") << QString::number(kLimite);
        }
        argumentos << QStringLiteral("-o") << pasta.filePath(QStringLiteral("cli/quiz.xml")) << banco;
        QProcess cli;
        cli.start(QStringLiteral(QUIZARNO_CLI), argumentos);
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);

        const QStringList daJanela = QDir(pasta.filePath(QStringLiteral("janela"))).entryList(QDir::Files);
        const QStringList daCli = QDir(pasta.filePath(QStringLiteral("cli"))).entryList(QDir::Files);
        QCOMPARE(daJanela, daCli);
        QCOMPARE(daJanela.size(), dividir ? (omitir ? 2 : 4) : 1 + antigas);
        for (const QString& nome : daJanela) {
            QCOMPARE(Bytes(pasta.filePath(QStringLiteral("janela/") + nome)),
                     Bytes(pasta.filePath(QStringLiteral("cli/") + nome)));
        }
    }

    // Closing the window with a quiz never saved asks first; once it is saved, the window just closes.
    void ClosingWithAnUnsavedQuizAsksFirst() {
        apoio::AceitarAvisosDoMoodle avisos;
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo2", apoio::BancoDeTeste("texto_exemplo.txt"));
        apoio::Respostas nao({apoio::Clicar("Nao")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn1"), Qt::LeftButton);
        QCOMPARE(nao.Respondidos(), 1);
        QCOMPARE(nao.Textos().at(0),
                 QStringLiteral("O resultado da importação não foi salvo. Fechar mesmo assim?"));
        QVERIFY(janela.isVisible());

        QTemporaryDir pasta;
        apoio::Respostas salvar({apoio::Escolher(pasta.filePath(QStringLiteral("quiz.xml")))});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(salvar.Respondidos(), 1);
        QVERIFY(janela.close());
        QVERIFY(!janela.isVisible());

        TFormGeraImportMoodle outra;
        outra.show();
        Importar(outra, "Tipo2", apoio::BancoDeTeste("texto_exemplo.txt"));
        apoio::Respostas sim({apoio::Clicar("Sim")});
        QVERIFY(outra.close());
        QCOMPARE(sim.Respondidos(), 1);
    }
};

QTEST_MAIN(ImportTest)
#include "import_test.moc"
