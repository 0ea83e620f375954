// The preview window: the command line's page shown page by page on a worker, the verdict once the whole
// file is read, the failing questions alone marked, one build per window that asks, Esc.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineView>
#include <string>

#include "apoio.h"
#include "apoio_previa.h"
#include "windows/form_previa.h"

using apoio::Avaliar;
using apoio::Filho;
using apoio::Pronta;
using apoio::TextoDaPagina;
using quizarno::gui::TFormPrevia;

namespace {

// A quiz in the program's text (Windows-1252) of `n` questions "Questão 1" …; question `ruim` (0 for none)
// has a grade off Moodle's list, for which Moodle refuses the whole file.
std::string Quiz(int n, int ruim = 0) {
    std::string quiz = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<quiz>\r\n";
    for (int i = 1; i <= n; ++i) {
        quiz += "<question type=\"multichoice\"><name><text>Quest\xE3o " + std::to_string(i) +
                "</text></name><questiontext format=\"html\"><text><![CDATA[<p>Pergunta n\xFAmero " +
                std::to_string(i) +
                "?</p>]]></text></questiontext><answer fraction=\"0\"><text>um</text></answer>"
                "<answer fraction=\"" +
                (i == ruim ? "33" : "100") + "\"><text>dois</text></answer></question>\r\n";
    }
    return quiz + "</quiz>\r\n";
}

}  // namespace

class PreviaTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { apoio::Iniciar(); }
    void cleanup() { apoio::FecharJanelas(); }

    // The first page comes alone, with the busy sign up while the rest is checked; then the verdict, the
    // number of pages, and the other pages through the buttons, the keyboard and the page's own links.
    void PagesComeOneByOneAndTheVerdictAfterTheWholeFile() {
        const std::string quiz = Quiz(25);
        auto* previa = new TFormPrevia({quiz}, QStringLiteral("prova.xml"), nullptr, 10);
        previa->show();
        auto* barra = Filho<QProgressBar>(*previa, "BarraOcupada");
        QVERIFY(previa->Ocupada());
        QVERIFY(barra->isVisibleTo(previa));
        QCOMPARE(Filho<QLabel>(*previa, "LabelResumo")->text(), QStringLiteral("Conferindo o arquivo…"));
        QVERIFY(Pronta(*previa, 1));
        QVERIFY(!barra->isVisibleTo(previa));
        QCOMPARE(previa->windowTitle(), QStringLiteral("Prévia: prova.xml"));
        QCOMPARE(previa->Paginas(), 3);
        QCOMPARE(Filho<QLabel>(*previa, "LabelPagina")->text(), QStringLiteral("Página 1 de 3"));
        QCOMPARE(Filho<QLabel>(*previa, "LabelResumo")->text(),
                 QStringLiteral("O Moodle importa o arquivo: 25 questões, 0 avisos."));
        QString texto = TextoDaPagina(*previa);
        QVERIFY2(texto.contains(QStringLiteral("O Moodle importa o arquivo: 25 questões, 0 avisos.")),
                 qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Pergunta número 10?")));
        QVERIFY(!texto.contains(QStringLiteral("Pergunta número 11?")));
        QVERIFY(!Filho<QPushButton>(*previa, "BotaoAnterior")->isEnabled());

        QTest::mouseClick(Filho<QPushButton>(*previa, "BotaoProxima"), Qt::LeftButton);
        QVERIFY(previa->Ocupada());
        QVERIFY(Pronta(*previa, 2));
        texto = TextoDaPagina(*previa);
        QVERIFY2(texto.contains(QStringLiteral("Página 2 de 3 · questões 11 a 20 de 25")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Pergunta número 11?")));
        QVERIFY(!texto.contains(QStringLiteral("Pergunta número 21?")));

        // The page's own link to the next page.
        Avaliar(*previa,
                QStringLiteral("document.querySelector('nav.paginas a[href=\"pagina-3.html\"]').click()"));
        QVERIFY(Pronta(*previa, 3));
        texto = TextoDaPagina(*previa);
        QVERIFY2(texto.contains(QStringLiteral("Pergunta número 25?")), qPrintable(texto.left(300)));
        QVERIFY(!Filho<QPushButton>(*previa, "BotaoProxima")->isEnabled());
        QTest::mouseClick(Filho<QPushButton>(*previa, "BotaoProxima"), Qt::LeftButton);
        QVERIFY(!previa->Ocupada());

        QTest::keyClick(previa, Qt::Key_PageUp, Qt::ControlModifier);
        QVERIFY(Pronta(*previa, 2));
        previa->IrPara(4);
        QVERIFY(Pronta(*previa, 1));
        QCOMPARE(Avaliar(*previa, QStringLiteral("location.hash")).toString(), QStringLiteral("#q4"));
        previa->close();
    }

    // Moodle refuses the whole file for question 2: the page says so, and marks question 2 alone.
    void OnlyTheFailingQuestionIsMarked() {
        const std::string quiz = Quiz(3, 2);
        auto* previa = new TFormPrevia({quiz}, QStringLiteral("prova.xml"));
        previa->show();
        QVERIFY(Pronta(*previa, 1));
        QVERIFY(
            Filho<QLabel>(*previa, "LabelResumo")->text().startsWith(QStringLiteral("O Moodle não importa")));
        QCOMPARE(Avaliar(*previa, QStringLiteral("Array.from(document.querySelectorAll('section.questao'), "
                                                 "s => s.id + ' ' + s.className).join(', ')"))
                     .toString(),
                 QStringLiteral("q1 questao ok, q2 questao falha, q3 questao ok"));
        QCOMPARE(Avaliar(*previa, QStringLiteral("Array.from(document.querySelectorAll('nav li'), "
                                                 "l => l.className).join(' ')"))
                     .toString(),
                 QStringLiteral("ok falha ok"));
        const QString texto = TextoDaPagina(*previa);
        QVERIFY2(texto.contains(QStringLiteral("O Moodle não importa o arquivo como está")),
                 qPrintable(texto));
        previa->close();
    }

    // A formula is typeset in the window as on the command line's page; a page without one carries no
    // script at all.
    void FormulasAreTypeset() {
        std::string quiz = Quiz(2);
        quiz.replace(quiz.find("Pergunta n\xFAmero 1?"), 19, "Quanto vale \\(x^2\\)?");
        auto* previa = new TFormPrevia({quiz}, QStringLiteral("a.xml"));
        previa->show();
        QVERIFY(Pronta(*previa, 1));
        QCOMPARE(Avaliar(*previa, QStringLiteral("document.querySelectorAll('#q1 .katex').length")).toInt(),
                 1);
        QCOMPARE(Avaliar(*previa, QStringLiteral("document.scripts.length > 0")).toBool(), true);
        previa->close();
        const std::string sem = Quiz(2);
        previa = new TFormPrevia({sem}, QStringLiteral("b.xml"));
        previa->show();
        QVERIFY(Pronta(*previa, 1));
        QCOMPARE(Avaliar(*previa, QStringLiteral("document.scripts.length")).toInt(), 0);
        previa->close();
    }

    // A window asking again while its preview is still being built brings that one to the front; once it
    // is built, a new one replaces it (the quiz may have changed).
    void ASecondAskDoesNotStartASecondBuild() {
        QWidget origem;
        const std::string quiz = Quiz(5);
        TFormPrevia* primeira = TFormPrevia::Abrir(&origem, {quiz}, QStringLiteral("a.xml"));
        QVERIFY(primeira->Ocupada());
        QCOMPARE(TFormPrevia::Abrir(&origem, {quiz}, QStringLiteral("a.xml")), primeira);
        QCOMPARE(apoio::Janelas<TFormPrevia>().size(), std::size_t{1});
        QWidget outra;
        TFormPrevia* deOutra = TFormPrevia::Abrir(&outra, {quiz}, QStringLiteral("b.xml"));
        QVERIFY(deOutra != primeira);
        QCOMPARE(apoio::Janelas<TFormPrevia>().size(), std::size_t{2});
        deOutra->close();

        QVERIFY(Pronta(*primeira, 1));
        QPointer<TFormPrevia> velha = primeira;
        TFormPrevia* nova = TFormPrevia::Abrir(&origem, {Quiz(6)}, QStringLiteral("a.xml"));
        QTRY_VERIFY(velha.isNull());
        QCOMPARE(apoio::Janelas<TFormPrevia>().size(), std::size_t{1});
        QVERIFY(Pronta(*nova, 1));
        QVERIFY(TextoDaPagina(*nova).contains(QStringLiteral("Pergunta número 6?")));
        nova->close();
    }

    // Esc closes the window, with the focus in the page or anywhere else in it.
    void EscCloses() {
        for (const bool naPagina : {true, false}) {
            const std::string quiz = Quiz(2);
            QPointer<TFormPrevia> previa = new TFormPrevia({quiz}, QStringLiteral("a.xml"));
            previa->show();
            QVERIFY(QTest::qWaitForWindowExposed(previa));
            QVERIFY(Pronta(*previa, 1));
            QWidget* alvo = naPagina ? Filho<QWebEngineView>(*previa, "Pagina")->focusProxy()
                                     : static_cast<QWidget*>(Filho<QPushButton>(*previa, "BitBtnFechar"));
            QVERIFY(alvo != nullptr);
            alvo->setFocus();
            QTest::keyClick(alvo, Qt::Key_Escape);
            QTRY_VERIFY(previa.isNull());
        }
    }

    // Closing the window while the quiz is being read stops the work without waiting for its end.
    void ClosingWhileBuildingStopsTheWork() {
        const std::string quiz = Quiz(3000);
        QPointer<TFormPrevia> previa = new TFormPrevia({quiz}, QStringLiteral("a.xml"));
        previa->show();
        QVERIFY(previa->Ocupada());
        previa->close();
        QTRY_VERIFY(previa.isNull());
    }
};

QTEST_MAIN(PreviaTest)
#include "previa_test.moc"
