// The main window's controls and rules, the output window, the help picture and the table builder,
// driven through their controls.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <memory>

#include "apoio.h"
#include "apoio_previa.h"
#include "app/form_gera_quizarno.h"
#include "comum/estilo.h"
#include "comum/gravacao_quiz.h"
#include "import/form_gera_import_moodle.h"
#include "quiz/verificacao.h"
#include "windows/form_image.h"
#include "windows/form_previa.h"
#include "windows/form_saida.h"
#include "windows/form_tabela.h"

using apoio::Filho;
using quizarno::gui::TFormGeraImportMoodle;
using quizarno::gui::TFormGeraQuizarno;
using quizarno::gui::TFormImage;
using quizarno::gui::TFormPrevia;
using quizarno::gui::TFormSaida;
using quizarno::gui::TFormTabela;

namespace {

// A file that can't be opened reads as an empty array, just like an empty file, so the failure
// shows up in the comparison or count the caller makes. The file is opened without text mode, so
// the bytes come back as they are on disk, line ends included.
QByteArray Ler(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// Fills the main window with a question of four alternatives and adds it.
void AdicionarUma(TFormGeraQuizarno& janela) {
    // The subject has to be there before the add: with an empty one the window shows a message box
    // and adds nothing, and that box would wait for an answer.
    Filho<QLineEdit>(janela, "LabeledEditDisciplina")->setText(QStringLiteral("Física"));
    Filho<QTextEdit>(janela, "RichEditTexto")->setPlainText(QStringLiteral("Qual?"));
    Filho<QTextEdit>(janela, "RichEditA")->setPlainText(QStringLiteral("A) um B) dois C) três D) quatro"));
    // The key comes after the two texts and before the add, because "BitBtnAdicionar" is enabled
    // only once question, alternatives and key are all present, and a click on a disabled button
    // does nothing. Each call adds one more question, so two calls leave two unsaved.
    QTest::mouseClick(Filho<QRadioButton>(janela, "GabaritoA"), Qt::LeftButton);
    QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
}

// A quiz of one question per line, "Questão N" with N from `primeira`, each with or without a correct
// answer.
std::string Quiz(std::initializer_list<bool> certas, int primeira = 1) {
    // The opening tag has a line of its own and each question takes one line, so with the default
    // start question N stands on line N + 1 of the text.
    std::string quiz = "<quiz>\r\n";
    int n = primeira;
    for (const bool certa : certas) {
        // The first answer is fixed at 0 and only the second depends on `certa`, so a false leaves
        // the question with no answer at 100. The byte \xE3 is "ã" in Windows-1252; the escape
        // ends there because the "o" after it is not a hexadecimal digit.
        quiz +=
            "<question type='multichoice'><name><text>Quest\xE3o " + std::to_string(n++) +
            "</text></name><questiontext format='html'><text><![CDATA[<p>Qual?</p>]]></text></questiontext>"
            "<answer fraction=\"0\"><text>um</text></answer><answer fraction=\"" +
            (certa ? "100" : "0") + "\"><text>dois</text></answer></question>\r\n";
    }
    return quiz + "</quiz>\r\n";
}

// A quiz of one question in the output window's text (Windows-1252): `certa` says whether its second
// answer is at 100, without which Moodle imports it with no correct answer.
std::string UmaQuestao(bool certa) {
    // The number 7 differs from the question's position, which is 1, so a test can tell whether a
    // message or page shows the name or the position, as in "1. Questão 7".
    return Quiz({certa}, 7);
}

// A quiz of one question Moodle refuses the whole file for: its second answer at 33, a grade Moodle's list
// lacks.
std::string UmaQuestaoRecusada() {
    std::string quiz = UmaQuestao(true);
    // The text fraction="100" is 14 characters long: 8 for the word, 1 for the equals sign, 2
    // quotes and 3 digits. It has to come from a question with a correct answer; otherwise find()
    // returns npos and replace() throws.
    return quiz.replace(quiz.find("fraction=\"100\""), 14, "fraction=\"33\"");
}

// The number of questions in a saved file.
qsizetype Questoes(const QByteArray& arquivo) {
    // The space after the word matters: it leaves out "<questiontext", which each question also
    // contains, and the closing tags start with "</", so each question counts once.
    return arquivo.count("<question ");
}

// The output window opened by the main window's "&Salvar".
TFormSaida& AbrirSaida(TFormGeraQuizarno& janela) {
    // The button starts out disabled, so at least one question must have been added before;
    // otherwise the click opens nothing and back() may be called on an empty list. The window just
    // opened is taken from the end of the list.
    QTest::mouseClick(Filho<QPushButton>(janela, "SalvarBitBtn"), Qt::LeftButton);
    return *apoio::Janelas<TFormSaida>().back();
}

}  // namespace

// Each private slot is a test of its own that builds its windows afresh. Main windows live on the
// stack and go when the slot returns; output windows made with new delete themselves when closed.
// What carries over from one test to the next is what the program itself keeps, such as the upload
// limit, and the clipboard.
class JanelasTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { apoio::Iniciar(); }
    // Qt Test calls this after each test, a failed one too. A failed QCOMPARE returns from the
    // slot at once, so windows made with new may still be open then, and would otherwise be found
    // by the next test when it lists windows by type.
    void cleanup() { apoio::FecharJanelas(); }

    void AtStartButtonsAreDisabledAndStatusShowsVersion() {
        TFormGeraQuizarno janela;
        janela.show();
        QCOMPARE(janela.windowTitle(), QStringLiteral("Quizarno"));
        QCOMPARE(janela.size(), QSize(1374, 644));
        QVERIFY(!Filho<QPushButton>(janela, "BitBtnAdicionar")->isEnabled());
        QVERIFY(!Filho<QPushButton>(janela, "SalvarBitBtn")->isEnabled());
        QVERIFY(Filho<QLabel>(janela, "LabelMsg")->text().isEmpty());
        // QUIZARNO_VERSAO is a string literal, so the compiler joins it to the text before it.
        // This check follows the macro, while the one after it fixes the number itself and has to
        // be changed along with each new version.
        QCOMPARE(Filho<QLabel>(janela, "StatusBar1Texto")->text(),
                 QStringLiteral("Versão: " QUIZARNO_VERSAO));
        QCOMPARE(QStringLiteral(QUIZARNO_VERSAO), QStringLiteral("1.0.0.25"));
        // The colours are read from each widget's palette, so this checks what was set there and
        // not what is painted; the border test looks at real pixels.
        QCOMPARE(Filho<QLabel>(janela, "Label15")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(Filho<QWidget>(janela, "Panel1")->palette().color(QPalette::Window),
                 quizarno::gui::kVerdeDinheiro);
        QCOMPARE(Filho<QWidget>(janela, "GroupBox1")->palette().color(QPalette::Window),
                 quizarno::gui::kAzulCeu);
        QCOMPARE(Filho<QLineEdit>(janela, "LabeledEditCodigo")->toolTip(),
                 QStringLiteral("Nº Autoincrementável"));
    }

    // A cream border of 5 pixels around the sky-blue area and the status bar.
    void MainWindowHasItsCreamBorder() {
        TFormGeraQuizarno janela;
        janela.show();
        // Positions and pixels are read only once the window is on the screen, because before that
        // the layout may not have given its children their final places.
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // mapTo gives the corner in the main window's coordinates, whatever widgets lie between
        // the two; geometry() would be relative to the direct parent only.
        const QRect azul(Filho<QWidget>(janela, "GroupBox1")->mapTo(&janela, QPoint(0, 0)),
                         Filho<QWidget>(janela, "GroupBox1")->size());
        QCOMPARE(azul.topLeft(), QPoint(5, 5));
        // QRect::right() is the last column inside the rectangle, left + width - 1. In a window
        // 1374 wide the columns end at 1373, a border of 5 takes 1369 to 1373, and the blue area
        // has to end at 1368, which is 1374 - 6. The same holds for bottom() and the height below.
        QCOMPARE(azul.right(), janela.width() - 6);
        auto* status = Filho<QWidget>(janela, "StatusBar1");
        const QRect barra(status->mapTo(&janela, QPoint(0, 0)), status->size());
        QCOMPARE(barra.left(), 5);
        QCOMPARE(barra.bottom(), janela.height() - 6);
        const QImage imagem = janela.grab().toImage();
        // The points lie in the middle of the border's 5 pixels: column 2 of 0 to 4 at the left,
        // and width - 3, or 1371 of 1369 to 1373, at the right. An error of a pixel or two at an
        // edge is left to the checks on the rectangles.
        for (const QPoint p : {QPoint(2, 2), QPoint(janela.width() - 3, janela.height() / 2),
                               QPoint(janela.width() / 2, janela.height() - 3)}) {
            QCOMPARE(imagem.pixelColor(p), quizarno::gui::kCreme);
        }
        QCOMPARE(imagem.pixelColor(azul.topLeft() + QPoint(2, 2)), quizarno::gui::kAzulCeu);
    }

    void AddButtonFollowsAnswerKeyQuestionAndAlternatives() {
        TFormGeraQuizarno janela;
        janela.show();
        auto* adicionar = Filho<QPushButton>(janela, "BitBtnAdicionar");
        auto* texto = Filho<QTextEdit>(janela, "RichEditTexto");
        auto* alternativas = Filho<QTextEdit>(janela, "RichEditA");
        // Setting the text from code emits textChanged just as typing does, so the button is
        // evaluated again at each of these steps without any key being pressed.
        texto->setPlainText(QStringLiteral("Qual?"));
        alternativas->setPlainText(QStringLiteral("A) um B) dois"));
        QVERIFY(!adicionar->isEnabled());  // no answer key yet
        QTest::mouseClick(Filho<QRadioButton>(janela, "GabaritoB"), Qt::LeftButton);
        QVERIFY(adicionar->isEnabled());
        texto->setPlainText(QStringLiteral(" \t\n "));  // blank after trimming
        QVERIFY(!adicionar->isEnabled());
        // The key is not clicked again here: putting the question back is enough to enable the
        // button, which shows that blanking the text left the selection alone.
        texto->setPlainText(QStringLiteral("Qual?"));
        QVERIFY(adicionar->isEnabled());
        // Feedback and subject take no part.
        Filho<QTextEdit>(janela, "RichEditFeedBack")->clear();
        // The subject box was never filled in this test, so the button being enabled here also
        // shows that an empty subject doesn't hold it back; the subject is checked only when the
        // question is added.
        QVERIFY(adicionar->isEnabled());
    }

    void NumberBoxTakesDigitsAndBackspaceOnly() {
        TFormGeraQuizarno janela;
        janela.show();
        auto* numero = Filho<QLineEdit>(janela, "LabeledEditCodigo");
        numero->setFocus();
        // Of the seven keys typed three are digits. The letters, the minus sign and the space are
        // dropped one by one without stopping the rest, so "1a- 2x3" leaves "123".
        QTest::keyClicks(numero, QStringLiteral("1a- 2x3"));
        QCOMPARE(numero->text(), QStringLiteral("123"));
        QTest::keyClick(numero, Qt::Key_Backspace);
        QCOMPARE(numero->text(), QStringLiteral("12"));
    }

    void MarcarSelectsTheLetterAndActivationResetsTheDefault() {
        TFormGeraQuizarno janela;
        janela.show();
        QCOMPARE(janela.PopupMenu1()->objectName(), QStringLiteral("PopupMenu1"));
        auto* marcar = Filho<QMenu>(*janela.PopupMenu1(), "Marcar1");
        QVERIFY(marcar != nullptr);
        QStringList itens;
        for (QAction* a : marcar->actions()) {
            itens << a->text();
        }
        // The menu runs from -1, for no key, to 4. The values count the letters from 0, so 2
        // stands for "GabaritoC" and 3 for "GabaritoD". The order is checked too, because another
        // test picks an item by its position.
        QCOMPARE(itens, (QStringList{"-1", "0", "1", "2", "3", "4"}));
        Filho<QAction>(*marcar, "N21")->trigger();
        QCOMPARE(janela.Estado().GabaritoPadrao, 2);
        QVERIFY(Filho<QRadioButton>(janela, "GabaritoC")->isChecked());
        // The activation event is sent by hand, so the test doesn't depend on the window system
        // really moving the focus away and back.
        QEvent ativacao(QEvent::WindowActivate);
        QApplication::sendEvent(&janela, &ativacao);
        QCOMPARE(janela.Estado().GabaritoPadrao, -1);
        QVERIFY(Filho<QRadioButton>(janela, "GabaritoC")->isChecked());  // the selection itself stays
        // The default was already put back to -1 by the activation, so the check on the radio
        // button is the one that shows this item at work: it takes away the selection that the
        // activation had left in place.
        Filho<QAction>(*marcar, "N11")->trigger();
        QCOMPARE(janela.Estado().GabaritoPadrao, -1);
        QVERIFY(Filho<QRadioButton>(janela, "GabaritoC")->isChecked() == false);
    }

    void MarcarMinusOneClearsWithoutReevaluatingTheButton() {
        TFormGeraQuizarno janela;
        janela.show();
        // Both texts are filled first, so the key is the one condition still open and choosing it
        // from the menu is what enables the button.
        Filho<QTextEdit>(janela, "RichEditTexto")->setPlainText(QStringLiteral("Qual?"));
        Filho<QTextEdit>(janela, "RichEditA")->setPlainText(QStringLiteral("A) um"));
        // The submenu is looked up by its object name inside the popup menu, and its actions are
        // then triggered directly, so the menu never has to be shown.
        QMenu* marcar = janela.PopupMenu1()->findChild<QMenu*>(QStringLiteral("Marcar1"));
        Filho<QAction>(*marcar, "A1")->trigger();
        QVERIFY(Filho<QPushButton>(janela, "BitBtnAdicionar")->isEnabled());
        Filho<QAction>(*marcar, "N11")->trigger();
        QVERIFY(Filho<QPushButton>(janela, "BitBtnAdicionar")->isEnabled());
    }

    void EmptySubjectShowsMessageAndClearsTheAnswerKey() {
        TFormGeraQuizarno janela;
        janela.show();
        Filho<QTextEdit>(janela, "RichEditTexto")->setPlainText(QStringLiteral("Qual?"));
        Filho<QTextEdit>(janela, "RichEditA")->setPlainText(QStringLiteral("A) um"));
        QTest::mouseClick(Filho<QRadioButton>(janela, "GabaritoA"), Qt::LeftButton);
        // The answers have to be in place before the click: the message box is modal, so
        // mouseClick returns only after the box has been closed, and code after it would come too
        // late to answer.
        apoio::Respostas respostas({apoio::Clicar("OK")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        // The whole list is compared, so the test fails if a second box appears as well as if the
        // text differs.
        QCOMPARE(respostas.Textos(), QStringList{QStringLiteral("Preencha a disciplina!!!")});
        // The refused question leaves the number at 1 and keeps the alternatives as typed. The key
        // alone is cleared, so once the subject is filled the user has to choose the letter again.
        QCOMPARE(Filho<QLineEdit>(janela, "LabeledEditCodigo")->text(), QStringLiteral("1"));
        QVERIFY(!Filho<QRadioButton>(janela, "GabaritoA")->isChecked());
        QVERIFY(Filho<QPushButton>(janela, "BitBtnAdicionar")->isEnabled());
        QCOMPARE(Filho<QTextEdit>(janela, "RichEditA")->toPlainText(), QStringLiteral("A) um"));
    }

    void MarkupLabelsLightUpUnderTheMouse() {
        TFormGeraQuizarno janela;
        janela.show();
        for (const char* nome : {"Label3", "Label6", "Label7"}) {
            auto* rotulo = Filho<QLabel>(janela, nome);
            QCOMPARE(rotulo->palette().color(QPalette::Window), quizarno::gui::kAzulCeu);
            // The move is built by hand with no button pressed and goes straight to the label, so
            // the real position of the mouse plays no part. The Leave event further down is needed
            // in the same way, as no real pointer ever leaves the label.
            QMouseEvent movimento(QEvent::MouseMove, QPointF(5, 5), rotulo->mapToGlobal(QPointF(5, 5)),
                                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(rotulo, &movimento);
            QCOMPARE(rotulo->palette().color(QPalette::Window), quizarno::gui::kCreme);
            QEvent saida(QEvent::Leave);
            QApplication::sendEvent(rotulo, &saida);
            QCOMPARE(rotulo->palette().color(QPalette::Window), quizarno::gui::kAzulCeu);
        }
        QCOMPARE(Filho<QLabel>(janela, "Label3")->toolTip(), QStringLiteral("Negrito"));
        QCOMPARE(Filho<QLabel>(janela, "Label6")->toolTip(), QStringLiteral("Itálico"));
        QCOMPARE(Filho<QLabel>(janela, "Label7")->toolTip(), QStringLiteral("Sublinhar"));
    }

    void CommandsOpenANewWindowEachTime() {
        TFormGeraQuizarno janela;
        janela.show();
        // The subject is filled before the import windows are opened, since each of them is
        // expected to start with the subject the main window holds at that moment.
        Filho<QLineEdit>(janela, "LabeledEditDisciplina")->setText(QStringLiteral("Física"));
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAbrirArquivo"), Qt::LeftButton);
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAbrirArquivo"), Qt::LeftButton);
        // The list is asked for by plain QWidget, so it can hold windows of other kinds too. The
        // object name picks out the import windows, and the counter makes sure that both clicks
        // opened one, which the comparison inside the loop could not show if the loop found none.
        const auto importacoes = apoio::Janelas<QWidget>();
        int comDisciplina = 0;
        for (QWidget* w : importacoes) {
            if (w->objectName() == QLatin1String("FormGeraImportMoodle")) {
                QCOMPARE(Filho<QLineEdit>(*w, "LabeledEditDisciplina")->text(), QStringLiteral("Física"));
                ++comDisciplina;
            }
        }
        QCOMPARE(comDisciplina, 2);
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnTabela"), Qt::LeftButton);
        // QCOMPARE wants both sides to be of the same type, so the expected count is written as a
        // std::size_t and not as a plain int.
        QCOMPARE(apoio::Janelas<TFormTabela>().size(), std::size_t{1});
    }

    void HelpPictureStacksOnClickAndCloses() {
        TFormGeraQuizarno janela;
        janela.show();
        QTest::mouseClick(Filho<QLabel>(janela, "LabelAjuda"), Qt::LeftButton);
        auto ajudas = apoio::Janelas<TFormImage>();
        QCOMPARE(ajudas.size(), std::size_t{1});
        TFormImage& ajuda = *ajudas.front();
        QVERIFY(ajuda.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(ajuda.pos(), QPoint(0, 28));
        // The window is smaller than its picture, by 8 pixels in width (1366 - 1358) and 31 in
        // height (640 - 609), so the two sizes are checked separately.
        QCOMPARE(ajuda.size(), QSize(1358, 609));
        QCOMPARE(TFormImage::Figura().size(), QSize(1366, 640));
        // The button covers columns 1273 to 1347, which leaves 10 of the window's 1358 to its
        // right. Its place is fixed in pixels, so a change of the window's size has to be matched
        // here.
        QCOMPARE(Filho<QPushButton>(ajuda, "BitBtn1")->geometry(), QRect(1273, 54, 75, 35));
        // Each click on the picture opens one more window and leaves the first open, so 1 + 3
        // makes 4. The point (100, 300) is far from the close button, which starts at column 1273.
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(Filho<QLabel>(ajuda, "Image1"), Qt::LeftButton, {}, QPoint(100, 300));
        }
        QCOMPARE(apoio::Janelas<TFormImage>().size(), std::size_t{4});
        QTest::mouseClick(Filho<QPushButton>(ajuda, "BitBtn1"), Qt::LeftButton);
        QApplication::processEvents();
        // The button closes its own window only: of the four, three remain.
        QCOMPARE(apoio::Janelas<TFormImage>().size(), std::size_t{3});
    }

    // F1 opens the help picture from anywhere in the main window; Esc closes it.
    void HelpPictureOpensWithF1AndClosesWithEsc() {
        TFormGeraQuizarno janela;
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        auto* texto = Filho<QTextEdit>(janela, "RichEditTexto");
        texto->setFocus();
        // The key goes to the text box that has the focus and not to the window, so the test
        // passes only if F1 gets through from inside an editor.
        QTest::keyClick(texto, Qt::Key_F1);
        auto ajudas = apoio::Janelas<TFormImage>();
        QCOMPARE(ajudas.size(), std::size_t{1});
        // Closing may also delete the window, and a QPointer turns null when that happens, where a
        // plain pointer would be left dangling. The check further down accepts both outcomes, gone
        // or merely hidden.
        QPointer<TFormImage> ajuda(ajudas.front());
        ajuda->activateWindow();
        QTest::keyClick(ajuda.data(), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(ajuda.isNull() || !ajuda->isVisible());
        // Neither key may leave a trace in the editor that had the focus when the help was opened.
        QVERIFY(texto->toPlainText().isEmpty());
    }

    void ClosingWithUnsavedQuestionsAsksFirst() {
        TFormGeraQuizarno janela;
        janela.show();
        AdicionarUma(janela);
        {
            // Each set of answers lives in its own block, so it is gone before the next step and
            // can't answer a box that belongs to another part of the test.
            apoio::Respostas respostas({apoio::Clicar("Nao")});
            QTest::mouseClick(Filho<QPushButton>(janela, "BitBtn1"), Qt::LeftButton);
            QCOMPARE(respostas.Textos(),
                     QStringList{QStringLiteral("Há 1 questão adicionada e não salva. Fechar mesmo assim?")});
            QCOMPARE(respostas.Titulos(), QStringList{QStringLiteral("Quizarno")});
            QVERIFY(janela.isVisible());
        }
        // The first question is still there after the refused close, so this one makes two and the
        // message has to change to the plural, in the noun and in both participles.
        AdicionarUma(janela);
        {
            apoio::Respostas respostas({apoio::Clicar("Sim")});
            // close() returns true only when the window accepted the closing, so the result tells
            // whether the answer was respected, apart from the window being hidden.
            QVERIFY(janela.close());
            QCOMPARE(
                respostas.Textos(),
                QStringList{QStringLiteral("Há 2 questões adicionadas e não salvas. Fechar mesmo assim?")});
            QVERIFY(!janela.isVisible());
        }
    }

    // "&Salvar" only shows the questions: they count as saved once "Salvar como…" of the output window
    // writes them, and only those it showed (a question added after it opened is still unsaved).
    void SalvarIsNotASaveUntilTheOutputWindowWritesAFile() {
        apoio::AceitarAvisosDoMoodle avisos;
        QTemporaryDir pasta;
        TFormGeraQuizarno janela;
        janela.show();
        AdicionarUma(janela);
        // The output window is opened and closed without saving, so the question shown in it must
        // still count as unsaved in the next step.
        AbrirSaida(janela).close();
        {
            apoio::Respostas respostas({apoio::Clicar("Nao")});
            QVERIFY(!janela.close());
            QCOMPARE(respostas.Textos(),
                     QStringList{QStringLiteral("Há 1 questão adicionada e não salva. Fechar mesmo assim?")});
        }
        AdicionarUma(janela);
        TFormSaida& saida = AbrirSaida(janela);
        // This third question is added while the output window is already open with two. Saving
        // that window writes 2 to the file, and 3 - 2 leaves the 1 that the closing message has to
        // report.
        AdicionarUma(janela);
        {
            apoio::Respostas respostas({apoio::Escolher(pasta.filePath(QStringLiteral("quiz.xml")))});
            QTest::mouseClick(Filho<QPushButton>(saida, "BitBtnSalvarComo"), Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 1);
        }
        QCOMPARE(Questoes(Ler(pasta.filePath(QStringLiteral("quiz.xml")))), 2);
        {
            apoio::Respostas respostas({apoio::Clicar("Nao")});
            QVERIFY(!janela.close());
            QCOMPARE(respostas.Textos(),
                     QStringList{QStringLiteral("Há 1 questão adicionada e não salva. Fechar mesmo assim?")});
        }
        saida.close();
        // The new window shows all three questions, so saving it leaves none unsaved. The QPointer
        // is needed because closing the main window also closes this one, which may delete it.
        QPointer<TFormSaida> ultima(&AbrirSaida(janela));
        {
            apoio::Respostas respostas({apoio::Escolher(pasta.filePath(QStringLiteral("todas.xml")))});
            QTest::mouseClick(Filho<QPushButton>(*ultima, "BitBtnSalvarComo"), Qt::LeftButton);
        }
        // No box is expected here, yet an answer is ready. Were one to appear, "Nao" would refuse
        // the close and the test would fail, where without an answer it would wait at the modal
        // box. The count of 0 then confirms that nothing was asked.
        apoio::Respostas respostas({apoio::Clicar("Nao")});
        QVERIFY(janela.close());
        QApplication::processEvents();
        QCOMPARE(respostas.Respondidos(), 0);
        QVERIFY(ultima.isNull() || !ultima->isVisible());
    }

    // The output window opens with the focus in its text, so Ctrl+A, Ctrl+C copy the whole quiz at once.
    void OutputWindowOpensWithTheFocusInItsText() {
        TFormGeraQuizarno janela;
        janela.show();
        AdicionarUma(janela);
        TFormSaida& saida = AbrirSaida(janela);
        auto* caixa = Filho<QPlainTextEdit>(saida, "RichEditTextoSave");
        saida.activateWindow();
        // The window system may activate the window only some time later, so the comparison is
        // repeated until it holds or time runs out. The cast is there because QCOMPARE needs both
        // pointers to have the same type.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(caixa));
        // The clipboard is emptied first, so text left there by an earlier step can't make the
        // comparison pass.
        QApplication::clipboard()->clear();
        // The keys go to whatever widget has the focus and not to the box by name; that is what
        // makes this a test of the focus as well as of the copy.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), caixa->toPlainText());
        QVERIFY(caixa->toPlainText().startsWith(QStringLiteral("<quiz>")));
    }

    // "Salvar como…" suggests a name made of the subject, in the folder that dialog used last (kept
    // between runs, apart from the folder of the editor's picture dialog); the preview names the file.
    void SaveDialogSuggestsTheSubjectInItsOwnLastFolder() {
        apoio::AceitarAvisosDoMoodle avisos;
        QTemporaryDir pasta;
        const QString quizzes = pasta.filePath(QStringLiteral("quizzes"));
        QVERIFY(QDir().mkpath(quizzes));
        const QString figuras = QStringLiteral(QUIZARNO_TEST_DATA) + QStringLiteral("/documentos/figuras");
        TFormGeraQuizarno janela;
        janela.show();
        AdicionarUma(janela);
        // The subject is changed after the question was added, so the suggested name has to come
        // from the field as it is later and not from the subject the question was added with.
        Filho<QLineEdit>(janela, "LabeledEditDisciplina")->setText(QStringLiteral(" Física: prova 1/2 "));
        {
            // A picture chosen in its own folder.
            auto* texto = Filho<QTextEdit>(janela, "RichEditTexto");
            apoio::Respostas respostas({apoio::Escolher(figuras + QStringLiteral("/triangulo.png"))});
            janela.InserirImagem(*texto);
            QCOMPARE(respostas.Respondidos(), 1);
        }
        QString sugerido;
        QString inicio;
        // The QVERIFY in here returns from the lambda only, not from the test. If it fails, the
        // test goes on with the variables as they were, and the comparisons after the dialog run
        // on those.
        const auto olhar = [&](QWidget& modal) {
            auto* dialogo = qobject_cast<QFileDialog*>(&modal);
            QVERIFY(dialogo != nullptr);
            // "fileNameEdit" is the object name of the line edit in Qt's own file dialog. A native
            // dialog has no such child, and findChild would return null.
            sugerido = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            inicio = dialogo->directory().absolutePath();
        };
        TFormSaida& saida = AbrirSaida(janela);
        {
            // The dialog is looked at before the file is chosen, since choosing closes it. The
            // suggested name is then used to build the path, so the file that gets written proves
            // that the name is valid as it stands.
            apoio::Respostas respostas({[&](QWidget& modal) {
                olhar(modal);
                apoio::Escolher(quizzes + u'/' + sugerido)(modal);
            }});
            QTest::mouseClick(Filho<QPushButton>(saida, "BitBtnSalvarComo"), Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 1);
        }
        // From " Física: prova 1/2 " the spaces at the ends go, and so do the colon and the slash,
        // with nothing put in their place: "1/2" becomes "12". The extension is then added.
        QCOMPARE(sugerido, QStringLiteral("Física prova 12.xml"));
        QVERIFY(QFile::exists(quizzes + QStringLiteral("/Física prova 12.xml")));
        QTest::mouseClick(Filho<QPushButton>(saida, "BitBtnVisualizar"), Qt::LeftButton);
        // The preview doesn't have to be there as soon as the click returns, so the count is
        // repeated until the window appears.
        QTRY_COMPARE(apoio::Janelas<TFormPrevia>().size(), std::size_t{1});
        QCOMPARE(apoio::Janelas<TFormPrevia>().front()->windowTitle(),
                 QStringLiteral("Prévia: Física prova 12.xml"));
        apoio::Janelas<TFormPrevia>().front()->close();
        saida.close();

        // Each dialog starts where it was used last.
        TFormSaida& outra = AbrirSaida(janela);
        {
            // The dialog is only looked at and then cancelled. Nothing is written, and the folder
            // remembered from the save before is what the check sees.
            apoio::Respostas respostas({[&](QWidget& modal) {
                olhar(modal);
                static_cast<QDialog&>(modal).reject();
            }});
            QTest::mouseClick(Filho<QPushButton>(outra, "BitBtnSalvarComo"), Qt::LeftButton);
        }
        QCOMPARE(inicio, QDir(quizzes).absolutePath());
        {
            apoio::Respostas respostas({[&](QWidget& modal) {
                olhar(modal);
                static_cast<QDialog&>(modal).reject();
            }});
            // The save dialog was the last one used, yet the picture dialog has to start in its
            // own folder. That fails if the two share one remembered folder, and opening it from
            // the feedback box shows that the folder doesn't belong to a single editor.
            janela.InserirImagem(*Filho<QTextEdit>(janela, "RichEditFeedBack"));
        }
        QCOMPARE(inicio, QDir(figuras).absolutePath());
        QApplication::clipboard()->clear();
        janela.close();
    }

    // An output window whose text was edited asks before the edits are lost, by its "&Fechar", by
    // closing it, and when the main window closes; "&Não" keeps everything open.
    void EditedOutputWindowAsksBeforeClosing() {
        TFormGeraQuizarno janela;
        janela.show();
        AdicionarUma(janela);
        TFormSaida& saida = AbrirSaida(janela);
        // Text the program itself put in the window doesn't count as an edit; only a change made
        // afterwards does.
        QVERIFY(!saida.Modificado());
        auto* caixa = Filho<QPlainTextEdit>(saida, "RichEditTextoSave");
        const QString texto = caixa->toPlainText();
        // The cursor goes to the end so that the insertion is appended, which the comparison with
        // `texto` plus the comment relies on. insertPlainText edits the document as typing does,
        // while setPlainText would start a new content with the modified mark cleared.
        caixa->moveCursor(QTextCursor::End);
        caixa->insertPlainText(QStringLiteral("<!-- revisado -->"));
        QVERIFY(saida.Modificado());
        const QString pergunta = QStringLiteral("O texto foi alterado e não foi salvo. Fechar mesmo assim?");
        {
            apoio::Respostas respostas({apoio::Clicar("Nao")});
            QTest::mouseClick(Filho<QPushButton>(saida, "BitBtn1"), Qt::LeftButton);
            QCOMPARE(respostas.Textos(), QStringList{pergunta});
            QVERIFY(saida.isVisible());
            QCOMPARE(caixa->toPlainText(), texto + QStringLiteral("<!-- revisado -->"));
        }
        // The question was never written to a file: the main window asks first, then the output window.
        const QString naoSalva = QStringLiteral("Há 1 questão adicionada e não salva. Fechar mesmo assim?");
        {
            // The answers are used in the order the boxes appear. "Sim" gets past the main
            // window's own question, and "Nao" to the output window's must still call off the
            // whole closing, so both windows stay open.
            apoio::Respostas respostas({apoio::Clicar("Sim"), apoio::Clicar("Nao")});
            QVERIFY(!janela.close());
            QCOMPARE(respostas.Textos(), (QStringList{naoSalva, pergunta}));
            QVERIFY(janela.isVisible());
            QVERIFY(saida.isVisible());
        }
        QPointer<TFormSaida> vigia(&saida);
        {
            apoio::Respostas respostas({apoio::Clicar("Sim"), apoio::Clicar("Sim")});
            QVERIFY(janela.close());
            QCOMPARE(respostas.Textos(), (QStringList{naoSalva, pergunta}));
        }
        // Windows deleted on close are deleted through a posted event, which processEvents()
        // doesn't deliver when no event loop is running around it, as in a test. Sending events of
        // this type by hand makes the deletion happen now, so that the QPointer can show it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vigia.isNull());
    }

    // "Salvar como…" onto a file that exists asks first: "&Não" shows the dialog again and leaves the
    // file; "&Sim" replaces it. The window then says where the file went.
    void SaveOverAnExistingFileAsksFirst() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("quiz.xml"));
        {
            // The block closes the file before the window comes to it, so its content is surely on
            // disk and no open handle stands in the way of replacing it.
            QFile antigo(caminho);
            QVERIFY(antigo.open(QIODevice::WriteOnly));
            antigo.write("antigo");
        }
        // The window deletes itself when closed, so it has to be made with new; on the stack it
        // would be destroyed a second time at the end of the test. cleanup() closes it if the test
        // doesn't.
        auto* saida = new TFormSaida;
        saida->setAttribute(Qt::WA_DeleteOnClose);
        saida->show();
        const std::string quiz = UmaQuestao(true);
        saida->Mostrar(quiz);
        auto* salvar = Filho<QPushButton>(*saida, "BitBtnSalvarComo");
        {
            // Three dialogs come in turn: the file is chosen, replacing it is refused, and the
            // file dialog returns. The empty path ends that second round without a file, so the
            // old content stays and the label says nothing.
            apoio::Respostas respostas(
                {apoio::Escolher(caminho), apoio::Clicar("Nao"), apoio::Escolher(QString())});
            QTest::mouseClick(salvar, Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 3);
            QCOMPARE(respostas.Titulos().at(0), respostas.Titulos().at(2));  // the dialog again
            QCOMPARE(respostas.Textos().at(1),
                     QStringLiteral("O arquivo \"%1\" já existe. Deseja substituí-lo?").arg(caminho));
            QCOMPARE(Ler(caminho), QByteArray("antigo"));
            QVERIFY(Filho<QLabel>(*saida, "LabelMsg")->text().isEmpty());
        }
        {
            apoio::Respostas respostas({apoio::Escolher(caminho), apoio::Clicar("Sim")});
            QTest::mouseClick(salvar, Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 2);
            // The window takes Windows-1252 text and the file is UTF-8: the one byte E3 of "ã"
            // becomes the two bytes C3 A3. The rest, line ends included, has to be the same byte
            // for byte.
            QCOMPARE(Ler(caminho), QByteArray::fromStdString(quiz).replace("\xE3", "\xC3\xA3"));
            QCOMPARE(Filho<QLabel>(*saida, "LabelMsg")->text(), QStringLiteral("Salvo em ") + caminho);
        }
        // The next save dialog starts in the folder used last.
        {
            QString inicial;
            // The lambda runs while the dialog is open and has to close it, or the click below
            // would never return. The folder is copied to a variable outside, as the dialog may no
            // longer exist when it is compared.
            apoio::Respostas respostas({[&](QWidget& modal) {
                inicial = qobject_cast<QFileDialog*>(&modal)->directory().absolutePath();
                qobject_cast<QFileDialog*>(&modal)->reject();
            }});
            QTest::mouseClick(salvar, Qt::LeftButton);
            QCOMPARE(inicial, QDir(pasta.path()).absolutePath());
        }
    }

    // Qt's own dialogs and menus speak Portuguese, whatever the locale (the test runs in the C one).
    void QtDialogsAndMenusArePortuguese() {
        auto* saida = new TFormSaida;
        saida->setAttribute(Qt::WA_DeleteOnClose);
        saida->show();
        QStringList botoes;
        apoio::Respostas respostas({[&](QWidget& modal) {
            // The labels come from the dialog's own button box, in the order it gives them, so the
            // test checks Qt's translated texts and not texts of this program.
            for (QAbstractButton* b : modal.findChild<QDialogButtonBox*>()->buttons()) {
                botoes << b->text();
            }
            qobject_cast<QFileDialog*>(&modal)->reject();
        }});
        QTest::mouseClick(Filho<QPushButton>(*saida, "BitBtnSalvarComo"), Qt::LeftButton);
        QCOMPARE(respostas.Respondidos(), 1);
        QCOMPARE(botoes, (QStringList{QStringLiteral("&Salvar"), QStringLiteral("Cancelar")}));

        QPlainTextEdit* caixa = Filho<QPlainTextEdit>(*saida, "RichEditTextoSave");
        // createStandardContextMenu hands the menu over to the caller, so the unique_ptr is what
        // deletes it.
        std::unique_ptr<QMenu> menu(caixa->createStandardContextMenu());
        QStringList itens;
        for (QAction* a : menu->actions()) {
            itens << a->text().section(u'\t', 0, 0);  // without the shortcut's text
        }
        QVERIFY2(itens.contains(QStringLiteral("&Copiar")), qPrintable(itens.join(u'|')));
        QVERIFY2(itens.contains(QStringLiteral("Selecionar tudo")), qPrintable(itens.join(u'|')));
    }

    // Right click in a text box: its own menu, with "Marcar" added.
    void MarcarIsInTheTextBoxesMenus() {
        TFormGeraQuizarno janela;
        janela.show();
        for (const char* nome : {"RichEditTexto", "RichEditA", "RichEditFeedBack"}) {
            auto* caixa = Filho<QTextEdit>(janela, nome);
            const QPoint ponto(10, 10);
            // In a QTextEdit the text area is the viewport, and mouse and menu events arrive
            // there, not at the frame. The event also carries the position on the screen, which is
            // used to place a menu.
            QContextMenuEvent clique(QContextMenuEvent::Mouse, ponto, caixa->viewport()->mapToGlobal(ponto));
            QApplication::sendEvent(caixa->viewport(), &clique);
            // The menu is still open when sendEvent returns, so it can be examined as the active
            // popup. The QPointer is there for the last check of the loop, that the menu is really
            // deleted.
            QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            QStringList itens;
            QMenu* marcar = nullptr;
            for (QAction* a : menu->actions()) {
                itens << a->text().section(u'\t', 0, 0);  // without the shortcut's text
                // An item with a submenu is an action whose menu() isn't null, so the text alone
                // is not enough: a plain item of the same name would not do.
                if (a->menu() != nullptr && a->text() == QStringLiteral("Marcar")) {
                    marcar = a->menu();
                }
            }
            QVERIFY2(itens.contains(QStringLiteral("Co&lar")), qPrintable(itens.join(u'|')));
            QVERIFY(marcar != nullptr);
            QStringList letras;
            for (QAction* a : marcar->actions()) {
                letras << a->text();
            }
            QCOMPARE(letras, (QStringList{"-1", "0", "1", "2", "3", "4"}));
            // The list starts at -1, so the item for a value stands at that value plus 1: position
            // 4 holds "3", which is the letter D.
            marcar->actions().at(4)->trigger();  // "3"
            QVERIFY(Filho<QRadioButton>(janela, "GabaritoD")->isChecked());
            QCOMPARE(janela.Estado().GabaritoPadrao, 3);
            // The menu is closed and its pending deletion carried out before the next box's turn,
            // so the next active popup can only be the new one. A menu left alive after each right
            // click would pile up over a session.
            menu->close();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(menu.isNull());
        }
    }

    void TableBuilderOkSaysTheTableIsOnTheClipboard() {
        TFormGeraQuizarno janela;
        janela.show();
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnTabela"), Qt::LeftButton);
        TFormTabela* tabela = apoio::Janelas<TFormTabela>().front();
        // Nothing is filled in or defined first: the button puts a table on the clipboard from the
        // builder's starting state, and the main window's label is told about it.
        QTest::mouseClick(Filho<QPushButton>(*tabela, "BitBtnConcluir"), Qt::LeftButton);
        QCOMPARE(Filho<QLabel>(janela, "LabelMsg")->text(),
                 QStringLiteral("Tabela copiada: cole-a com Ctrl+V na questão"));
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("<table")));
    }

    // Before the first import the output pane is out of use and looks it: greyed, not light yellow.
    void ImportOutputPaneIsGreyedUntilTheFirstImport() {
        TFormGeraImportMoodle importacao;
        importacao.show();
        QVERIFY(QTest::qWaitForWindowExposed(&importacao));
        auto* saida = Filho<QAbstractScrollArea>(importacao, "RichEditSalvar");
        auto* padrao = Filho<QPlainTextEdit>(importacao, "RichEditTextCarregar");
        QVERIFY(!saida->isEnabled());
        // The colour is read from the palette's Disabled group, because that is the one Qt paints
        // with while the pane is out of use; the other groups may keep their colours.
        const QColor cinza = saida->palette().color(QPalette::Disabled, QPalette::Base);
        QVERIFY(cinza != quizarno::gui::FundoDeInformacao());
        // The palette says what should be painted and this looks at what was. The pixel is 5 in
        // from the bottom right corner, away from the start of any text, and taking it from the
        // viewport leaves out the frame and the scroll bars.
        const QColor pintado = saida->viewport()->grab().toImage().pixelColor(
            saida->viewport()->width() - 5, saida->viewport()->height() - 5);
        QCOMPARE(pintado, cinza);
        QCOMPARE(padrao->viewport()->grab().toImage().pixelColor(padrao->viewport()->width() - 5,
                                                                 padrao->viewport()->height() - 5),
                 quizarno::gui::FundoDeInformacao());
        // The text colour has to differ as well, so that anything written in the disabled pane
        // also looks out of use.
        QVERIFY(saida->palette().color(QPalette::Disabled, QPalette::Text) !=
                padrao->palette().color(QPalette::Active, QPalette::Text));
    }

    void OutputWindowSavesUtf8AndCloseEmptiesIt() {
        apoio::AceitarAvisosDoMoodle avisos;
        QTemporaryDir pasta;
        auto* saida = new TFormSaida;
        saida->setAttribute(Qt::WA_DeleteOnClose);
        saida->show();
        QCOMPARE(saida->windowTitle(), QStringLiteral("FormSaida"));
        QCOMPARE(saida->size(), QSize(1215, 636));
        // Each piece becomes a line of its own, the last one included, though none of them brings
        // a line end. The second piece is in Windows-1252 and has to show as "Questão".
        saida->Acrescentar("<quiz>");
        saida->Acrescentar("Quest\xE3o");
        saida->Acrescentar("</quiz>");
        auto* caixa = Filho<QPlainTextEdit>(*saida, "RichEditTextoSave");
        QCOMPARE(caixa->toPlainText(), QStringLiteral("<quiz>\nQuestão\n</quiz>\n"));
        // The name is chosen without an extension, and the file is then looked for with ".xml"
        // added, so the window has to complete the name itself.
        const QString caminho = pasta.filePath(QStringLiteral("quiz"));
        apoio::Respostas respostas({apoio::Escolher(caminho)});
        QTest::mouseClick(Filho<QPushButton>(*saida, "BitBtnSalvarComo"), Qt::LeftButton);
        QCOMPARE(respostas.Respondidos(), 1);
        QFile arquivo(caminho + QStringLiteral(".xml"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        // The box holds "\n" between lines and the file gets "\r\n", and "ã" is written as the two
        // bytes of UTF-8. The file is read as raw bytes, so both conversions show here.
        QCOMPARE(arquivo.readAll(), QByteArray("<quiz>\r\nQuest\xC3\xA3o\r\n</quiz>\r\n"));
        QPointer<TFormSaida> vigia(saida);
        QTest::mouseClick(Filho<QPushButton>(*saida, "BitBtn1"), Qt::LeftButton);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The button doesn't just hide the window: the window is destroyed along with its text, so
        // the next one opened starts empty.
        QVERIFY(vigia.isNull());
    }

    // A save that fails (here: the folder does not exist) is told in an error box with its cause, and a
    // file already saved under the chosen name stays as it was.
    void OutputWindowSaveFailureIsToldAndNothingIsLost() {
        QTemporaryDir pasta;
        auto* saida = new TFormSaida;
        saida->setAttribute(Qt::WA_DeleteOnClose);
        saida->show();
        saida->Mostrar(UmaQuestao(true));
        const QString texto = Filho<QPlainTextEdit>(*saida, "RichEditTextoSave")->toPlainText();
        // The temporary folder exists but the folder inside it is never created, so opening the
        // file for writing has to fail on any system and whatever the user's rights.
        const QString caminho = pasta.filePath(QStringLiteral("nao-existe/quiz.xml"));
        apoio::Respostas respostas({apoio::Escolher(caminho), apoio::Clicar("OK")});
        QTest::mouseClick(Filho<QPushButton>(*saida, "BitBtnSalvarComo"), Qt::LeftButton);
        QCOMPARE(respostas.Respondidos(), 2);
        QVERIFY2(respostas.Textos().at(1).contains(QStringLiteral("não existe")),
                 qPrintable(respostas.Textos().at(1)));
        QVERIFY(!QFile::exists(caminho));
        // The text stays in the window after the error, so the user can save it again somewhere
        // else.
        QCOMPARE(Filho<QPlainTextEdit>(*saida, "RichEditTextoSave")->toPlainText(), texto);
    }

    void TableBuilderPutsHtmlOnTheClipboard() {
        auto* tabela = new TFormTabela;
        tabela->setAttribute(Qt::WA_DeleteOnClose);
        tabela->show();
        QCOMPARE(tabela->geometry().size(), QSize(1144, 592));
        QVERIFY(!Filho<QLineEdit>(*tabela, "LabeledEditTitulo")->isEnabled());
        // The header is ticked before "BitBtnDefinir" creates the cells, because the first row
        // then gets another background and goes into the thead. The button disables itself after
        // use, so the grid can't be defined twice.
        QTest::mouseClick(Filho<QCheckBox>(*tabela, "CheckBoxCabecalho"), Qt::LeftButton);
        QTest::mouseClick(Filho<QPushButton>(*tabela, "BitBtnDefinir"), Qt::LeftButton);
        QVERIFY(!Filho<QPushButton>(*tabela, "BitBtnDefinir")->isEnabled());
        QCOMPARE(tabela->QtdLinhas(), 3);
        // Columns are 220 pixels apart starting at 10, and rows 70 apart starting at 65. Cell (2,
        // 1) is therefore at 10 + 220 and 65 + 2 × 70, and its size of 217 by 65 leaves gaps of 3
        // and 5 pixels to its neighbours.
        QCOMPARE(tabela->Celula(2, 1)->geometry(), QRect(10 + 220, 65 + 140, 217, 65));
        QVERIFY(tabela->Celula(0, 0)->palette().color(QPalette::Base) !=
                tabela->Celula(1, 0)->palette().color(QPalette::Base));
        const char* textos[3][2] = {{"N", "V"}, {"a", "b"}, {"c", "d"}};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 2; ++c) {
                tabela->Celula(r, c)->setPlainText(QString::fromLatin1(textos[r][c]));
            }
        }
        QTest::mouseClick(Filho<QRadioButton>(*tabela, "Tamanho2"), Qt::LeftButton);
        QTest::mouseClick(Filho<QCheckBox>(*tabela, "CheckBoxTitulo"), Qt::LeftButton);
        QVERIFY(Filho<QLineEdit>(*tabela, "LabeledEditTitulo")->isEnabled());
        Filho<QLineEdit>(*tabela, "LabeledEditTitulo")->insert(QStringLiteral("Preços"));
        // The QPointer is set before Esc, since that key ends the dialog and leads to its
        // deletion.
        QPointer<TFormTabela> vigia(tabela);
        QTest::keyClick(tabela, Qt::Key_Escape);  // Esc works as "OK"
        // The header counts as one of the three rows: row 0 becomes the thead with th cells, and
        // the other two make up the tbody with td cells. "Tamanho2" gives the width of 80%, and
        // the caption comes before the thead.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral(
                     "<table border=\"1\" style=\"width:80%\"> <caption>Preços</caption>"
                     "<thead><tr><th>N</th><th>V</th></tr></thead>"
                     "<tbody><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></tbody></table>"));
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vigia.isNull());
    }

    // A quiz Moodle would refuse is named as such before it is saved, with the line and question of each
    // problem: "&Não" writes nothing, "&Sim" saves it as it is. A quiz Moodle takes is saved unasked.
    void SavingAQuizMoodleRefusesAsksFirst() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("quiz.xml"));
        auto* saida = new TFormSaida;
        saida->setAttribute(Qt::WA_DeleteOnClose);
        saida->show();
        saida->Mostrar(UmaQuestaoRecusada());
        auto* salvar = Filho<QPushButton>(*saida, "BitBtnSalvarComo");
        {
            // The file is chosen first and the warning comes after it, so the path is already
            // known when "Nao" is answered, and still nothing may be written there.
            apoio::Respostas respostas({apoio::Escolher(caminho), apoio::Clicar("Nao")});
            QTest::mouseClick(salvar, Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 2);
            const QString aviso = respostas.Textos().at(1);
            QVERIFY2(aviso.startsWith(QStringLiteral("O Moodle recusaria 1 questão: 1 com outro erro.\n"
                                                     "Como está, o Moodle não importaria nenhuma questão")),
                     qPrintable(aviso));
            // The question is named by its own name, 7, though it is the first in the file, and
            // the answer by its letter: the second one is B.
            QVERIFY2(
                aviso.contains(QStringLiteral("\nQuestão 7: a alternativa B tem nota 33%, que não está na "
                                              "lista de notas do Moodle")),
                qPrintable(aviso));
            // The message speaks of grades in the user's words, so the attribute's name from the
            // file must not slip into it.
            QVERIFY2(!aviso.contains(QStringLiteral("fraction")), qPrintable(aviso));
            QVERIFY2(aviso.endsWith(QStringLiteral("Salvar assim mesmo?")), qPrintable(aviso));
            QVERIFY(!QFile::exists(caminho));
            QVERIFY(saida->Modificado() == false);
        }
        {
            apoio::Respostas respostas({apoio::Escolher(caminho), apoio::Clicar("Sim")});
            QTest::mouseClick(salvar, Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 2);
            // The bad grade is still in the file, which shows that "Sim" saves the text as it is
            // and corrects nothing.
            QVERIFY(Ler(caminho).contains("fraction=\"33\"><text>dois"));
        }
        saida->Mostrar(UmaQuestao(true));
        {
            // The file left by the step before is removed, so no question about replacing it comes
            // up and its presence afterwards proves a new save. The spare "Nao" would stop the
            // save if any box appeared, and the count of 1 shows that none did.
            QFile::remove(caminho);
            apoio::Respostas respostas({apoio::Escolher(caminho), apoio::Clicar("Nao")});
            QTest::mouseClick(salvar, Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 1);
            QVERIFY(QFile::exists(caminho));
        }
    }

    // Questions without an answer at 100% are imported by Moodle with no correct answer: the box before
    // saving says so and names them with their lines, and "Deixar de fora" saves the others, in a file
    // Moodle imports with nothing to tell. When no question has an answer there is nothing to keep, and the
    // way out is not offered.
    void SavingCanLeaveOutTheQuestionsWithoutAnAnswer() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("quiz.xml"));
        auto* saida = new TFormSaida;
        saida->setAttribute(Qt::WA_DeleteOnClose);
        saida->show();
        // The questions 2 and 4 have no correct answer and stand between good ones, so leaving
        // them out has to cut from the middle and the end of the text and keep 1 and 3 whole.
        saida->Mostrar(Quiz({true, false, true, false}));
        auto* salvar = Filho<QPushButton>(*saida, "BitBtnSalvarComo");
        {
            apoio::Respostas respostas({apoio::Escolher(caminho), apoio::Clicar("Omitir")});
            QTest::mouseClick(salvar, Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 2);
            const QString aviso = respostas.Textos().at(1);
            QVERIFY2(
                aviso.startsWith(QStringLiteral("O Moodle recusaria 2 questões: 2 sem alternativa correta.")),
                qPrintable(aviso));
            QVERIFY2(
                aviso.contains(QStringLiteral("\nQuestão 2: sem alternativa correta — confira o gabarito\n"
                                              "Questão 4: sem alternativa correta — confira o gabarito\n"
                                              "\"Deixar de fora\" salva o arquivo sem essas 2 questões")),
                qPrintable(aviso));
            const QByteArray gravado = Ler(caminho);
            QCOMPARE(Questoes(gravado), qsizetype{2});
            // The questions kept don't get new numbers: 1 and 3 keep their names with the gap
            // between them.
            QVERIFY(gravado.contains("Questão 1</text>") && gravado.contains("Questão 3</text>"));
            // The saved file goes through the same check again. Being accepted is not enough,
            // because a question without a correct answer is accepted too, so the list of findings
            // has to be empty as well.
            const quizarno::quiz::Quiz verificado = quizarno::quiz::Verificar(gravado.toStdString());
            QVERIFY(verificado.aceito);
            QVERIFY(quizarno::quiz::TodosOsAchados(verificado).empty());
            QCOMPARE(Filho<QLabel>(*saida, "LabelMsg")->text(),
                     QStringLiteral("Salvo em %1").arg(QDir::toNativeSeparators(caminho)));
        }
        saida->Mostrar(Quiz({false, false}));
        {
            bool semOmitir = false;
            // A name not used before avoids the question about replacing a file, so the second box
            // is surely the warning. The lambda looks for the button by its object name before it
            // answers, as the box is gone afterwards.
            apoio::Respostas respostas({apoio::Escolher(pasta.filePath(QStringLiteral("nenhuma.xml"))),
                                        [&semOmitir](QWidget& modal) {
                                            semOmitir = modal.findChild<QPushButton*>(
                                                            QStringLiteral("Omitir")) == nullptr;
                                            apoio::Clicar("Nao")(modal);
                                        }});
            QTest::mouseClick(salvar, Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 2);
            QVERIFY(semOmitir);
        }
    }

    // A question text longer than Moodle's XML library reads makes Moodle refuse the whole file: the box
    // names that question among those Moodle refuses, in Portuguese, and "Deixar de fora" saves the others
    // in a file Moodle takes.
    void SavingCanLeaveOutATextTooLongForMoodle() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("quiz.xml"));
        std::string quiz = Quiz({true, true, true});
        // The inner search finds the name of question 2 and the outer one the first "Qual?" after
        // it. As the name comes before the text in each question, that is the text of question 2;
        // a single search would hit question 1.
        const std::size_t segunda = quiz.find("Qual?", quiz.find("Quest\xE3o 2"));
        // Only the five characters of "Qual?" are replaced, so the tags around them stay and the
        // file is still well formed: the length is the one thing wrong with it.
        quiz.replace(segunda, 5, std::string(10'100'000, 'x'));
        auto* saida = new TFormSaida;
        saida->setAttribute(Qt::WA_DeleteOnClose);
        saida->show();
        saida->Mostrar(quiz);
        {
            // The upload limit is the user's setting, which other tests change: should the two questions
            // left pass it, the offer of a split is answered "&Sim" (one file).
            apoio::Respostas respostas(
                {apoio::Escolher(caminho), apoio::Clicar("Omitir"), apoio::Clicar("Sim")});
            QTest::mouseClick(Filho<QPushButton>(*saida, "BitBtnSalvarComo"), Qt::LeftButton);
            QVERIFY(respostas.Respondidos() >= 2);
            const QString aviso = respostas.Textos().at(1);
            QVERIFY2(aviso.startsWith(QStringLiteral("O Moodle recusaria 1 questão: 1 com outro erro.\n")),
                     qPrintable(aviso.left(2000)));
            // The length is written with dots between the thousands, so 10,100,000 starts with
            // "10.100.". The check stops before the last three digits, which the paragraph tags
            // around the text could change.
            QVERIFY2(aviso.contains(QStringLiteral("\nQuestão 2: o texto do enunciado tem 10.100.")),
                     qPrintable(aviso.left(2000)));
            // Neither the question's markup nor the XML library's own English words may reach the
            // user. The failure messages are cut to 2000 characters, so a warning that did contain
            // the long text would not flood the log.
            QVERIFY2(!aviso.contains(u'<'), qPrintable(aviso.left(2000)));
            QVERIFY(!aviso.contains(QStringLiteral("Huge")));
        }
        const QByteArray gravado = Ler(caminho);
        QCOMPARE(Questoes(gravado), qsizetype{2});
        QVERIFY(gravado.contains("Questão 1</text>") && gravado.contains("Questão 3</text>"));
        QVERIFY(quizarno::quiz::Verificar(gravado.toStdString()).aceito);
    }

    // A quiz over the upload limit is offered in numbered files of whole questions, each under the
    // limit and each imported by Moodle; "Limite…" changes the limit, kept for the next saves, and a quiz
    // under the new one is saved whole.
    void SavingAQuizOverTheUploadLimitOffersNumberedParts() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("quiz.xml"));
        auto* saida = new TFormSaida;
        saida->setAttribute(Qt::WA_DeleteOnClose);
        saida->show();
        const std::string quiz = Quiz({true, true, true, true, true, true});
        saida->Mostrar(quiz);
        // With a third of the whole as the limit at least three files are needed, and in practice
        // more, since each file repeats the opening and closing quiz tags. It is worked out from
        // the text, so the test still splits if the questions change length.
        const std::size_t limite = quiz.size() / 3;
        // The limit is a kept setting and not a property of this window, so it also holds for
        // later tests. It has to be set before the save, and the last line of the test puts back 2
        // MB.
        quizarno::gui::DefinirLimiteDeEnvio(limite);
        auto* salvar = Filho<QPushButton>(*saida, "BitBtnSalvarComo");
        {
            apoio::Respostas respostas({apoio::Escolher(caminho), apoio::Clicar("Dividir")});
            QTest::mouseClick(salvar, Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 2);
            QVERIFY2(respostas.Textos().at(1).contains(QStringLiteral("(quiz-1.xml, quiz-2.xml, …)")),
                     qPrintable(respostas.Textos().at(1)));
        }
        // When the quiz is split, the chosen name serves only as the stem of the numbered ones,
        // and no file is written under it.
        QVERIFY(!QFile::exists(caminho));
        qsizetype questoes = 0;
        int partes = 0;
        // The loop counts the files by trying quiz-1.xml, quiz-2.xml and so on up to the first
        // that is missing. A gap in the numbering would end it early, and the total of questions
        // checked after it would then fall short of 6.
        for (; QFile::exists(pasta.filePath(QStringLiteral("quiz-%1.xml").arg(partes + 1))); ++partes) {
            const QByteArray parte = Ler(pasta.filePath(QStringLiteral("quiz-%1.xml").arg(partes + 1)));
            // The limit applies to the bytes on disk, in UTF-8, where each "ã" takes one byte more
            // than in the window's Windows-1252 text.
            QVERIFY(static_cast<std::size_t>(parte.size()) <= limite);
            QVERIFY(quizarno::quiz::Verificar(parte.toStdString()).aceito);
            // Each part has to contain the question that follows the last one counted so far. If
            // the first holds question 1, the second must have question 2, so none is skipped
            // between files. The "<" is the start of the closing tag and marks the end of the
            // number.
            QVERIFY(parte.contains(QStringLiteral("Questão %1<").arg(questoes + 1).toUtf8()));
            questoes += Questoes(parte);
        }
        QVERIFY(partes >= 3);
        QCOMPARE(questoes, qsizetype{6});
        // "%1" occurs twice, and the first arg() fills both places with the number of files, which
        // is also the number of the last file. The second arg() gives the path of the first, as in
        // "Salvo em 6 arquivos: …quiz-1.xml … quiz-6.xml".
        QCOMPARE(Filho<QLabel>(*saida, "LabelMsg")->text(),
                 QStringLiteral("Salvo em %1 arquivos: %2 … quiz-%1.xml")
                     .arg(partes)
                     .arg(QDir::toNativeSeparators(pasta.filePath(QStringLiteral("quiz-1.xml")))));
        {
            const QString outro = pasta.filePath(QStringLiteral("inteiro.xml"));
            // The limit is still the small one, so the offer to split comes up again, and "Limite"
            // opens the input box. With 1.5 accepted the quiz fits and is saved without a further
            // question, which makes three dialogs in all.
            apoio::Respostas respostas({apoio::Escolher(outro), apoio::Clicar("Limite"), [](QWidget& modal) {
                                            auto* dialogo = qobject_cast<QInputDialog*>(&modal);
                                            QVERIFY(dialogo != nullptr);
                                            dialogo->setDoubleValue(1.5);
                                            dialogo->accept();
                                        }});
            QTest::mouseClick(salvar, Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 3);
            QCOMPARE(Questoes(Ler(outro)), qsizetype{6});
            // The input is in units of 1024 × 1024 bytes, so 1.5 is kept as 1536 × 1024 =
            // 1,572,864 bytes.
            QCOMPARE(quizarno::gui::LimiteDeEnvio(), std::size_t{1536 * 1024});
        }
        // Puts the kept limit back to 2 × 1024 × 1024 bytes, so that tests run after this one
        // don't see their small files offered in parts.
        quizarno::gui::DefinirLimiteDeEnvio(2 * 1024 * 1024);
    }

    // "&Visualizar" shows the text as it will be saved, read back as Moodle reads it: the command line's
    // page, each question marked with whether Moodle takes it (it takes one without a correct answer, as
    // it is), with its text and answers.
    void VisualizarShowsWhatMoodleImports() {
        auto* saida = new TFormSaida;
        saida->setAttribute(Qt::WA_DeleteOnClose);
        saida->show();
        saida->Mostrar(UmaQuestao(false));
        QTest::mouseClick(Filho<QPushButton>(*saida, "BitBtnVisualizar"), Qt::LeftButton);
        const auto previas = apoio::Janelas<TFormPrevia>();
        QCOMPARE(previas.size(), std::size_t{1});
        TFormPrevia& previa = *previas.front();
        // A second click while it is being built brings the same window forward.
        QTest::mouseClick(Filho<QPushButton>(*saida, "BitBtnVisualizar"), Qt::LeftButton);
        QCOMPARE(apoio::Janelas<TFormPrevia>().size(), std::size_t{1});
        // The summary and the page are read only after this wait, because the preview is still
        // being built when the click returns.
        QVERIFY(apoio::Pronta(previa, 1));
        const QString resumo = Filho<QLabel>(previa, "LabelResumo")->text();
        QVERIFY2(
            resumo.startsWith(QStringLiteral("O Moodle importa o arquivo: 1 questão sem resposta certa")),
            qPrintable(resumo));
        // The entry holds the mark, the position in the file and the question's name. The tick is
        // there although no answer is correct, since Moodle does take such a question; the lack is
        // told in the summary and on the page.
        QCOMPARE(
            apoio::Avaliar(previa, QStringLiteral("document.querySelector('nav li').innerText")).toString(),
            QStringLiteral("✔1. Questão 7"));
        const QString pagina = apoio::TextoDaPagina(previa);
        QVERIFY2(pagina.contains(QStringLiteral("Qual?")) && pagina.contains(QStringLiteral("dois")),
                 qPrintable(pagina));
        QVERIFY2(pagina.contains(QStringLiteral("Nenhuma alternativa está marcada como correta.")),
                 qPrintable(pagina));
        previa.close();
    }
};

// QTEST_MAIN supplies the main function, with a QApplication as the windows need one. The moc
// output has to be included after it because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(JanelasTest)
#include "janelas_test.moc"
