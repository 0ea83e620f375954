/*
 * Shows the quiz text in an editable box from which the user can copy, preview or save it. Text
 * arrives through Acrescentar or Mostrar, which raise Escrevendo_ while they write, so that the
 * textChanged handler counts just the user's edits in Modificado_. Saving and previewing both read
 * the box through TextoDaCaixa, edits included. A successful save clears Modificado_, keeps the
 * path in Arquivo_ and emits QuizGravado. Both ways of closing go through PodeDescartar, which
 * asks before unsaved edits are dropped.
 */
#include "windows/form_saida.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>

#include "comum/dialogos.h"
#include "comum/estilo.h"
#include "comum/gravacao_quiz.h"
#include "comum/janelas.h"
#include "comum/mensagens.h"
#include "comum/rotulo_elidido.h"
#include "comum/teclado.h"
#include "comum/texto_qt.h"
#include "cp1252/saida.h"
#include "windows/form_previa.h"

namespace quizarno::gui {

namespace {
constexpr int kLargura = 1215;
constexpr int kAltura = 636;
}  // namespace

TFormSaida::TFormSaida(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("FormSaida"));
    setWindowTitle(QStringLiteral("FormSaida"));
    QWidget* GroupBox1 = AreaAzul(*this);

    auto* grade = new QGridLayout(GroupBox1);
    auto* Label1 = new RotuloElidido(
        QStringLiteral(
            "Selecione o texto (Ctrl + A), copie (Ctrl + C) e Salva em um arquivo com extensão .xml"),
        GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Negrito(*Label1);
    // The widgets are created with GroupBox1 as their parent, so Qt deletes them with it; the
    // pointers kept in members must not be deleted by hand.
    BitBtnSalvarComo = new QPushButton(QStringLiteral("Salvar como…"), GroupBox1);
    BitBtnSalvarComo->setObjectName(QStringLiteral("BitBtnSalvarComo"));
    BitBtnSalvarComo->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BitBtnVisualizar = new QPushButton(QStringLiteral("&Visualizar"), GroupBox1);
    BitBtnVisualizar->setObjectName(QStringLiteral("BitBtnVisualizar"));
    BitBtnVisualizar->setToolTip(QStringLiteral("Mostra as questões como o aluno as verá no Moodle"));
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), GroupBox1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    RichEditTextoSave = new QPlainTextEdit(GroupBox1);
    RichEditTextoSave->setObjectName(QStringLiteral("RichEditTextoSave"));
    RichEditTextoSave->setLineWrapMode(QPlainTextEdit::NoWrap);
    CaixaMultilinha(*RichEditTextoSave);
    QFont fonte = RichEditTextoSave->font();
    fonte.setPointSize(10);
    RichEditTextoSave->setFont(fonte);
    TabMudaFoco(*RichEditTextoSave);
    // The window opens with the focus in the text, so that Ctrl+A, Ctrl+C (its caption says so) copy it.
    RichEditTextoSave->setFocus();
    // textChanged also fires for changes made by the program. Code that fills or empties the box
    // must therefore hold Escrevendo_ true meanwhile, or the window would ask about edits the user
    // did not make.
    connect(RichEditTextoSave, &QPlainTextEdit::textChanged, this, [this] {
        if (!Escrevendo_) {
            Modificado_ = true;
        }
    });
    // Where the last "Salvar como…" put the file.
    LabelMsg = new RotuloElidido(GroupBox1);
    LabelMsg->setObjectName(QStringLiteral("LabelMsg"));
    NotaVermelha(*LabelMsg);

    grade->addWidget(Label1, 0, 0);
    grade->addWidget(LabelMsg, 1, 0);
    // The buttons span rows 0 and 1, beside the caption and the message below it. The text takes
    // row 2 across the four columns and, with the stretch set below, receives the spare height.
    grade->addWidget(BitBtnVisualizar, 0, 1, 2, 1);
    grade->addWidget(BitBtnSalvarComo, 0, 2, 2, 1);
    grade->addWidget(BitBtn1, 0, 3, 2, 1);
    grade->addWidget(RichEditTextoSave, 2, 0, 1, 4);
    grade->setColumnStretch(0, 1);
    grade->setRowStretch(2, 1);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormSaida::BitBtn1Click);
    connect(BitBtnSalvarComo, &QPushButton::clicked, this, &TFormSaida::BitBtnSalvarComoClick);
    connect(BitBtnVisualizar, &QPushButton::clicked, this, &TFormSaida::BitBtnVisualizarClick);

    AjustarATela(*this, QSize(kLargura, kAltura));
}

void TFormSaida::Acrescentar(std::string_view entrada) {
    Escrevendo_ = true;
    // This cursor belongs to the document, not to the widget, so text the user has selected is not
    // replaced by the new entry.
    QTextCursor cursor(RichEditTextoSave->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ParaQString(entrada) + u'\n');
    Escrevendo_ = false;
}

void TFormSaida::Mostrar(std::string_view texto) {
    Escrevendo_ = true;
    PorTexto(*RichEditTextoSave, texto);
    Escrevendo_ = false;
}

// True when nothing would be lost or the user agrees to lose it. The test of Modificado_ comes
// first, so an unchanged text closes without a question.
bool TFormSaida::PodeDescartar() {
    return !Modificado_ ||
           PerguntarSimNao(this, QStringLiteral("O texto foi alterado e não foi salvo. Fechar mesmo assim?"));
}

void TFormSaida::BitBtn1Click() {
    if (!PodeDescartar()) {
        return;
    }
    // close() runs closeEvent, which calls PodeDescartar again; with the flag already down the
    // user is not asked twice. Escrevendo_ guards clear() for the same reason, since its
    // textChanged would raise the flag again.
    Modificado_ = false;
    Escrevendo_ = true;
    RichEditTextoSave->clear();
    Escrevendo_ = false;
    close();
}

// Runs for the title bar's close button as well as for close(). Ignoring the event keeps the
// window open with its text. Unlike BitBtn1Click, this handler does not empty the box.
void TFormSaida::closeEvent(QCloseEvent* evento) {
    if (!PodeDescartar()) {
        evento->ignore();
        return;
    }
    Modificado_ = false;
    QWidget::closeEvent(evento);
}

void TFormSaida::BitBtnSalvarComoClick() {
    // The dialog starts with the name of the last saved file, or with NomeSugerido_ before the
    // first save. An empty answer leaves the text, the flag and the message as they were.
    const QString caminho = EscolherArquivoParaSalvar(
        this, kFiltroQuiz, QStringLiteral("xml"), {},
        Arquivo_.isEmpty() ? NomeSugerido_ : QFileInfo(Arquivo_).fileName(), QStringLiteral("saida/salvar"));
    if (caminho.isEmpty()) {
        return;
    }
    const QStringList gravados = GravarQuiz(this, caminho, TextoDaCaixa(*RichEditTextoSave));
    // An empty list means no file to record, so Modificado_ stays up and closing still asks.
    if (gravados.isEmpty()) {
        return;
    }
    Modificado_ = false;
    // One save may yield several files; the first stands for them all. The flag and the path are
    // set before the signal, so a slot that reads Modificado() or Arquivo() sees the new state.
    Arquivo_ = gravados.constFirst();
    emit QuizGravado();
    // Several files show the first path in full and just the name of the last: three parts read
    // "Salvo em 3 arquivos: …/quiz-1.xml … quiz-3.xml". The two texts go in through a single arg
    // call, so a "%3" inside the first path is not taken for a placeholder.
    LabelMsg->setText(gravados.size() == 1
                          ? QStringLiteral("Salvo em %1").arg(QDir::toNativeSeparators(gravados.constFirst()))
                          : QStringLiteral("Salvo em %1 arquivos: %2 … %3")
                                .arg(gravados.size())
                                .arg(QDir::toNativeSeparators(gravados.constFirst()),
                                     QFileInfo(gravados.constLast()).fileName()));
}

// After an edit the title goes back to the suggested name: text saved as prova.xml and then
// changed opens as "quiz.xml (não salvo)" if that is the suggestion. Previewing leaves Modificado_
// alone.
void TFormSaida::BitBtnVisualizarClick() {
    // The preview reads the bytes a save would write, so it shows what Moodle will import.
    // Named after the file it was saved to, or the name a save would suggest.
    const QString titulo = Arquivo_.isEmpty() || Modificado_ ? NomeSugerido_ + QStringLiteral(" (não salvo)")
                                                             : QFileInfo(Arquivo_).fileName();
    const cp1252::Texto quiz = TextoDaCaixa(*RichEditTextoSave);
    TFormPrevia::Abrir(this, {quiz}, titulo);
}

}  // namespace quizarno::gui
