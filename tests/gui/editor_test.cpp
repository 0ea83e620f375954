// The main window's commands that run the editor core, driven through the window: an addition end to
// end into the output window, the confirmation answered Yes and No, and the markup toggle.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolTip>

#include "apoio.h"
#include "app/form_gera_quizarno.h"
#include "comum/caixa_com_imagens.h"
#include "comum/texto_qt.h"
#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "editor/adicionar.h"
#include "editor/imagens.h"
#include "editor/salvar.h"
#include "quiz/leitor.h"
#include "quiz/verificacao.h"
#include "windows/form_saida.h"

using apoio::Filho;
using quizarno::gui::TFormGeraQuizarno;
using quizarno::gui::TFormSaida;
namespace editor = quizarno::editor;

namespace {

// Drives the main window with simulated clicks and keys, then checks what it adds to the quiz,
// what its boxes still hold and what reaches the clipboard. A Questao is what a user would enter:
// Preencher puts it into the widgets, while PeloNucleo runs the same data through the editor core
// without a window, so that tests can compare the two results. Message boxes and file dialogs are
// modal, so their answers are queued in an apoio::Respostas before the click that opens them, and
// its record is checked afterwards. The clipboard is shared by the whole run, so a test that reads
// it first fills it itself.
struct Questao {
    QString numero, disciplina, texto, alternativas, feedback;
    int gabarito;
};

// Replaces the content of each box. Call it after show(), since the answer key is chosen with a
// simulated mouse click on the visible button. setPlainText also clears the undo history and puts
// the cursor at the start, which the tests on undo and on pictures have to allow for.
void Preencher(TFormGeraQuizarno& janela, const Questao& q) {
    Filho<QLineEdit>(janela, "LabeledEditCodigo")->setText(q.numero);
    Filho<QLineEdit>(janela, "LabeledEditDisciplina")->setText(q.disciplina);
    Filho<QTextEdit>(janela, "RichEditTexto")->setPlainText(q.texto);
    Filho<QTextEdit>(janela, "RichEditA")->setPlainText(q.alternativas);
    Filho<QTextEdit>(janela, "RichEditFeedBack")->setPlainText(q.feedback);
    const char* letras[] = {"GabaritoA", "GabaritoB", "GabaritoC", "GabaritoD", "GabaritoE"};
    // gabarito is used as an index without a check and must be 0 to 4: 0 clicks GabaritoA, 4
    // clicks GabaritoE.
    QTest::mouseClick(Filho<QRadioButton>(janela, letras[q.gabarito]), Qt::LeftButton);
}

// The same question run through the core alone, as the expected result of the window.
editor::Editor PeloNucleo(const Questao& q, bool resposta) {
    // Starts from a fresh editor, so the result holds this one question alone. It is returned
    // after the addition, and callers read its saida or pass it on to TextoSalvar.
    editor::Editor e;
    e.numero = quizarno::gui::ParaCp1252(q.numero);
    e.disciplina = quizarno::gui::ParaCp1252(q.disciplina);
    e.texto = quizarno::gui::ParaCp1252(q.texto);
    e.alternativas = quizarno::gui::ParaCp1252(q.alternativas);
    e.feedback = quizarno::gui::ParaCp1252(q.feedback);
    e.gabarito = q.gabarito;
    // The reply stands in for the confirmation box: callers pass true where the window's box is
    // answered Yes, and false where the window shows none.
    editor::DialogosGravados dialogos(resposta);
    editor::ClicarAdicionar(e, dialogos);
    return e;
}

// Four alternatives, which are added without a confirmation. The key 1 is B, newton; the feedback
// holds a no-break space, which some checks below depend on.
const Questao kQuatro{"7",
                      "Física",
                      "Qual é a unidade de força?\nMarque a correta.",
                      "A) joule\nB) newton\nC) watt\nD) pascal",
                      "O newton\u00A0(N) é a unidade de força.",
                      1};
// Three alternatives on one line, enough to bring up the confirmation, with the feedback left
// empty.
const Questao kTres{"1", "Física", "Qual?", "A) um B) dois C) três", "", 0};

// Characters Windows-1252 lacks (the core keeps them as "&#N;"), typographic quotes it has, and a
// reference typed as text.
const Questao kForaDaPagina{"7",
                            "Física Δ π ≤ “x” 😀 &#916;",
                            "Quanto vale Δ? π ≤ 4 “sim” 😀 &#916;",
                            "A) Δ B) π C) ≤ D) 😀",
                            "“ok” ≤ 😀 &#916;",
                            0};

}  // namespace

// QTest finds the tests as private slots through the meta-object and runs them one by one.
// initTestCase runs once before the first; cleanup runs after each, also when a check failed, so
// windows left open don't reach the next test.
class EditorTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { apoio::Iniciar(); }
    void cleanup() { apoio::FecharJanelas(); }

    // Follows one question from the boxes through the core's text and the output window to the
    // saved file, comparing at each stage with what the core alone produces.
    void AdditionReachesTheOutputWindow() {
        TFormGeraQuizarno janela;
        janela.show();
        Preencher(janela, kQuatro);
        // A disabled button ignores clicks, so without this check a form that isn't ready would
        // only show later, as an empty result.
        QVERIFY(Filho<QPushButton>(janela, "BitBtnAdicionar")->isEnabled());
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);

        editor::Editor esperado = PeloNucleo(kQuatro, false);
        QCOMPARE(janela.TextoSaida(), esperado.saida);
        // The text is in Windows-1252, one byte a character: E3 is "ã" and ED is "í". A hex escape
        // takes in every hex digit that follows, which works here because "o" and "s" are not hex
        // digits.
        QVERIFY(janela.TextoSaida().find("<text>Quest\xE3o 7 - F\xEDsica </text>") != std::string::npos);
        // The no-break space reaches the core as byte 160, not as a plain space.
        QVERIFY(janela.TextoSaida().find("newton\xA0(N)") != std::string::npos);
        QCOMPARE(Filho<QLabel>(janela, "LabelMsg")->text(),
                 QStringLiteral("Adicionado 1 Questão/Questões de Física"));
        // The number moved on from 7 to 8 for the next question.
        QCOMPARE(Filho<QLineEdit>(janela, "LabeledEditCodigo")->text(), QStringLiteral("8"));
        QVERIFY(Filho<QTextEdit>(janela, "RichEditTexto")->toPlainText().isEmpty());
        QVERIFY(Filho<QTextEdit>(janela, "RichEditA")->toPlainText().isEmpty());
        QVERIFY(Filho<QTextEdit>(janela, "RichEditFeedBack")->toPlainText().isEmpty());
        QVERIFY(!Filho<QRadioButton>(janela, "GabaritoB")->isChecked());
        QVERIFY(Filho<QPushButton>(janela, "SalvarBitBtn")->isEnabled());
        QCOMPARE(janela.Estado().QtdAdicionadas, 1);

        QTest::mouseClick(Filho<QPushButton>(janela, "SalvarBitBtn"), Qt::LeftButton);
        const auto saidas = apoio::Janelas<TFormSaida>();
        // QCOMPARE leaves the test when it fails, so front() below is reached only with exactly
        // one output window.
        QCOMPARE(saidas.size(), std::size_t{1});
        const auto quiz =
            quizarno::gui::TextoDaCaixa(*Filho<QPlainTextEdit>(*saidas.front(), "RichEditTextoSave"));
        QCOMPARE(quiz, editor::TextoSalvar(esperado));
        QVERIFY(quiz.starts_with("<quiz>\r\n"));
        // Five line ends follow the last question, which makes four blank lines before the closing
        // tag.
        QVERIFY(quiz.ends_with("  </question>\r\n\r\n\r\n\r\n\r\n</quiz>\r\n"));
        // Handing the text to the output window sets the count of added questions back from 1 to
        // 0.
        QCOMPARE(janela.Estado().QtdAdicionadas, 0);

        // "Salvar como…" writes the text as UTF-8.
        QTemporaryDir pasta;
        const QString destino = pasta.filePath(QStringLiteral("editor.xml"));
        // Has to exist before the click: the file dialog is modal, and the click doesn't return
        // until it has been answered.
        apoio::Respostas respostas({apoio::Escolher(destino)});
        QTest::mouseClick(Filho<QPushButton>(*saidas.front(), "BitBtnSalvarComo"), Qt::LeftButton);
        QFile arquivo(destino);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QByteArray gravado = arquivo.readAll();
        // The size is passed along, so a zero byte in the file would be compared and not end the
        // string early.
        QCOMPARE(std::string(gravado.constData(), static_cast<std::size_t>(gravado.size())),
                 quizarno::cp1252::QuizParaSaida(quiz));
        apoio::Guardar(destino, QStringLiteral("editor.xml"));
    }

    // The question is added with key B, yet C is checked afterwards: the choice made in the menu
    // beforehand decides the key that the cleared form starts with, not the question just added.
    void MarcarDefaultComesBackAfterAnAdditionWithoutBoxes() {
        TFormGeraQuizarno janela;
        janela.show();
        QMenu* marcar = janela.PopupMenu1()->findChild<QMenu*>(QStringLiteral("Marcar1"));
        Filho<QAction>(*marcar, "N21")->trigger();
        Preencher(janela, kQuatro);
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        QVERIFY(Filho<QRadioButton>(janela, "GabaritoC")->isChecked());
    }

    void ConfirmationAnsweredNoAddsNothing() {
        TFormGeraQuizarno janela;
        janela.show();
        Preencher(janela, kTres);
        apoio::Respostas respostas({apoio::Clicar("No")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        QCOMPARE(respostas.Titulos(), QStringList{QStringLiteral("Confirm")});
        // The brackets list the markers found in the alternatives box, here A, B and C.
        QCOMPARE(respostas.Textos(), QStringList{QStringLiteral("Confirma as alternativas [A B C]?")});
        // Nothing may reach the quiz after a No, and the button that saves stays disabled because
        // there is nothing to save.
        QVERIFY(janela.TextoSaida().empty());
        // Every box keeps what was typed (a mend: the alternatives box was emptied whatever the outcome).
        QCOMPARE(Filho<QTextEdit>(janela, "RichEditA")->toPlainText(), kTres.alternativas);
        QCOMPARE(Filho<QTextEdit>(janela, "RichEditTexto")->toPlainText(), kTres.texto);
        QVERIFY(!Filho<QPushButton>(janela, "SalvarBitBtn")->isEnabled());
    }

    void ConfirmationAnsweredYesAddsTheQuestion() {
        TFormGeraQuizarno janela;
        janela.show();
        Preencher(janela, kTres);
        apoio::Respostas respostas({apoio::Clicar("Yes")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        QCOMPARE(respostas.Respondidos(), 1);
        // The core gets the same Yes through its recorded reply, so both sides take the confirmed
        // path.
        QCOMPARE(janela.TextoSaida(), PeloNucleo(kTres, true).saida);
        QVERIFY(Filho<QPushButton>(janela, "SalvarBitBtn")->isEnabled());
    }

    // The core's text of a box comes back as what the box showed, whatever the box holds.
    void BoxTextComesBackFromTheCoreUnchanged() {
        using quizarno::gui::ParaCp1252;
        using quizarno::gui::ParaQString;
        // The last string holds references in forms the conversion doesn't write itself: a leading
        // zero, hexadecimal, and one for "é", which the code page has. They must come back letter
        // by letter and not be tidied into "&#916;" or "é".
        const QString textos[] = {QStringLiteral("Física Δ π ≤ “ ” 😀 € ã\u00A0b"),
                                  QStringLiteral("linha 1\nlinha 2\n"),
                                  QStringLiteral("&#0916; &#x394; &#233;")};
        for (const QString& t : textos)
            QCOMPARE(ParaQString(ParaCp1252(t)), t);
        // The emoji takes two UTF-16 units in a QString but is one character, U+1F600, so it must
        // give the single reference 128512 and not one for each half.
        QCOMPARE(ParaCp1252(QStringLiteral("Δ😀")), std::string("&#916;&#128512;"));
        // An existing CR LF stays one line end and isn't doubled; U+2029, which Qt's text
        // documents put between paragraphs, becomes a CR LF as well.
        QCOMPARE(ParaCp1252(QStringLiteral("a\r\nb\u2029c")), std::string("a\r\nb\r\nc"));
        // An unpaired surrogate has no character: the replacement character stands for it.
        QCOMPARE(ParaCp1252(QString(QChar(0xD800)) + u'x'), std::string("&#65533;x"));
    }

    // Characters outside Windows-1252 in the subject and the three boxes reach the question as "&#N;"
    // and the boxes still show them as typed after "&Adicionar Questão"; so does a typed "&#916;".
    void CharactersOutsideTheCodePageSurviveAnAddition() {
        // Runs the awkward characters through a whole addition and checks them at each stage: the
        // core's bytes, the boxes, the message and the output window.
        TFormGeraQuizarno janela;
        janela.show();
        Preencher(janela, kForaDaPagina);
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        QCOMPARE(janela.TextoSaida(), PeloNucleo(kForaDaPagina, false).saida);
        const std::string& saida = janela.TextoSaida();
        // The typographic quotes exist in Windows-1252 and stay as the bytes 93 and 94. The typed
        // "&#916;" and the converted "Δ" end up as the same reference.
        QVERIFY(
            saida.find(
                "<p>Quest\xE3o 7 - F\xEDsica &#916; &#960; &#8804; \x93x\x94 &#128512; &#916; <br></p>") !=
            std::string::npos);
        // In the question's text the "?" has become a blank, hence the two blanks after the first
        // reference, and the typographic quotes have become plain ones. The subject above kept its
        // own.
        QVERIFY(saida.find("<p>Quanto vale &#916;  &#960; &#8804; 4 \"sim\" &#128512; &#916;<br></p>") !=
                std::string::npos);
        QVERIFY(saida.find("<p>&#8804;<br></p>") != std::string::npos);
        // The subject box isn't emptied by an addition and must still show the text as it was
        // typed.
        QCOMPARE(Filho<QLineEdit>(janela, "LabeledEditDisciplina")->text(), kForaDaPagina.disciplina);
        // Messages and the output window show each reference as its character, the typed one too: it is
        // what the quiz holds.
        QCOMPARE(Filho<QLabel>(janela, "LabelMsg")->text(),
                 QStringLiteral("Adicionado 1 Questão/Questões de Física Δ π ≤ “x” 😀 Δ"));

        QTest::mouseClick(Filho<QPushButton>(janela, "SalvarBitBtn"), Qt::LeftButton);
        const auto saidas = apoio::Janelas<TFormSaida>();
        QCOMPARE(saidas.size(), std::size_t{1});
        const QString quiz = Filho<QPlainTextEdit>(*saidas.front(), "RichEditTextoSave")->toPlainText();
        QVERIFY(quiz.contains(QStringLiteral("<p>Questão 7 - Física Δ π ≤ “x” 😀 Δ <br></p>")));
        // The feedback keeps its typographic quotes, unlike the question's text.
        QVERIFY(quiz.contains(QStringLiteral("<p>“ok” ≤ 😀 Δ</p>")));
        editor::Editor esperado = PeloNucleo(kForaDaPagina, false);
        // Although the window shows characters, reading the box back gives the core's bytes again,
        // references included.
        QCOMPARE(quizarno::gui::TextoDaCaixa(*Filho<QPlainTextEdit>(*saidas.front(), "RichEditTextoSave")),
                 editor::TextoSalvar(esperado));
    }

    // When the question is not added the boxes keep the cleaned text: the question mark became a space,
    // every other character is shown as it was typed.
    void BoxesKeepTheirCharactersWhenNothingIsAdded() {
        TFormGeraQuizarno janela;
        janela.show();
        // Cut down to three alternatives so that the confirmation comes up; the No then stops the
        // addition.
        Questao tres = kForaDaPagina;
        tres.alternativas = QStringLiteral("A) Δ B) π C) ≤");
        Preencher(janela, tres);
        apoio::Respostas respostas({apoio::Clicar("No")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        QCOMPARE(respostas.Respondidos(), 1);
        QVERIFY(janela.TextoSaida().empty());
        // Compared with the text as typed, question mark included.
        QCOMPARE(Filho<QTextEdit>(janela, "RichEditTexto")->toPlainText(), kForaDaPagina.texto);
        QCOMPARE(Filho<QTextEdit>(janela, "RichEditFeedBack")->toPlainText(), kForaDaPagina.feedback);
        QCOMPARE(Filho<QLineEdit>(janela, "LabeledEditDisciplina")->text(), kForaDaPagina.disciplina);
        QCOMPARE(Filho<QTextEdit>(janela, "RichEditA")->toPlainText(), tres.alternativas);
    }

    // Typed, refused, added: the refusal leaves each box and its undo history alone and the red line says
    // why (not the previous "Adicionado …"); the addition empties the boxes in one step Ctrl+Z takes back.
    void RefusalKeepsTheTypingAndItsUndoAndSaysWhy() {
        // The order matters: a successful addition first, so there is an old "Adicionado" message
        // to replace and emptied boxes to undo, then a refused one in the same window.
        TFormGeraQuizarno janela;
        janela.show();
        Preencher(janela, kQuatro);
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        auto* msg = Filho<QLabel>(janela, "LabelMsg");
        QVERIFY(msg->text().startsWith(QStringLiteral("Adicionado 1")));
        auto* alternativas = Filho<QTextEdit>(janela, "RichEditA");
        auto* texto = Filho<QTextEdit>(janela, "RichEditTexto");
        QVERIFY(alternativas->toPlainText().isEmpty());
        alternativas->setFocus();
        // One undo must bring the whole text back. Preencher left the history empty, so the
        // emptying done by the addition is all there is to take back.
        QTest::keySequence(alternativas, QKeySequence::Undo);
        QCOMPARE(alternativas->toPlainText(), kQuatro.alternativas);
        texto->setFocus();
        QTest::keySequence(texto, QKeySequence::Undo);
        QCOMPARE(texto->toPlainText(), kQuatro.texto);

        // clear() also drops the undo history, so what the last undo takes back can only be the
        // typing that follows.
        alternativas->clear();
        alternativas->setFocus();
        // Typed key by key, because setPlainText would leave nothing to undo.
        QTest::keyClicks(alternativas, QStringLiteral("A) um B) dois C) tres D) quatro E) cinco"));
        // The addition unchecked the answer key, so it has to be chosen again before the button
        // can be used.
        QTest::mouseClick(Filho<QRadioButton>(janela, "GabaritoB"), Qt::LeftButton);
        {
            // Five alternatives bring up the confirmation too. The block ends this set of answers
            // before the checks go on.
            apoio::Respostas respostas({apoio::Clicar("No")});
            QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 1);
        }
        QCOMPARE(alternativas->toPlainText(), QStringLiteral("A) um B) dois C) tres D) quatro E) cinco"));
        QVERIFY2(!msg->text().startsWith(QStringLiteral("Adicionado")), qPrintable(msg->text()));
        QVERIFY2(msg->text().contains(QStringLiteral("5 alternativas")), qPrintable(msg->text()));
        alternativas->setFocus();
        QTest::keySequence(alternativas, QKeySequence::Undo);
        // Only asks that the undo changed something: how many typed characters make up one step is
        // up to Qt.
        QVERIFY(alternativas->toPlainText() != QStringLiteral("A) um B) dois C) tres D) quatro E) cinco"));
        // Still 1, from the first addition; the refused question wasn't counted.
        QCOMPARE(janela.Estado().QtdAdicionadas, 1);
    }

    void AlternativesWithoutMarkersShowBothBoxes() {
        TFormGeraQuizarno janela;
        janela.show();
        Preencher(janela, {"1", "Física", "Qual?", "sem letras", "", 0});
        // Answers are used in order: Yes to the confirmation, then OK to the error. Even a
        // confirmed question isn't added when no alternative can be found in the text.
        apoio::Respostas respostas({apoio::Clicar("Yes"), apoio::Clicar("OK")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        QCOMPARE(respostas.Titulos(),
                 (QStringList{QStringLiteral("Confirm"), QStringLiteral("Information")}));
        QCOMPARE(respostas.Textos().at(1),
                 QStringLiteral("Há erro nas alternativas ou no gabarito. É necessário corrigir"));
        QVERIFY(janela.TextoSaida().empty());
    }

    // Answer key E with four alternatives A) to D): no question where every answer scores 0; the boxes as
    // after any refused addition (all as typed).
    void AnswerKeyWithoutItsAlternativeAddsNothing() {
        TFormGeraQuizarno janela;
        janela.show();
        // A valid question but for its key: index 4 is E, and the alternatives stop at D.
        Questao semE = kQuatro;
        semE.gabarito = 4;
        Preencher(janela, semE);
        apoio::Respostas respostas({apoio::Clicar("OK")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        // A single box: with four alternatives there is no confirmation, only the error.
        QCOMPARE(respostas.Titulos(), QStringList{QStringLiteral("Information")});
        QCOMPARE(
            respostas.Textos(),
            QStringList{QStringLiteral("Há erro nas alternativas ou no gabarito. É necessário corrigir")});
        QVERIFY(janela.TextoSaida().empty());
        QCOMPARE(janela.Estado().QtdAdicionadas, 0);
        // The number stays at 7, since it moves on only with a question that was added.
        QCOMPARE(Filho<QLineEdit>(janela, "LabeledEditCodigo")->text(), QStringLiteral("7"));
        QCOMPARE(Filho<QTextEdit>(janela, "RichEditA")->toPlainText(), semE.alternativas);
        QCOMPARE(Filho<QTextEdit>(janela, "RichEditTexto")->toPlainText(), semE.texto);
        // toPlainText would turn the no-break space in this feedback into a plain one and the
        // comparison would fail; toRawText leaves it alone.
        QCOMPARE(Filho<QTextEdit>(janela, "RichEditFeedBack")->document()->toRawText(), semE.feedback);
        QVERIFY(!Filho<QPushButton>(janela, "SalvarBitBtn")->isEnabled());
        // The red line says why, in the words an import uses for the same fault.
        const QString motivo = Filho<QLabel>(janela, "LabelMsg")->text();
        QVERIFY2(motivo.contains(QStringLiteral("\"E\"")) && motivo.contains(QStringLiteral("gabarito")),
                 qPrintable(motivo));
    }

    // The labels act as buttons here: a click wraps the selection in tags or takes them off again.
    void BoldWrapsTheSelectionAndASecondClickUnwraps() {
        TFormGeraQuizarno janela;
        janela.show();
        auto* feedback = Filho<QTextEdit>(janela, "RichEditFeedBack");
        feedback->setPlainText(QStringLiteral("a casa é azul"));
        QTextCursor cursor(feedback->document());
        // In "a casa é azul" the positions 1 to 7 take in the blank before "casa", the word and
        // the blank after it.
        cursor.setPosition(1);
        cursor.setPosition(7, QTextCursor::KeepAnchor);  // " casa " with the blanks around it
        feedback->setTextCursor(cursor);

        QTest::mouseClick(Filho<QLabel>(janela, "Label3"), Qt::LeftButton);
        // The blanks stay outside the tags and the selection shrinks to the word, so the next
        // click works on "casa" alone.
        QCOMPARE(feedback->toPlainText(), QStringLiteral("a <b>casa</b> é azul"));
        QCOMPARE(feedback->textCursor().selectedText(), QStringLiteral("casa"));
        QCOMPARE(feedback->textCursor().charFormat().fontWeight(), int(QFont::Bold));
        // The clipboard receives the selection as it was before the click, with both blanks.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral(" casa "));

        QTest::mouseClick(Filho<QLabel>(janela, "Label6"), Qt::LeftButton);
        // The new pair goes directly around the selected word, inside the bold tags.
        QCOMPARE(feedback->toPlainText(), QStringLiteral("a <b><i>casa</i></b> é azul"));
        QVERIFY(feedback->textCursor().charFormat().fontItalic());
        QTest::mouseClick(Filho<QLabel>(janela, "Label6"), Qt::LeftButton);
        QCOMPARE(feedback->toPlainText(), QStringLiteral("a <b>casa</b> é azul"));
        QVERIFY(!feedback->textCursor().charFormat().fontItalic());
        // The bold attribute went with the text that was set again: B wraps once more.
        QTest::mouseClick(Filho<QLabel>(janela, "Label3"), Qt::LeftButton);
        // What counts is the bold attribute of the selected text, not the tags around it. Without
        // the attribute the click adds a second pair, and the next click, finding it set, removes
        // that pair.
        QCOMPARE(feedback->toPlainText(), QStringLiteral("a <b><b>casa</b></b> é azul"));
        QTest::mouseClick(Filho<QLabel>(janela, "Label3"), Qt::LeftButton);
        QCOMPARE(feedback->toPlainText(), QStringLiteral("a <b>casa</b> é azul"));
    }

    // Puts a picture in two boxes, tries one file that is refused, adds the question, and then
    // reads the resulting quiz back to see that each picture is stored with the part that shows
    // it.
    void InsertedPicturesGoIntoTheQuestionAsEmbeddedFiles() {
        TFormGeraQuizarno janela;
        janela.show();
        Preencher(janela, {"1", "Teste", "Observe  e responda.", "A) azul\nB) verde\nC) roxo\nD) preto",
                           "O gráfico ", 0});
        const QString pasta = QStringLiteral(QUIZARNO_TEST_DATA "/imagens/");
        // The question box: its button, at the cursor.
        auto* texto = Filho<QTextEdit>(janela, "RichEditTexto");
        QTextCursor cursor = texto->textCursor();
        // "Observe" ends at 7 and two blanks follow; position 8 lies between them, so the picture
        // gets one blank on either side.
        cursor.setPosition(8);
        texto->setTextCursor(cursor);
        {
            apoio::Respostas respostas({apoio::Escolher(pasta + QStringLiteral("triangulo.png"))});
            QTest::mouseClick(Filho<QPushButton>(janela, "BotaoImagemTexto"), Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 1);
        }
        // A thumbnail in the box, its name as its tooltip; read as its label.
        auto* caixa = qobject_cast<quizarno::gui::CaixaComImagens*>(texto);
        QVERIFY(caixa != nullptr);
        QCOMPARE(caixa->Imagens(), QStringList{QStringLiteral("triangulo.png")});
        QCOMPARE(caixa->TextoComRotulos(), std::string("Observe [imagem: triangulo.png] e responda."));
        // The label exists only in what TextoComRotulos returns; in the document the picture is
        // one special character.
        QVERIFY(!texto->toPlainText().contains(QStringLiteral("[imagem")));
        {
            QTextCursor naImagem(texto->document());
            // A cursor's charFormat() is that of the character before it. The picture went in at
            // position 8, so the cursor has to stand at 9 to read its format.
            naImagem.setPosition(9);
            const QTextImageFormat imagem = naImagem.charFormat().toImageFormat();
            QVERIFY(imagem.isValid());
            QVERIFY(imagem.height() > 0 && imagem.height() <= quizarno::gui::CaixaComImagens::kAltura);
            const QRect onde = texto->cursorRect(naImagem);
            // The cursor's rectangle at 9 is at the picture's right edge, and four pixels to the
            // left lies on the picture itself.
            const QPoint ponto(onde.left() - 4, onde.center().y());
            // The event is sent by hand, which spares the hover delay. It goes to the viewport,
            // the widget that receives such events in a QTextEdit.
            QHelpEvent dica(QEvent::ToolTip, ponto, texto->viewport()->mapToGlobal(ponto));
            QApplication::sendEvent(texto->viewport(), &dica);
            // Retries while events are processed, as the tooltip may not be visible at once.
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), QStringLiteral("triangulo.png"));
            // Hidden again so that it doesn't stay up during the steps that follow.
            QToolTip::hideText();
        }
        // The feedback box: its small button; then a file that is not a picture is refused.
        auto* feedback = Filho<QTextEdit>(janela, "RichEditFeedBack");
        feedback->moveCursor(QTextCursor::End);
        {
            apoio::Respostas respostas({apoio::Escolher(pasta + QStringLiteral("grafico.jpg"))});
            QTest::mouseClick(Filho<QPushButton>(janela, "BotaoImagemFeedback"), Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 1);
        }
        {
            // Two answers for one click: the file is chosen first, then the message refusing it is
            // closed.
            apoio::Respostas respostas(
                {apoio::Escolher(pasta + QStringLiteral("padrao.txt")), apoio::Clicar("OK")});
            QTest::mouseClick(Filho<QPushButton>(janela, "BotaoImagemFeedback"), Qt::LeftButton);
            QCOMPARE(respostas.Respondidos(), 2);
            QCOMPARE(
                respostas.Textos().last(),
                QStringLiteral("O arquivo \"padrao.txt\" não é uma imagem PNG, JPEG, GIF, SVG ou WebP."));
        }
        // The refused file left no trace: the box holds the one picture inserted before it.
        QCOMPARE(qobject_cast<quizarno::gui::CaixaComImagens*>(feedback)->TextoComRotulos(),
                 quizarno::gui::ParaCp1252(QStringLiteral("O gráfico [imagem: grafico.jpg]")));
        // One picture from each box; the text file wasn't taken in.
        QCOMPARE(janela.Estado().imagens.size(), std::size_t{2});

        QTest::mouseClick(Filho<QRadioButton>(janela, "GabaritoA"), Qt::LeftButton);
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        const std::string& saida = janela.TextoSaida();
        // The picture has become an img tag with its size in pixels. @@PLUGINFILE@@ is Moodle's
        // placeholder for the place of files that travel with the question.
        QVERIFY(
            saida.find(
                "Observe <img src=\"@@PLUGINFILE@@/triangulo.png\" width=\"24\" height=\"16\" alt=\"\"> e") !=
            std::string::npos);
        // The window's text is only the questions, so the root element is put around it before the
        // quiz is converted, verified and read.
        const std::string quiz = quizarno::cp1252::QuizParaSaida("<quiz>\r\n" + saida + "</quiz>\r\n");
        const quizarno::quiz::Quiz verificado = quizarno::quiz::Verificar(quiz);
        QVERIFY(verificado.aceito);
        QCOMPARE(verificado.questoes.size(), std::size_t{1});
        quizarno::arquivo::FonteDeMemoria fonte(quiz);
        quizarno::quiz::LeitorDeQuiz leitor(fonte);
        const std::optional<quizarno::quiz::QuestaoLida> lida = leitor.Proxima();
        QVERIFY(lida.has_value());
        // Each picture is listed with the part of the question that shows it, one with the text
        // and one with the general feedback.
        QCOMPARE(lida->enunciado.arquivos.size(), std::size_t{1});
        QCOMPARE(lida->feedbackGeral.arquivos.size(), std::size_t{1});
        QCOMPARE(lida->feedbackGeral.arquivos[0].nome, std::string("grafico.jpg"));
        QVERIFY(texto->toPlainText().isEmpty());
    }

    void APictureLabelSurvivesAQuestionThatIsNotAdded() {
        TFormGeraQuizarno janela;
        janela.show();
        Preencher(janela, {"1", "Teste", "Veja ", "A) um\nB) dois\nC) tres", "", 0});
        auto* texto = Filho<QTextEdit>(janela, "RichEditTexto");
        // Preencher leaves the cursor at the start, and the button inserts the picture at the
        // cursor.
        texto->moveCursor(QTextCursor::End);
        {
            apoio::Respostas respostas(
                {apoio::Escolher(QStringLiteral(QUIZARNO_TEST_DATA "/imagens/selo.svg"))});
            QTest::mouseClick(Filho<QPushButton>(janela, "BotaoImagemTexto"), Qt::LeftButton);
        }
        // Three alternatives, not confirmed: nothing is added, and the box keeps the picture.
        apoio::Respostas respostas({apoio::Clicar("No")});
        QTest::mouseClick(Filho<QPushButton>(janela, "BitBtnAdicionar"), Qt::LeftButton);
        QVERIFY(janela.TextoSaida().empty());
        auto* caixa = qobject_cast<quizarno::gui::CaixaComImagens*>(texto);
        QCOMPARE(caixa->Imagens(), QStringList{QStringLiteral("selo.svg")});
        // Checked as text too, so that the picture is known to be still in its place after "Veja
        // ".
        QCOMPARE(caixa->TextoComRotulos(), std::string("Veja [imagem: selo.svg]"));
    }

    // Copied, a thumbnail is its label; pasted where the editor holds that picture, a thumbnail again
    // (a label naming no picture stays text).
    void APictureCopiedAndPastedStaysAPicture() {
        TFormGeraQuizarno janela;
        janela.show();
        auto* texto =
            qobject_cast<quizarno::gui::CaixaComImagens*>(Filho<QTextEdit>(janela, "RichEditTexto"));
        auto* feedback =
            qobject_cast<quizarno::gui::CaixaComImagens*>(Filho<QTextEdit>(janela, "RichEditFeedBack"));
        texto->setPlainText(QStringLiteral("Veja "));
        texto->moveCursor(QTextCursor::End);
        {
            apoio::Respostas respostas(
                {apoio::Escolher(QStringLiteral(QUIZARNO_TEST_DATA "/imagens/triangulo.png"))});
            QTest::mouseClick(Filho<QPushButton>(janela, "BotaoImagemTexto"), Qt::LeftButton);
        }
        texto->selectAll();
        texto->copy();
        // The copy writes the label out as plain text, which is what any other program would
        // paste.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Veja [imagem: triangulo.png]"));
        // Puts a label in front that names a picture this editor doesn't hold, so a single paste
        // covers both cases.
        QApplication::clipboard()->setText(QStringLiteral("[imagem: outra.png] e ") +
                                           QApplication::clipboard()->text());
        feedback->setFocus();
        feedback->paste();
        // Only the known name became a picture. The combined text below can't tell the two apart,
        // since a picture reads as its label there; this list can.
        QCOMPARE(feedback->Imagens(), QStringList{QStringLiteral("triangulo.png")});
        QCOMPARE(feedback->TextoComRotulos(),
                 std::string("[imagem: outra.png] e Veja [imagem: triangulo.png]"));
        // Leaves nothing behind for the tests that follow.
        QApplication::clipboard()->clear();
    }

    void UnderlineWithoutSelectionLeavesBoxAndClipboard() {
        TFormGeraQuizarno janela;
        janela.show();
        // A known text is put on the clipboard first, so that a copy made without a selection
        // would show as a change.
        QApplication::clipboard()->setText(QStringLiteral("azul"));
        auto* feedback = Filho<QTextEdit>(janela, "RichEditFeedBack");
        // Setting the text leaves a cursor without a selection, the case tested here.
        feedback->setPlainText(QStringLiteral("a casa é azul"));
        QTest::mouseClick(Filho<QLabel>(janela, "Label7"), Qt::LeftButton);
        QCOMPARE(feedback->toPlainText(), QStringLiteral("a casa é azul"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("azul"));
    }
};

// Writes a main() that creates the QApplication widgets need and runs the slots. The .moc file
// must be included after it because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(EditorTest)
#include "editor_test.moc"
