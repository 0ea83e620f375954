// Pictures of the program's windows, to check their look by eye, and the help picture the program
// carries: the main window filled with a sample question, with red call-outs drawn over it.
//
//   QT_QPA_PLATFORM=offscreen quizarno_capturas PASTA [AJUDA.jpg]
// writes PASTA/janela-principal.png, -importacao, -importacao-problemas, -fonte, -previa, -saida, -tabela
// and -ajuda.png and, when AJUDA.jpg is
// given, the 1366 × 640 help picture there.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>

#include "app/form_gera_quizarno.h"
#include "import/form_gera_import_moodle.h"
#include "windows/form_fonte.h"
#include "windows/form_image.h"
#include "windows/form_previa.h"
#include "windows/form_saida.h"
#include "windows/form_tabela.h"

using namespace quizarno::gui;

namespace {

// Builds the program's windows one after another, puts sample content in those that need it and
// saves what each paints as a PNG; a second argument also asks for the annotated help JPEG. The
// order in main matters, since the preview is opened from a window that has just finished an
// import and the source window from the first entry of a problem list. The result of each save is
// folded into one flag that becomes the exit status, while a control that can't be found ends the
// run at once. The application's own event loop is never started, so the code pumps events itself
// wherever a window must be laid out or background work must end.
constexpr int kLarguraAjuda = 1366;
constexpr int kAlturaAjuda = 640;

// Searches the whole subtree of the window by object name and type. A missing control ends the
// process with status 1, so callers use the result without a null check.
template <typename T>
T* Filho(QWidget& janela, const char* nome) {
    T* filho = janela.findChild<T*>(QString::fromLatin1(nome));
    if (filho == nullptr) {
        std::fprintf(stderr, "sem o controle %s\n", nome);
        std::exit(1);
    }
    return filho;
}

// Fills the form through its own widgets, so the window's handlers run as they would for a user.
// The picture goes in last, because setPlainText would replace the whole content of the feedback
// box.
void PreencherExemplo(TFormGeraQuizarno& janela) {
    Filho<QLineEdit>(janela, "LabeledEditCodigo")->setText(QStringLiteral("1"));
    Filho<QLineEdit>(janela, "LabeledEditDisciplina")->setText(QStringLiteral("Direito Constitucional"));
    Filho<QTextEdit>(janela, "RichEditTexto")
        ->setPlainText(
            QStringLiteral("De acordo com a Constituição Federal, são Poderes da União, independentes "
                           "e harmônicos entre si:"));
    Filho<QTextEdit>(janela, "RichEditA")
        ->setPlainText(QStringLiteral("A) o Legislativo, o Executivo e o Judiciário.\n"
                                      "B) o Legislativo, o Executivo e o Ministério Público.\n"
                                      "C) o Executivo, o Judiciário e o Tribunal de Contas.\n"
                                      "D) o Legislativo, o Judiciário e a Defensoria Pública."));
    Filho<QTextEdit>(janela, "RichEditFeedBack")
        ->setPlainText(
            QStringLiteral("Art. 2º da Constituição Federal: são Poderes da União, independentes e "
                           "harmônicos entre si, o Legislativo, o Executivo e o Judiciário. O "
                           "Ministério Público, o Tribunal de Contas e a Defensoria Pública não são "
                           "Poderes."));
    Filho<QAbstractButton>(janela, "GabaritoA")->click();
    // A picture in the feedback, as "Inserir imagem…" shows it: a small chart drawn here.
    static QTemporaryDir pasta;
    // The folder above is static, so the picture's file stays on disk until the program ends and
    // not just until this function returns.
    QImage grafico(180, 110, QImage::Format_RGB32);
    grafico.fill(Qt::white);
    {
        // The painter has a block of its own so that it is done with the image before the image is
        // saved.
        QPainter p(&grafico);
        const QColor cores[] = {QColor(48, 79, 134), QColor(202, 49, 32), QColor(53, 122, 50)};
        for (int i = 0; i < 3; ++i) {
            // The bars stand on the line at y = 100: bar i starts at x = 25 + 50i and is 28(i + 1)
            // high, so the third covers x 125 to 159 and y 16 to 99.
            p.fillRect(25 + i * 50, 100 - (i + 1) * 28, 35, (i + 1) * 28, cores[i]);
        }
        p.setPen(Qt::black);
        p.drawLine(15, 100, 170, 100);
    }
    const QString arquivo = pasta.filePath(QStringLiteral("poderes.png"));
    grafico.save(arquivo);
    auto* feedback = Filho<QTextEdit>(janela, "RichEditFeedBack");
    // setPlainText leaves the cursor at the start, and insertPlainText writes at the cursor.
    feedback->moveCursor(QTextCursor::End);
    feedback->insertPlainText(QStringLiteral(" "));
    janela.InserirImagem(*feedback, arquivo);
}

// One red call-out: a text box at `caixa` and an arrow from it to the control.
void Chamada(QPainter& p, QWidget& janela, QWidget& alvo, const QRect& caixa, const QString& texto) {
    // The control's rectangle in the window's coordinates; mapTo needs the control to be a
    // descendant of the window. The caller must have the painter's origin at the window's top left
    // corner.
    const QRect retangulo(alvo.mapTo(&janela, QPoint(0, 0)), alvo.size());
    const QPoint origem = caixa.center();
    // The arrow ends on the control's edge nearest to the call-out.
    const QPoint ponta(std::clamp(origem.x(), retangulo.left(), retangulo.right()),
                       std::clamp(origem.y(), retangulo.top(), retangulo.bottom()));
    // The tip is the call-out's centre clamped into the control's rectangle: with a centre of
    // (144, 117) and a control spanning x 100 to 300 and y 20 to 40, it is (144, 40).
    p.setPen(QPen(Qt::red, 3));
    p.drawLine(origem, ponta);
    // This line starts at the tip. setLength and setAngle keep a line's start, so both barbs
    // spring from the tip, 16 pixels long and 25 degrees to either side of the shaft.
    const QLineF linha(ponta, origem);
    QLineF aba1 = linha;
    aba1.setLength(16);
    aba1.setAngle(linha.angle() + 25);
    QLineF aba2 = linha;
    aba2.setLength(16);
    aba2.setAngle(linha.angle() - 25);
    p.drawLine(aba1);
    p.drawLine(aba2);
    p.setPen(QPen(Qt::red, 2));
    p.drawRect(retangulo.adjusted(-2, -2, 2, 2));
    // The box is painted after the arrow and nearly opaque, so it covers the part of the shaft
    // that runs to its centre.
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(caixa, 6, 6);
    // The painter is shared by all the call-outs: with the brush left set, the next one's drawRect
    // would paint over the control it should frame.
    p.setBrush(Qt::NoBrush);
    QFont fonte = p.font();
    fonte.setBold(true);
    fonte.setPixelSize(14);
    p.setFont(fonte);
    p.setPen(Qt::red);
    p.drawText(caixa.adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, texto);
}

// The window with a title bar drawn above it, so that the help window's "&Fechar" (at 1273, 54) lies
// over the pictured one.
QImage FiguraDeAjuda(TFormGeraQuizarno& janela) {
    constexpr int kTitulo = 42;
    // 640 - 42 leaves 598 for the window, so the title strip and the window together fill the
    // picture. They have to, because a new QImage starts with undefined pixels.
    janela.resize(kLarguraAjuda, kAlturaAjuda - kTitulo);
    janela.show();
    // Lets the window handle its show and resize events, so that the grab and the control
    // positions below come from the final layout.
    QApplication::processEvents();
    QImage figura(kLarguraAjuda, kAlturaAjuda, QImage::Format_RGB888);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, kLarguraAjuda, kTitulo, QColor(48, 79, 134));
    QFont fonte = p.font();
    fonte.setPixelSize(16);
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(QRect(12, 0, 400, kTitulo), Qt::AlignVCenter, QStringLiteral("Quizarno"));
    p.drawImage(0, kTitulo, janela.grab().toImage());
    // Moves the origin to the window's top left corner for Chamada: a call-out at y = 95 is
    // painted at y = 137 of the picture. The grab was placed before this, with the offset given by
    // hand.
    p.translate(0, kTitulo);
    Chamada(p, janela, *Filho<QWidget>(janela, "LabeledEditCodigo"), QRect(20, 95, 250, 46),
            QStringLiteral("O número é incrementado automaticamente"));
    Chamada(p, janela, *Filho<QWidget>(janela, "BitBtnAdicionar"), QRect(560, 120, 470, 62),
            QStringLiteral("\"Adicionar Questão\" só fica habilitado depois de preencher o texto da questão, "
                           "as alternativas e o gabarito"));
    Chamada(
        p, janela, *Filho<QWidget>(janela, "RichEditA"), QRect(200, 520, 360, 46),
        QStringLiteral("Siga o formato mostrado: uma alternativa por linha, começando por A), B), C), D)"));
    Chamada(p, janela, *Filho<QWidget>(janela, "BotaoImagemTexto"), QRect(1045, 150, 290, 44),
            QStringLiteral("\"Inserir imagem…\" põe uma figura no texto, onde está o cursor"));
    Chamada(p, janela, *Filho<QWidget>(janela, "RichEditFeedBack"), QRect(930, 230, 330, 40),
            QStringLiteral("A justificativa deve ser bem fundamentada"));
    Chamada(p, janela, *Filho<QWidget>(janela, "RichEditFeedBack"), QRect(880, 520, 460, 46),
            QStringLiteral("Nos comentários, não se refira às letras A a D: as alternativas mudam de lugar"));
    p.end();
    return figura;
}

// An import of the example bank in the "Texto Question" layout, the open dialog answered by a timer.
void Importar(TFormGeraImportMoodle& janela, const QString& banco) {
    janela.DefinirDisciplina(QStringLiteral("Física"));
    Filho<QAbstractButton>(janela, "Tipo2")->click();
    QTimer resposta;
    // The click on BitBtnLocalizar doesn't return while the modal dialog is open, so the answer
    // must be set up before it. Each tick does nothing until a file dialog is the active modal
    // widget.
    resposta.setInterval(10);
    QObject::connect(&resposta, &QTimer::timeout, [&] {
        if (auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(banco);
            // QFileDialog declares done() as protected; through QDialog it is public, and being
            // virtual it still runs the file dialog's own version.
            static_cast<QDialog*>(dialogo)->done(QDialog::Accepted);
        }
    });
    resposta.start();
    Filho<QAbstractButton>(janela, "BitBtnLocalizar")->click();
    // The import runs on its own thread; the window hears of its end through its event queue.
    while (janela.Importando()) {
        // Sleeps until an event comes instead of spinning. The timer above is still running, so
        // the condition is looked at again at least every few ticks.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Shows the window, lets it lay itself out and writes its picture, in the format given by the
// file's suffix. A failure is printed and returned, not fatal.
bool Salvar(QWidget& janela, const QString& caminho) {
    janela.show();
    QApplication::processEvents();
    const bool ok = janela.grab().save(caminho);
    std::printf("%s %s\n", ok ? "gravado" : "FALHOU", qPrintable(caminho));
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizarno"));
    if (argc < 2) {
        std::fprintf(stderr, "uso: quizarno_capturas PASTA [AJUDA.jpg]\n");
        return 2;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[1]));
    // The flag is combined with &=, which evaluates its right side even when the flag is already
    // false, so one failed save doesn't stop the later ones.
    bool ok = true;

    TFormGeraQuizarno principal;
    PreencherExemplo(principal);
    ok &= Salvar(principal, pasta.filePath(QStringLiteral("janela-principal.png")));
    if (argc > 2) {
        // Resizes the main window, so this has to come after its own picture was taken.
        const QImage figura = FiguraDeAjuda(principal);
        const bool gravou = figura.save(QString::fromLocal8Bit(argv[2]), "JPG", 90);
        std::printf("%s %s\n", gravou ? "gravado" : "FALHOU", argv[2]);
        ok &= gravou;
    }

    TFormGeraImportMoodle importacao;
    // Clears a maximised or similar state, under which the size set next would not hold.
    importacao.setWindowState(Qt::WindowNoState);
    importacao.resize(1366, 700);
    importacao.show();
    Importar(importacao, QStringLiteral(QUIZARNO_TEST_DATA "/importar/texto_exemplo.txt"));
    ok &= Salvar(importacao, pasta.filePath(QStringLiteral("janela-importacao.png")));

    // The preview of the quiz just imported, as "&Visualizar" opens it.
    Filho<QPushButton>(importacao, "BitBtnVisualizar")->click();
    // The click returns no pointer to the preview, so it is looked for among the top-level windows
    // by type and visibility.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* previa = qobject_cast<TFormPrevia*>(w); previa != nullptr && previa->isVisible()) {
            // Once its first page is in and the file checked.
            QEventLoop laco;
            // With the loop as context object, the connection goes when the loop does, and the
            // lambda can't run on a dead loop.
            QObject::connect(previa, &TFormPrevia::EstadoMudou, &laco, [&] {
                if (!previa->Ocupada()) {
                    laco.quit();
                }
            });
            QTimer::singleShot(30000, &laco, &QEventLoop::quit);
            // Looked at before waiting: if the preview is already done, no further signal may come
            // and the loop would sit out its 30 seconds. After a timeout the picture is taken as
            // the window stands.
            if (previa->Ocupada()) {
                laco.exec();
            }
            ok &= Salvar(*previa, pasta.filePath(QStringLiteral("janela-previa.png")));
            previa->close();
        }
    }

    // A bank with problems: the list under the panes, and the source at the first problem's line.
    TFormGeraImportMoodle problemas;
    problemas.setWindowState(Qt::WindowNoState);
    problemas.resize(1366, 700);
    problemas.show();
    Importar(problemas, QStringLiteral(QUIZARNO_TEST_DATA "/achados/texto.txt"));
    ok &= Salvar(problemas, pasta.filePath(QStringLiteral("janela-importacao-problemas.png")));
    auto* lista = Filho<QTreeWidget>(problemas, "ListaProblemas");
    lista->setCurrentItem(lista->topLevelItem(0));
    // Emitted by hand in place of a double click; over a direct connection the handler has
    // finished when this returns, so Fonte() can be checked next.
    emit lista->itemActivated(lista->topLevelItem(0), 0);
    if (problemas.Fonte() != nullptr) {
        ok &= Salvar(*problemas.Fonte(), pasta.filePath(QStringLiteral("janela-fonte.png")));
    } else {
        std::fprintf(stderr, "a fonte não abriu\n");
        ok = false;
    }

    TFormSaida saida;
    saida.Acrescentar("<quiz>");
    saida.Acrescentar("</quiz>");
    ok &= Salvar(saida, pasta.filePath(QStringLiteral("janela-saida.png")));

    TFormTabela tabela;
    Filho<QPushButton>(tabela, "BitBtnDefinir")->click();
    ok &= Salvar(tabela, pasta.filePath(QStringLiteral("janela-tabela.png")));

    TFormImage ajuda;
    ok &= Salvar(ajuda, pasta.filePath(QStringLiteral("janela-ajuda.png")));
    // 1 means that a save failed or the source window didn't open; wrong usage has returned 2
    // above.
    return ok ? 0 : 1;
}
