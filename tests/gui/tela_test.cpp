// The windows on a 1366 × 768 laptop screen, and on a 1920 × 1080 one at 150% (1280 × 720 for the
// windows; the test runs once on each): each fits, frame included, with every control inside it, and a
// long subject neither widens the main window nor pushes its buttons off the screen.
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolTip>

#include "apoio.h"
#include "app/form_gera_quizarno.h"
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
        TFormFonte fonte;
        ConfereDentro(fonte);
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
