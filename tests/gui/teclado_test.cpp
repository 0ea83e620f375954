// The keyboard in the windows: Tab moves through the main window in the order its boxes are filled,
// Ctrl+Tab types a tab, Tab leaves the import window's pattern pane without spoiling the pattern set,
// Ctrl+B, Ctrl+I and Ctrl+U mark the feedback, and a whole question can be added without the mouse.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "apoio.h"
#include "app/form_gera_quizarno.h"
#include "import/form_gera_import_moodle.h"

using apoio::Filho;
using quizarno::gui::TFormGeraImportMoodle;
using quizarno::gui::TFormGeraQuizarno;

namespace {

// The object names of the widgets the focus visits from `inicio` on, `passos` presses of `tecla`.
QStringList Percurso(QWidget* inicio, int passos, Qt::Key tecla = Qt::Key_Tab) {
    inicio->setFocus();
    QStringList nomes;
    for (int i = 0; i < passos; ++i) {
        QTest::keyClick(QApplication::focusWidget(), tecla);
        nomes << (QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                         : QStringLiteral("(nenhum)"));
    }
    return nomes;
}

void Ativar(QWidget& janela) {
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
}

}  // namespace

class TecladoTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { apoio::Iniciar(); }
    void cleanup() { apoio::FecharJanelas(); }

    void TabFollowsTheOrderTheBoxesAreFilledIn() {
        TFormGeraQuizarno janela;
        Ativar(janela);
        // With every button enabled: a question is ready to be added and one was added before.
        Filho<QLineEdit>(janela, "LabeledEditDisciplina")->setText(QStringLiteral("Física"));
        Filho<QTextEdit>(janela, "RichEditTexto")->setPlainText(QStringLiteral("Qual?"));
        Filho<QTextEdit>(janela, "RichEditA")
            ->setPlainText(QStringLiteral("A) um B) dois C) três D) quatro"));
        QTest::mouseClick(Filho<QRadioButton>(janela, "GabaritoA"), Qt::LeftButton);
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        Filho<QTextEdit>(janela, "RichEditTexto")->setPlainText(QStringLiteral("Qual?"));
        Filho<QTextEdit>(janela, "RichEditA")
            ->setPlainText(QStringLiteral("A) um B) dois C) três D) quatro"));
        QTest::mouseClick(Filho<QRadioButton>(janela, "GabaritoB"), Qt::LeftButton);
        QVERIFY(Filho<QPushButton>(janela, "BitBtnAdicionar")->isEnabled());
        QVERIFY(Filho<QPushButton>(janela, "SalvarBitBtn")->isEnabled());

        const QStringList ordem{"LabeledEditDisciplina",
                                "RichEditTexto",
                                "GabaritoB",
                                "RichEditA",
                                "RichEditFeedBack",
                                "BitBtnAbrirArquivo",
                                "BitBtnAdicionar",
                                "SalvarBitBtn",
                                "BitBtn1",
                                "BitBtnTabela",
                                "BotaoImagemTexto",
                                "BotaoImagemFeedback",
                                "LabeledEditCodigo"};
        QCOMPARE(Percurso(Filho<QWidget>(janela, "LabeledEditCodigo"), 13), ordem);
        // Shift+Tab walks the same way back.
        QStringList volta = ordem;
        std::reverse(volta.begin(), volta.end());
        volta.removeFirst();
        volta << "LabeledEditCodigo";
        QCOMPARE(Percurso(Filho<QWidget>(janela, "LabeledEditCodigo"), 13, Qt::Key_Backtab), volta);
        // Tab typed nothing into the boxes it went through.
        QCOMPARE(Filho<QTextEdit>(janela, "RichEditTexto")->toPlainText(), QStringLiteral("Qual?"));
        QVERIFY(Filho<QTextEdit>(janela, "RichEditFeedBack")->toPlainText().isEmpty());
    }

    void CtrlTabTypesATabCharacter() {
        TFormGeraQuizarno janela;
        Ativar(janela);
        for (const char* nome : {"RichEditTexto", "RichEditA", "RichEditFeedBack"}) {
            auto* caixa = Filho<QTextEdit>(janela, nome);
            caixa->setFocus();
            QTest::keyClicks(caixa, QStringLiteral("a"));
            QTest::keyClick(caixa, Qt::Key_Tab, Qt::ControlModifier);
            QTest::keyClicks(caixa, QStringLiteral("b"));
            QCOMPARE(caixa->toPlainText(), QStringLiteral("a\tb"));
            QCOMPARE(QApplication::focusWidget(), caixa);
        }
    }

    // A Tab in the pattern pane moves on; the pane keeps the pattern set and the next "Padrão" import
    // finds its questions as with the pane untouched.
    void TabLeavesThePatternPaneUntouched() {
        TFormGeraImportMoodle janela;
        Ativar(janela);
        auto* padrao = Filho<QPlainTextEdit>(janela, "RichEditTextCarregar");
        const QString antes = padrao->toPlainText();
        QTextCursor cursor = padrao->textCursor();
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::EndOfLine);
        padrao->setTextCursor(cursor);
        padrao->setFocus();
        QTest::keyClick(padrao, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != padrao);
        QCOMPARE(padrao->toPlainText(), antes);

        janela.DefinirDisciplina(QStringLiteral("Física"));
        QTest::mouseClick(Filho<QRadioButton>(janela, "Tipo0"), Qt::LeftButton);
        apoio::Respostas respostas(
            {apoio::Escolher(QStringLiteral(QUIZARNO_TEST_DATA "/importar/padrao_exemplo.txt"))});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnLocalizar"), Qt::LeftButton);
        QTRY_VERIFY(!janela.Importando());
        QFile esperado(QStringLiteral(QUIZARNO_TEST_DATA "/importar/padrao_exemplo.xml"));
        QVERIFY(esperado.open(QIODevice::ReadOnly));
        const QByteArray xml = esperado.readAll();
        QCOMPARE(janela.TextoSaida(), std::string(xml.constData(), static_cast<std::size_t>(xml.size())));
    }

    void CtrlBIUMarkTheFeedbackLikeTheirLabels() {
        TFormGeraQuizarno janela;
        Ativar(janela);
        auto* feedback = Filho<QTextEdit>(janela, "RichEditFeedBack");
        feedback->setPlainText(QStringLiteral("a casa é azul"));
        QTextCursor cursor(feedback->document());
        cursor.setPosition(2);
        cursor.setPosition(6, QTextCursor::KeepAnchor);
        feedback->setTextCursor(cursor);
        feedback->setFocus();
        QTest::keyClick(feedback, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(feedback->toPlainText(), QStringLiteral("a <b>casa</b> é azul"));
        QTest::keyClick(feedback, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(feedback->toPlainText(), QStringLiteral("a <b><i>casa</i></b> é azul"));
        QTest::keyClick(feedback, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(feedback->toPlainText(), QStringLiteral("a <b><i><u>casa</u></i></b> é azul"));
        QTest::keyClick(feedback, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(feedback->toPlainText(), QStringLiteral("a <b><i>casa</i></b> é azul"));
        QCOMPARE(feedback->textCursor().selectedText(), QStringLiteral("casa"));
        // Only the feedback box has them: Ctrl+B in the question box types nothing and marks nothing.
        auto* texto = Filho<QTextEdit>(janela, "RichEditTexto");
        texto->setPlainText(QStringLiteral("casa"));
        texto->selectAll();
        QTest::keyClick(texto, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(texto->toPlainText(), QStringLiteral("casa"));
    }

    // Once the answer key has the focus, each arrow chooses a letter (not only moves the focus), and the
    // enabling rule follows; the arrows stop at A and E.
    void ArrowsChooseTheAnswerKeyLetter() {
        TFormGeraQuizarno janela;
        Ativar(janela);
        Filho<QTextEdit>(janela, "RichEditTexto")->setPlainText(QStringLiteral("Qual?"));
        Filho<QTextEdit>(janela, "RichEditA")
            ->setPlainText(QStringLiteral("A) um B) dois C) tres D) quatro"));
        auto* a = Filho<QRadioButton>(janela, "GabaritoA");
        a->setFocus(Qt::TabFocusReason);
        QVERIFY(!a->isChecked());
        const struct {
            Qt::Key tecla;
            const char* letra;
        } passos[] = {{Qt::Key_Down, "GabaritoB"},  {Qt::Key_Down, "GabaritoC"}, {Qt::Key_Up, "GabaritoB"},
                      {Qt::Key_Right, "GabaritoC"}, {Qt::Key_Left, "GabaritoB"}, {Qt::Key_Up, "GabaritoA"},
                      {Qt::Key_Up, "GabaritoA"}};
        for (const auto& p : passos) {
            QTest::keyClick(QApplication::focusWidget(), p.tecla);
            QVERIFY2(Filho<QRadioButton>(janela, p.letra)->isChecked(), p.letra);
            QCOMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(Filho<QRadioButton>(janela, p.letra)));
        }
        QVERIFY(Filho<QPushButton>(janela, "BitBtnAdicionar")->isEnabled());
        Filho<QRadioButton>(janela, "GabaritoE")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(Filho<QRadioButton>(janela, "GabaritoE")->isChecked());
    }

    // Number, Tab, subject, Tab, question, Tab, Down to choose B, Tab, alternatives, Tab, feedback, Alt+A.
    void AWholeQuestionWithTheKeyboardAlone() {
        TFormGeraQuizarno janela;
        Ativar(janela);
        auto* numero = Filho<QLineEdit>(janela, "LabeledEditCodigo");
        numero->setFocus();
        auto digitar = [](const QString& texto) { QTest::keyClicks(QApplication::focusWidget(), texto); };
        auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
        digitar(QStringLiteral("3"));
        tab();
        digitar(QStringLiteral("Fisica"));
        tab();
        digitar(QStringLiteral("Qual a unidade de forca"));
        tab();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // from A to B
        QVERIFY(Filho<QRadioButton>(janela, "GabaritoB")->isChecked());
        tab();
        for (const char* linha : {"A) joule", "B) newton", "C) watt", "D) pascal"}) {
            digitar(QString::fromUtf8(linha));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        tab();
        digitar(QStringLiteral("O newton."));
        QVERIFY(Filho<QPushButton>(janela, "BitBtnAdicionar")->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(janela.Estado().QtdAdicionadas, 1);  // a button's shortcut clicks it in a short while
        QVERIFY(
            janela.TextoSaida().find("<answer fraction=\"100\" format=\"html\"><text><![CDATA[<p>newton") !=
            std::string::npos);
        QCOMPARE(numero->text(), QStringLiteral("4"));
        QCOMPARE(QApplication::focusWidget(), Filho<QTextEdit>(janela, "RichEditTexto"));
    }
};

QTEST_MAIN(TecladoTest)
#include "teclado_test.moc"
