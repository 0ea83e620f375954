// The windows on a 1366 × 768 laptop screen, and on a 1920 × 1080 one at 150% (1280 × 720 for the
// windows; the test runs once on each): each fits, frame included, with every control inside it, and a
// long subject neither widens the main window nor pushes its buttons off the screen.
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolTip>

#include "apoio.h"
#include "app/form_gera_quizarno.h"
#include "comum/gravacao_quiz.h"
#include "comum/rotulo_elidido.h"
#include "import/form_gera_import_moodle.h"
#include "windows/form_fonte.h"
#include "windows/form_image.h"
#include "windows/form_saida.h"
#include "windows/form_tabela.h"

using apoio::Filho;
using namespace quizarno::gui;

namespace {

QRect Area() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window on the screen, frame included, and each of its visible buttons and labels inside it.
void ConfereDentro(QWidget& janela) {
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QApplication::processEvents();
    QVERIFY2(Area().contains(janela.frameGeometry()), qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                                                     .arg(janela.objectName())
                                                                     .arg(janela.frameGeometry().x())
                                                                     .arg(janela.frameGeometry().y())
                                                                     .arg(janela.frameGeometry().width())
                                                                     .arg(janela.frameGeometry().height())));
    const QRect cliente = janela.rect();
    for (QWidget* controle : janela.findChildren<QWidget*>()) {
        if (!controle->isVisible() || controle->isWindow() ||
            (qobject_cast<QAbstractButton*>(controle) == nullptr &&
             qobject_cast<QLabel*>(controle) == nullptr)) {
            continue;
        }
        const QRect r(controle->mapTo(&janela, QPoint(0, 0)), controle->size());
        QVERIFY2(cliente.contains(r), qPrintable(controle->objectName()));
    }
}

// A "Texto Question" bank of `semResposta` questions whose key names no alternative, `boas` good ones
// between them, and a last one with a single alternative; each question takes 8 lines, question k
// starting at line 8 (k - 1) + 1.
QString BancoComProblemas(const QTemporaryDir& pasta, int semResposta, int boas) {
    const QString caminho = pasta.filePath(QStringLiteral("prova.txt"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) {
        return {};
    }
    const QByteArray fim = "Refer\xeancia : x\r\nKORVENA\r\n";
    int numero = 0;
    auto questao = [&](const char* chave) {
        f.write(QByteArray::number(++numero) + " - Qual?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa " +
                chave + "\r\n" + fim);
    };
    for (int i = 0; i < semResposta; ++i) {
        questao("E");
        if (i < boas) {
            questao("A");
        }
    }
    f.write(QByteArray::number(++numero) + " - Qual?\r\na) 1\r\nResposta Certa A\r\n" + fim + "\r\n\r\n\r\n");
    return caminho;
}

}  // namespace

class TelaTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        apoio::Iniciar();
        const QSize tela = QGuiApplication::primaryScreen()->geometry().size();
        QVERIFY2(tela == QSize(1366, 768) || tela == QSize(1280, 720),
                 qPrintable(QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height())));
    }
    void cleanup() { apoio::FecharJanelas(); }

    void MainWindowFitsTheScreen() {
        TFormGeraQuizarno janela;
        ConfereDentro(janela);
        QVERIFY(janela.width() < 1374);
        QCOMPARE(janela.height(), 644);  // the height fits as it is
        // The version line is whole ("Versão: 1.0.0.25", not "ersão: …") and inside the cream border.
        auto* versao = Filho<QLabel>(janela, "StatusBar1Texto");
        QVERIFY(versao->width() >= versao->fontMetrics().horizontalAdvance(versao->text()));
        QVERIFY(versao->mapTo(&janela, QPoint(0, 0)).x() >= 5);
    }

    void EveryOtherWindowFitsTheScreen() {
        TFormSaida saida;
        ConfereDentro(saida);
        TFormTabela tabela;
        ConfereDentro(tabela);
        // The help picture, scaled down where the screen is too small for it: all of it shows.
        TFormImage ajuda;
        ConfereDentro(ajuda);
        const QSize figura = Filho<QLabel>(ajuda, "Image1")->pixmap().deviceIndependentSize().toSize();
        QVERIFY(figura.width() >= ajuda.width() && figura.width() <= ajuda.width() + 10);
        TFormGeraImportMoodle importacao;
        ConfereDentro(importacao);
        // Maximised, it is as wide as its controls need at the least; a desktop does not shrink it below.
        QVERIFY2(
            importacao.minimumSizeHint().width() + importacao.frameGeometry().width() - importacao.width() <=
                Area().width(),
            qPrintable(QString::number(importacao.minimumSizeHint().width())));
        TFormFonte fonte;
        ConfereDentro(fonte);
    }

    // The question asked before saving the quiz of a bank Moodle would refuse in part: on the screen,
    // frame included, with "Sim", "Não" and "Deixar de fora" inside it; a summary built from the counts
    // on top, then each question by its number and bank line, with no XML in sight; the import's count
    // of problems is the one its "Problemas" list gives.
    void CheckBeforeSavingFitsAndSpeaksPlainly() {
        QTemporaryDir pasta;
        TFormGeraImportMoodle janela;
        ConfereDentro(janela);
        QTest::mouseClick(Filho<QRadioButton>(janela, "Tipo2"), Qt::LeftButton);
        apoio::Respostas abrir({apoio::Escolher(BancoComProblemas(pasta, 420, 30))});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnLocalizar"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!janela.Importando(), 60000);
        const QString lista = Filho<QGroupBox>(janela, "GroupBoxProblemas")->title();
        QVERIFY2(lista.startsWith(QStringLiteral("Problemas: ")), qPrintable(lista));

        QString texto;
        QStringList detalhes;
        const QString destino = pasta.filePath(QStringLiteral("prova.xml"));
        apoio::Respostas salvar(
            {apoio::Escolher(destino), [&](QWidget& caixa) {
                 QVERIFY(QTest::qWaitForWindowExposed(&caixa));
                 ConfereDentro(caixa);
                 for (const char* nome : {"Sim", "Nao", "Omitir"}) {
                     auto* botao = Filho<QPushButton>(caixa, nome);
                     QVERIFY2(botao->isVisible(), nome);
                     QVERIFY(Area().contains(QRect(botao->mapToGlobal(QPoint(0, 0)), botao->size())));
                 }
                 auto* itens = Filho<QListWidget>(caixa, "ListaDetalhes");
                 QVERIFY(itens->isVisible());
                 for (int i = 0; i < itens->count(); ++i) {
                     detalhes << itens->item(i)->text();
                 }
                 texto = apoio::TextoDaCaixa(caixa);
                 const QString pasta = qEnvironmentVariable("QUIZARNO_GUI_GUARDAR");
                 if (!pasta.isEmpty()) {
                     caixa.grab().save(pasta + QStringLiteral("/verificacao.png"));
                 }
                 apoio::Clicar("Nao")(caixa);
             }});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(salvar.Respondidos(), 2);
        QVERIFY(!QFile::exists(destino));
        QVERIFY2(texto.startsWith(QStringLiteral(
                     "O Moodle recusaria 421 questões: 420 sem alternativa correta, 1 com menos de 2 "
                     "alternativas.\nComo está, o Moodle importaria só 450 das 451 questões.\n")),
                 qPrintable(texto.left(300)));
        QVERIFY2(texto.contains(QStringLiteral("\nNa lista \"Problemas\" da importação: %1.\n")
                                    .arg(lista.mid(QStringLiteral("Problemas: ").size()))),
                 qPrintable(texto.left(400)));
        QCOMPARE(detalhes.size(), 421);
        QCOMPARE(detalhes.at(0), QStringLiteral("Questão 1 (linha 1 do banco): sem alternativa correta — "
                                                "confira o gabarito"));
        QCOMPARE(detalhes.at(1), QStringLiteral("Questão 3 (linha 17 do banco): sem alternativa correta — "
                                                "confira o gabarito"));
        QCOMPARE(detalhes.constLast(), QStringLiteral("Questão 451 (linha 3601 do banco): com menos de 2 "
                                                      "alternativas — acrescente as alternativas"));
        // A teacher's words: no XML element, attribute or line of the quiz.
        for (const QString& xml : {QStringLiteral("fraction"), QStringLiteral("<answer>"),
                                   QStringLiteral("<"), QStringLiteral("versões até a 4")}) {
            QVERIFY2(!texto.contains(xml), qPrintable(xml));
        }
        static const QRegularExpression linha(QStringLiteral("linha \\d++(?! do banco)"));
        QVERIFY2(!texto.contains(linha), qPrintable(linha.match(texto).captured()));
        apoio::Respostas fechar({apoio::Clicar("Sim")});
        janela.close();
    }

    // A 110-character subject in the result line: the line is cut with "…" and shows whole as its
    // tooltip; the window keeps its width and its buttons stay on the screen.
    void LongSubjectIsCutInsteadOfWideningTheWindow() {
        TFormGeraQuizarno janela;
        ConfereDentro(janela);
        const int largura = janela.frameGeometry().width();
        const QString disciplina = QStringLiteral(
            "Direito Constitucional, Administrativo e Tributário aplicado às carreiras "
            "fiscais e de controle — turma B 2024");
        QCOMPARE(disciplina.size(), 110);
        Filho<QLineEdit>(janela, "LabeledEditDisciplina")->setText(disciplina);
        Filho<QTextEdit>(janela, "RichEditTexto")->setPlainText(QStringLiteral("Qual?"));
        Filho<QTextEdit>(janela, "RichEditA")
            ->setPlainText(QStringLiteral("A) um B) dois C) três D) quatro"));
        QTest::mouseClick(Filho<QRadioButton>(janela, "GabaritoA"), Qt::LeftButton);
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        QApplication::processEvents();

        auto* msg = Filho<RotuloElidido>(janela, "LabelMsg");
        QCOMPARE(msg->text(), QStringLiteral("Adicionado 1 Questão/Questões de ") + disciplina);
        QVERIFY(msg->Elidido());
        QCOMPARE(janela.frameGeometry().width(), largura);
        ConfereDentro(janela);
        for (const char* nome : {"SalvarBitBtn", "BitBtn1"}) {
            auto* botao = Filho<QPushButton>(janela, nome);
            QVERIFY(Area().contains(QRect(botao->mapToGlobal(QPoint(0, 0)), botao->size())));
        }
        QHelpEvent dica(QEvent::ToolTip, QPoint(5, 5), msg->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(msg, &dica);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), msg->text());
        QToolTip::hideText();
    }
};

QTEST_MAIN(TelaTest)
#include "tela_test.moc"
