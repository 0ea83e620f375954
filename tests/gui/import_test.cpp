// The import window driven through its controls: one bank per layout through the open dialog, the
// stop flag set by "&Fechar" while an import runs, and "&Salvar" writing the quiz as UTF-8.
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "apoio.h"
#include "comum/texto_qt.h"
#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "import/form_gera_import_moodle.h"

using apoio::Filho;
using quizarno::gui::TFormGeraImportMoodle;

namespace {

QString Dados(const char* nome) {
    return QStringLiteral(QUIZARNO_TEST_DATA "/importar/") + QString::fromLatin1(nome);
}

std::string Bytes(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray b = arquivo.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

std::size_t Questoes(const std::string& quiz) {
    std::size_t n = 0;
    for (std::size_t p = quiz.find("<question "); p != std::string::npos;
         p = quiz.find("<question ", p + 1)) {
        ++n;
    }
    return n;
}

// Chooses the layout and runs "&Localizar" on `banco`.
void Importar(TFormGeraImportMoodle& janela, const char* layout, const QString& banco) {
    QTest::mouseClick(Filho<QRadioButton>(janela, layout), Qt::LeftButton);
    apoio::Respostas respostas({apoio::Escolher(banco)});
    QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnLocalizar"), Qt::LeftButton);
    QCOMPARE(respostas.Respondidos(), 1);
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
        QVERIFY(!Filho<QPlainTextEdit>(janela, "RichEditSalvar")->isEnabled());
        QCOMPARE(Filho<QLabel>(janela, "StatusBar1Painel0")->width(), 678);
        QCOMPARE(Filho<QLabel>(janela, "StatusBar1Painel1")->width(), 50);
        QTest::mouseClick(Filho<QRadioButton>(janela, "Tipo2"), Qt::LeftButton);
        QVERIFY(localizar->isEnabled());
    }

    void EachLayoutImportsItsBank_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("conclusao");
        QTest::newRow("Padrão") << "Tipo0"
                                << "padrao_exemplo" << QStringLiteral("Importação concluída!!!");
        QTest::newRow("HTML Question")
            << "Tipo1"
            << "html_exemplo" << QStringLiteral("Importação concluída!!! 2 Questão(ões)");
        QTest::newRow("Texto Question")
            << "Tipo2"
            << "texto_exemplo" << QStringLiteral("Importação concluída!!! 3 Questão(ões)");
    }

    void EachLayoutImportsItsBank() {
        QFETCH(QString, layout);
        QFETCH(QString, banco);
        QFETCH(QString, conclusao);
        TFormGeraImportMoodle janela;
        janela.show();
        janela.DefinirDisciplina(QStringLiteral("Física"));
        Importar(janela, layout.toLatin1().constData(), Dados(qPrintable(banco + QStringLiteral(".txt"))));

        const std::string esperado = Bytes(Dados(qPrintable(banco + QStringLiteral(".xml"))));
        QVERIFY(!esperado.empty());
        QCOMPARE(janela.TextoSaida(), esperado);
        QCOMPARE(quizarno::gui::TextoDaCaixa(*Filho<QPlainTextEdit>(janela, "RichEditSalvar")), esperado);
        QCOMPARE(Filho<QLabel>(janela, "LabelMsg")->text(), conclusao);
        QVERIFY(Filho<QPlainTextEdit>(janela, "RichEditSalvar")->isEnabled());
        QVERIFY(Filho<QLineEdit>(janela, "LabeledEditDisciplina")->text().isEmpty());
        QCOMPARE(Filho<QProgressBar>(janela, "ProgressBar1")->value(), 100);
        QVERIFY(Filho<QPushButton>(janela, "BitBtnLocalizar")->isEnabled());
        QVERIFY(Filho<QLabel>(janela, "StatusBar1Painel0")->text().isEmpty());
        auto* relatorio = Filho<QPlainTextEdit>(janela, "RichEditTextCarregar");
        QVERIFY(relatorio->toPlainText().startsWith(
            QStringLiteral("Verificar eventuais problemas nas questões: ")));
        QCOMPARE(relatorio->palette().color(QPalette::Text), QColor(Qt::red));

        // "&Salvar": the quiz as UTF-8 with CR LF, ".xml" added to a name typed without it.
        QTemporaryDir pasta;
        const QString destino = pasta.filePath(QStringLiteral("quiz"));
        apoio::Respostas respostas({apoio::Escolher(destino)});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(respostas.Respondidos(), 1);
        QCOMPARE(Bytes(destino + QStringLiteral(".xml")), quizarno::cp1252::QuizParaSaida(esperado));
        apoio::Guardar(destino + QStringLiteral(".xml"), banco + QStringLiteral(".xml"));
    }

    void PicturesReachTheQuizAndOneLeftOutIsNamedInTheReport() {
        TFormGeraImportMoodle janela;
        janela.show();
        Filho<QLineEdit>(janela, "LabeledEditDisciplina")->setText(QStringLiteral("Teste"));
        Importar(janela, "Tipo0", QStringLiteral(QUIZARNO_TEST_DATA "/imagens/padrao.txt"));
        const QString golden = QStringLiteral(QUIZARNO_TEST_DATA "/imagens/padrao.xml");
        QCOMPARE(quizarno::cp1252::QuizParaSaida(janela.TextoSaida()), Bytes(golden));
        const QString relatorio = Filho<QPlainTextEdit>(janela, "RichEditTextCarregar")->toPlainText();
        QVERIFY2(relatorio.endsWith(
                     QStringLiteral("linha 9, questão 2: A imagem \"nao-ha.png\" não foi encontrada e "
                                    "não vai para o questionário; insira-a de novo.")),
                 qPrintable(relatorio));
    }

    void EditedOutputPaneIsWhatGetsSaved() {
        TFormGeraImportMoodle janela;
        janela.show();
        janela.DefinirDisciplina(QStringLiteral("Física"));
        Importar(janela, "Tipo1", Dados("html_exemplo.txt"));
        auto* saida = Filho<QPlainTextEdit>(janela, "RichEditSalvar");
        QTextCursor cursor(saida->document());
        cursor.insertText(QStringLiteral("<!-- revisado -->\n"));
        QCOMPARE(janela.TextoSaida(), "<!-- revisado -->\r\n" + Bytes(Dados("html_exemplo.xml")));
    }

    void SecondImportInTheSameWindowKeepsTheMarkers() {
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo0", Dados("padrao_exemplo.txt"));
        const std::size_t primeira = Questoes(janela.TextoSaida());
        Importar(janela, "Tipo0", Dados("padrao_exemplo.txt"));
        QCOMPARE(Questoes(janela.TextoSaida()), primeira);
        QVERIFY(primeira > 0);
    }

    void CancelledOpenDialogLeavesTheOutput() {
        TFormGeraImportMoodle janela;
        janela.show();
        const std::string antes = janela.TextoSaida();
        Importar(janela, "Tipo1", QString());
        QCOMPARE(janela.TextoSaida(), antes);
        QVERIFY(Filho<QLabel>(janela, "StatusBar1Painel0")->text().isEmpty());
    }

    // A large bank, given by the caller (QUIZARNO_GUI_BANCO_GRANDE, "Texto Question" layout): the window
    // stays responsive and the pane ends equal to the buffer. Prints the time taken.
    void LargeBankEndsWithThePaneEqualToTheBuffer() {
        const QString banco = qEnvironmentVariable("QUIZARNO_GUI_BANCO_GRANDE");
        if (banco.isEmpty()) {
            QSKIP("QUIZARNO_GUI_BANCO_GRANDE not set");
        }
        TFormGeraImportMoodle janela;
        janela.show();
        int repinturas = 0;
        QTimer relogio;
        relogio.setInterval(50);
        QObject::connect(&relogio, &QTimer::timeout, [&] { ++repinturas; });
        relogio.start();
        QElapsedTimer tempo;
        tempo.start();
        Importar(janela, "Tipo2", banco);
        const qint64 ms = tempo.elapsed();
        const std::string quiz = janela.TextoSaida();
        qInfo("%zu questions in %lld ms; %d ticks of a 50 ms timer", Questoes(quiz), ms, repinturas);
        QVERIFY(quiz.ends_with("</quiz>\r\n"));
        QCOMPARE(Questoes(quiz), std::size_t{100000});
        QVERIFY(repinturas >= ms / 50 / 4);  // the event loop kept running during the import
    }

    void FecharStopsARunningImportBeforeItsNextQuestion() {
        auto* janela = new TFormGeraImportMoodle;
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
        QPointer<TFormGeraImportMoodle> vigia(janela);
        bool recusado = false;
        // Runs on the import's first hand-over to the user interface.
        QTimer fechar;
        fechar.setInterval(0);
        QObject::connect(&fechar, &QTimer::timeout, [&] {
            if (vigia && vigia->Importando() && vigia->isVisible()) {
                recusado = !Filho<QPushButton>(*vigia, "BitBtnLocalizar")->isEnabled();
                QTest::mouseClick(Filho<QPushButton>(*vigia, "BitBtn1"), Qt::LeftButton);
            }
        });
        fechar.start();
        Importar(*janela, "Tipo2", Dados("texto_exemplo.txt"));
        fechar.stop();
        QVERIFY(recusado);  // a second "&Localizar" is not possible while the import runs
        QVERIFY(!vigia.isNull());
        QVERIFY(janela->Parar());
        QVERIFY(!janela->isVisible());
        const std::string quiz = janela->TextoSaida();
        QVERIFY(quiz.starts_with("<quiz>\r\n"));
        QVERIFY(quiz.ends_with("</quiz>\r\n"));
        QVERIFY(Questoes(quiz) < Questoes(Bytes(Dados("texto_exemplo.xml"))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vigia.isNull());
    }
};

QTEST_MAIN(ImportTest)
#include "import_test.moc"
