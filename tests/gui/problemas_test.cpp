// The import window's "Problemas" list and the source view it opens: the list holds the run's findings
// as the core makes them, sorts by a column's numbers, is emptied by the next run, and opening a finding
// shows the bank at that line (the line's number and text highlighted, in sight); Esc closes the view.
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>

#include "apoio.h"
#include "comum/texto_qt.h"
#include "comum/visor_texto.h"
#include "import/form_gera_import_moodle.h"
#include "importacao/execucao.h"
#include "importacao/layouts.h"
#include "windows/form_fonte.h"

using apoio::Filho;
using quizarno::gui::TFormFonte;
using quizarno::gui::TFormGeraImportMoodle;
using quizarno::gui::VisorTexto;
namespace importacao = quizarno::importacao;
namespace comum = quizarno::comum;

namespace {

enum { kLinha, kQuestao, kTipo, kMensagem };

QString Achados(const char* nome) {
    return QStringLiteral(QUIZARNO_TEST_DATA "/achados/") + QString::fromLatin1(nome);
}

// A "Texto Question" bank whose findings fall on lines of one and two digits: question 01 (three
// alternatives) on line 2 (after a blank line), question 02 (a key with no alternative) on line 11, a last
// question without its end marker on line 19.
QString BancoComProblemas(const QTemporaryDir& pasta) {
    const QString caminho = pasta.filePath(QStringLiteral("problemas.txt"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        return {};
    }
    arquivo.write(
        "\r\n01 - Qual?\r\na) 1\r\nb) 2\r\nc) 3\r\nResposta Certa A\r\nRefer\xC3\xAAncia : x\r\nKORVENA\r\n"
        "\r\n\r\n"
        "02 - Dois?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa E\r\nRefer\xC3\xAAncia : "
        "x\r\nKORVENA\r\n"
        "03 - Tr\xC3\xAAs?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa A\r\n");
    return caminho;
}

// The bank's line `n` (1-based), read here from the file itself (UTF-8, CR LF).
QString LinhaDoArquivo(const QString& caminho, int n) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(arquivo.readAll()).split(QStringLiteral("\r\n")).value(n - 1);
}

// `substituir`: the result there, never saved, is given up ("&Sim" to the question asked first).
void Importar(TFormGeraImportMoodle& janela, const char* layout, const QString& banco,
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
    QTRY_VERIFY_WITH_TIMEOUT(!janela.Importando(), 60000);
}

// "3 erros", "2 erros, 1 aviso": the errors and the warnings among `achados`.
QString Contagem(const comum::Achados& achados) {
    int erros = 0;
    int avisos = 0;
    for (const comum::Achado& a : achados) {
        ++(a.gravidade == comum::Gravidade::Erro ? erros : avisos);
    }
    QStringList partes;
    if (erros > 0) {
        partes << QStringLiteral("%1 erro%2").arg(erros).arg(erros == 1 ? "" : "s");
    }
    if (avisos > 0) {
        partes << QStringLiteral("%1 aviso%2").arg(avisos).arg(avisos == 1 ? "" : "s");
    }
    return partes.join(QStringLiteral(", "));
}

// The findings the core makes of `banco` in `layout`, as the window's run makes them.
comum::Achados DoNucleo(importacao::TipoLayout layout, const QString& banco) {
    importacao::PedidoImportacao pedido;
    pedido.banco = importacao::Banco::DoArquivo(QFile::encodeName(banco).toStdString());
    pedido.ajustes.layout = layout;
    return importacao::Importar(pedido).achados;
}  // namespace

// The list, row by row, against the core's findings in their order.
void ConfereLista(const QTreeWidget& lista, const comum::Achados& esperados) {
    QCOMPARE(lista.topLevelItemCount(), static_cast<int>(esperados.size()));
    for (int i = 0; i < lista.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lista.topLevelItem(i);
        const comum::Achado& a = esperados[static_cast<std::size_t>(i)];
        QCOMPARE(item->text(kLinha), a.linha == 0 ? QString() : QString::number(a.linha));
        QCOMPARE(item->text(kQuestao), quizarno::gui::ParaQString(a.questao));
        QCOMPARE(item->text(kTipo),
                 a.gravidade == comum::Gravidade::Erro ? QStringLiteral("erro") : QStringLiteral("aviso"));
        QCOMPARE(item->text(kMensagem), quizarno::gui::ParaQString(a.mensagem));
    }
}

QTreeWidgetItem* LinhaDaLista(QTreeWidget& lista, int linha) {
    for (int i = 0; i < lista.topLevelItemCount(); ++i) {
        if (lista.topLevelItem(i)->text(kLinha) == QString::number(linha)) {
            return lista.topLevelItem(i);
        }
    }
    return nullptr;
}

// A double-click as the mouse makes it: press, release, the double-click event, release.
void DuploClique(QTreeWidget& lista, QTreeWidgetItem* item) {
    QVERIFY(item != nullptr);
    QWidget* area = lista.viewport();
    const QPoint ponto = lista.visualItemRect(item).center();
    QTest::mouseClick(area, Qt::LeftButton, {}, ponto);
    QMouseEvent duplo(QEvent::MouseButtonDblClick, ponto, area->mapToGlobal(ponto), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &duplo);
    QTest::mouseRelease(area, Qt::LeftButton, {}, ponto);
}

}  // namespace

class ProblemasTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { apoio::Iniciar(); }
    void cleanup() { apoio::FecharJanelas(); }

    // Every finding of the run, in the core's order (by line), each with its line, question, kind and
    // sentence; a finding without a question leaves that cell empty.
    void ListHoldsTheCoresFindings_data() {
        QTest::addColumn<QString>("banco");
        QTest::newRow("texto") << Achados("texto.txt");
        QTest::newRow("docx") << Achados("texto.docx");
    }
    void ListHoldsTheCoresFindings() {
        QFETCH(QString, banco);
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo2", banco);
        const comum::Achados esperados = DoNucleo(importacao::TipoLayout::Texto, banco);
        QVERIFY(esperados.size() >= 3);
        auto* lista = Filho<QTreeWidget>(janela, "ListaProblemas");
        ConfereLista(*lista, esperados);
        QCOMPARE(Filho<QGroupBox>(janela, "GroupBoxProblemas")->title(),
                 QStringLiteral("Problemas: ") + Contagem(esperados));
        // The red report stays the report alone.
        QCOMPARE(Filho<QPlainTextEdit>(janela, "RichEditTextCarregar")->toPlainText(),
                 QStringLiteral("Verificar eventuais problemas nas questões:  02"));
    }

    // A question with a single alternative stops Moodle's import at it: the list says so as an error, at
    // the question's line, as the command line's --detalhes does.
    void SingleAlternativeIsAnErrorInTheList() {
        QTemporaryDir pasta;
        const QString banco = pasta.filePath(QStringLiteral("uma.txt"));
        QFile arquivo(banco);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(
            "01 - Um?\r\na) 1\r\nb) 2\r\nResposta Certa A\r\nRefer\xeancia : x\r\nKORVENA\r\n"
            "02 - S\xf3 uma?\r\na) 1\r\nResposta Certa A\r\nRefer\xeancia : x\r\nKORVENA\r\n");
        arquivo.close();
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo2", banco);
        auto* lista = Filho<QTreeWidget>(janela, "ListaProblemas");
        ConfereLista(*lista, DoNucleo(importacao::TipoLayout::Texto, banco));
        QTreeWidgetItem* item = LinhaDaLista(*lista, 7);
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(kQuestao), QStringLiteral("02"));
        QCOMPARE(item->text(kTipo), QStringLiteral("erro"));
        QVERIFY(
            item->text(kMensagem).startsWith(QStringLiteral("A questão tem só 1 alternativa (a): o Moodle")));
    }

    // A click on "Linha" sorts by the line's number, a second click the other way; "Questão" puts the
    // findings without a question first going up; "Tipo" the errors before the warnings.
    void HeaderClickSortsByNumber() {
        QTemporaryDir pasta;
        const QString banco = BancoComProblemas(pasta);
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo2", banco);
        auto* lista = Filho<QTreeWidget>(janela, "ListaProblemas");
        auto linhas = [&] {
            QList<int> r;
            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                r << lista->topLevelItem(i)->text(kLinha).toInt();
            }
            return r;
        };
        const QList<int> subindo = linhas();
        QVERIFY(subindo.contains(2) && subindo.contains(11) && subindo.contains(19));
        QVERIFY(std::is_sorted(subindo.begin(), subindo.end()));

        QHeaderView* cabecalho = lista->header();
        auto clicar = [&](int coluna) {
            const QPoint ponto(cabecalho->sectionViewportPosition(coluna) + 5, cabecalho->height() / 2);
            QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, ponto);
        };
        clicar(kLinha);
        const QList<int> descendo = linhas();
        QVERIFY2(std::is_sorted(descendo.rbegin(), descendo.rend()),
                 qPrintable(QString::number(descendo[0])));
        QCOMPARE(descendo.first(), 19);
        QCOMPARE(descendo.last(), 2);

        clicar(kQuestao);
        QCOMPARE(lista->sortColumn(), int(kQuestao));
        if (lista->header()->sortIndicatorOrder() != Qt::AscendingOrder) {
            clicar(kQuestao);
        }
        QCOMPARE(lista->topLevelItem(0)->text(kQuestao), QString());
        QCOMPARE(lista->topLevelItem(lista->topLevelItemCount() - 1)->text(kQuestao), QStringLiteral("02"));

        // "Tipo" going up puts the errors first, the warnings after them.
        clicar(kTipo);
        if (lista->header()->sortIndicatorOrder() != Qt::AscendingOrder) {
            clicar(kTipo);
        }
        QStringList tipos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            tipos << lista->topLevelItem(i)->text(kTipo);
        }
        QVERIFY(tipos.contains(QStringLiteral("aviso")) && tipos.contains(QStringLiteral("erro")));
        QCOMPARE(tipos.first(), QStringLiteral("erro"));
        QCOMPARE(tipos.indexOf(QStringLiteral("erro"), tipos.indexOf(QStringLiteral("aviso"))), -1);
    }

    // A double-click on a finding opens the bank with that line highlighted and in sight, its text the
    // file's line; Enter on another moves the same view there; Esc closes it.
    void OpeningAFindingShowsItsLine() {
        QTemporaryDir pasta;
        const QString banco = BancoComProblemas(pasta);
        TFormGeraImportMoodle janela;
        janela.resize(1200, 700);
        janela.show();
        Importar(janela, "Tipo2", banco);
        auto* lista = Filho<QTreeWidget>(janela, "ListaProblemas");
        QTreeWidgetItem* dez = LinhaDaLista(*lista, 11);
        QVERIFY(dez != nullptr);
        DuploClique(*lista, dez);
        TFormFonte* fonte = janela.Fonte();
        QVERIFY(fonte != nullptr);
        QTRY_VERIFY(fonte->isVisible());
        QCOMPARE(fonte->windowTitle(), QStringLiteral("Fonte — problemas.txt (linha 11)"));
        auto* visor = Filho<VisorTexto>(*fonte, "VisorFonte");
        QCOMPARE(visor->LinhaDestacada(), std::size_t{10});
        QCOMPARE(visor->Linha(10), LinhaDoArquivo(banco, 11));
        QCOMPARE(visor->Linha(10), QStringLiteral("02 - Dois?"));
        QVERIFY(visor->PrimeiraVisivel() <= 10 && 10 < visor->PrimeiraVisivel() + visor->LinhasVisiveis());
        QVERIFY(
            Filho<QLabel>(*fonte, "LabelNota")->text().startsWith(QStringLiteral("Linha 11, questão 02: ")));
        // A click on the number and a Shift+click past the line's end select the line's text, whole.
        const int altura = visor->fontMetrics().lineSpacing();
        const int y = 4 + static_cast<int>(10 - visor->PrimeiraVisivel()) * altura + altura / 2;
        QTest::mouseClick(visor->viewport(), Qt::LeftButton, {}, QPoint(2, y));
        QTest::mouseClick(visor->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          QPoint(visor->viewport()->width() - 2, y));
        QCOMPARE(visor->TextoSelecionado(), QStringLiteral("02 - Dois?"));

        QTreeWidgetItem* dezoito = LinhaDaLista(*lista, 19);
        QVERIFY(dezoito != nullptr);
        lista->setCurrentItem(dezoito);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Return);
        QCOMPARE(janela.Fonte(), fonte);
        QCOMPARE(visor->LinhaDestacada(), std::size_t{18});
        QCOMPARE(visor->Linha(18), LinhaDoArquivo(banco, 19));
        QCOMPARE(fonte->windowTitle(), QStringLiteral("Fonte — problemas.txt (linha 19)"));

        QTest::keyClick(visor, Qt::Key_Escape);
        QTRY_VERIFY(!fonte->isVisible());

        // Closing the import window closes the view it opened.
        QTest::keyClick(lista, Qt::Key_Return);
        QVERIFY(fonte->isVisible());
        apoio::Respostas fechar({apoio::Clicar("Sim")});  // the quiz was not saved
        janela.close();
        QCOMPARE(fechar.Respondidos(), 1);
        QVERIFY(!fonte->isVisible());
    }

    // In a .docx a line is a paragraph: the view shows the paragraphs, the finding's one highlighted.
    void DocumentShowsItsParagraphs() {
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo2", Achados("texto.docx"));
        auto* lista = Filho<QTreeWidget>(janela, "ListaProblemas");
        QTreeWidgetItem* dez = LinhaDaLista(*lista, 10);
        QVERIFY(dez != nullptr);
        DuploClique(*lista, dez);
        QVERIFY(janela.Fonte() != nullptr);
        auto* visor = Filho<VisorTexto>(*janela.Fonte(), "VisorFonte");
        QCOMPARE(visor->LinhaDestacada(), std::size_t{9});
        QCOMPARE(visor->Linha(9).trimmed(), QStringLiteral("02 -"));
        QCOMPARE(visor->Linha(0), QStringLiteral("Banco de questões"));
    }

    // A finding about the whole bank has no line: its cell is empty, it sorts before the numbered ones,
    // and opening it opens nothing.
    void FindingWithoutALineOpensNothing() {
        TFormGeraImportMoodle janela;
        janela.show();
        // A "Texto Question" bank read as "Padrão": no question, and a word on the layout it looks like.
        const QString banco = QStringLiteral(QUIZARNO_TEST_DATA "/importar/texto_exemplo.txt");
        Importar(janela, "Tipo0", banco);
        auto* lista = Filho<QTreeWidget>(janela, "ListaProblemas");
        ConfereLista(*lista, DoNucleo(importacao::TipoLayout::Padrao, banco));
        QVERIFY(lista->topLevelItemCount() > 0);
        QTreeWidgetItem* semLinha = lista->topLevelItem(0);
        QCOMPARE(semLinha->text(kLinha), QString());
        QVERIFY(!lista->topLevelItem(lista->topLevelItemCount() - 1)->text(kLinha).isEmpty());
        DuploClique(*lista, semLinha);
        QCOMPARE(janela.Fonte(), nullptr);
    }

    // Tab reaches the list after the quiz pane, and goes on from it to the first box of the window.
    void TabReachesTheListAfterTheQuiz() {
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo2", Achados("texto.txt"));
        QApplication::setActiveWindow(&janela);
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        auto* quiz = Filho<VisorTexto>(janela, "RichEditSalvar");
        quiz->setFocus();
        QTest::keyClick(quiz, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Filho<QTreeWidget>(janela, "ListaProblemas"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Filho<QWidget>(janela, "LabeledEditNomeDiretorio"));
    }

    // The next run's list holds its own findings only, and the view of the last bank is closed.
    void NextRunShowsOnlyItsOwnFindings() {
        QTemporaryDir pasta;
        const QString banco = BancoComProblemas(pasta);
        TFormGeraImportMoodle janela;
        janela.show();
        Importar(janela, "Tipo2", banco);
        auto* lista = Filho<QTreeWidget>(janela, "ListaProblemas");
        QVERIFY(lista->topLevelItemCount() > 0);
        DuploClique(*lista, LinhaDaLista(*lista, 11));
        QVERIFY(janela.Fonte() != nullptr && janela.Fonte()->isVisible());
        const QString exemplo = QStringLiteral(QUIZARNO_TEST_DATA "/importar/texto_exemplo.txt");
        Importar(janela, "Tipo2", exemplo, true);  // the first result was never saved
        const comum::Achados esperados = DoNucleo(importacao::TipoLayout::Texto, exemplo);
        ConfereLista(*lista, esperados);
        QCOMPARE(Filho<QGroupBox>(janela, "GroupBoxProblemas")->title(),
                 esperados.empty() ? QStringLiteral("Problemas: nenhum")
                                   : QStringLiteral("Problemas: ") + Contagem(esperados));
        QVERIFY(!janela.Fonte()->isVisible());
    }
};

QTEST_MAIN(ProblemasTest)
#include "problemas_test.moc"
