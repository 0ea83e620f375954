/*
 * Builds the question editor's main window in code and turns its events into changes of the editor
 * state Estado_ and of the buttons. The constructor creates the widgets through the Montar...
 * methods, then links the tab order and the picture lookup, and lets FormCreate reset the state
 * last, since each of these steps uses widgets made before it. Keys and mouse events on the number
 * box, the answer letters, the feedback box and the label commands arrive through eventFilter,
 * which hands them to small handlers. Adicionadas_ and Gravadas_ are compared on closing to tell
 * whether added questions are still unsaved.
 */
#include "app/form_gera_quizarno.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "comum/arquivo_arrastado.h"
#include "comum/caixa_com_imagens.h"
#include "comum/dialogos.h"
#include "comum/estilo.h"
#include "comum/janelas.h"
#include "comum/mensagens.h"
#include "comum/rotulo_elidido.h"
#include "comum/teclado.h"
#include "comum/texto_qt.h"
#include "editor/estado.h"
#include "editor/salvar.h"
#include "import/form_gera_import_moodle.h"
#include "windows/form_image.h"
#include "windows/form_saida.h"
#include "windows/form_tabela.h"

namespace quizarno::gui {

namespace {

// The size asked of AjustarATela at the end of the constructor.
constexpr int kLargura = 1374;
constexpr int kAltura = 644;
// Used twice, as the window's own margins and as those of the sky-blue area, so both frames stay
// equally wide.
constexpr int kBorda = 5;
// The captions are also the values: N11Click parses the chosen one back into an answer index, so a
// caption must remain a whole number. "-1" clears the answer key and "0" picks the first letter.
const char* const kItensMarcar[] = {"-1", "0", "1", "2", "3", "4"};
// Object names, paired by position with kItensMarcar. MontarMenu walks both arrays with a fixed
// count of six, so an entry added to one needs its partner in the other and a new loop bound.
const char* const kNomesMarcar[] = {"N11", "A1", "B1", "N21", "N31", "N41"};
const QString kTabelaCopiada = QStringLiteral("Tabela copiada: cole-a com Ctrl+V na questão");

// Expects a count above zero, which closeEvent ensures. 1 gives the singular sentence; 3 gives "Há
// 3 questões adicionadas…".
QString PerguntaNaoSalvas(int quantas) {
    return quantas == 1
               ? QStringLiteral("Há 1 questão adicionada e não salva. Fechar mesmo assim?")
               : QStringLiteral("Há %1 questões adicionadas e não salvas. Fechar mesmo assim?").arg(quantas);
}

// The parent passed in owns the label, so no caller deletes it. The same holds for the other small
// builders below.
QLabel* Rotulo(const QString& nome, const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    return rotulo;
}

// A label whose text may be longer than the room it gets: it is cut with "…" instead of widening the
// window.
QLabel* RotuloLongo(const QString& nome, const QString& texto, QWidget* pai) {
    auto* rotulo = new RotuloElidido(texto, pai);
    rotulo->setObjectName(nome);
    return rotulo;
}

// Shared setup of the question, alternatives and feedback boxes. The custom menu policy makes a
// box emit customContextMenuRequested instead of opening a menu itself, so whoever creates a box
// must connect that signal, as the Montar... methods do with MenuDaCaixa.
CaixaComImagens* CaixaDeTexto(const QString& nome, QWidget* pai) {
    auto* caixa = new CaixaComImagens(pai);
    caixa->setObjectName(nome);
    // Formatted text pasted or dropped by the user comes in as plain text, without its fonts and
    // colours.
    caixa->setAcceptRichText(false);
    CaixaMultilinha(*caixa);
    TabMudaFoco(*caixa);
    // Its own menu (cut, copy, paste…) with "Marcar" added.
    caixa->setContextMenuPolicy(Qt::CustomContextMenu);
    return caixa;
}

QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    return botao;
}

// A label used as a command: sky blue, with its own background so that hovering can light it.
QLabel* RotuloComando(const QString& nome, const QString& texto, const QString& dica, QWidget* pai) {
    QLabel* rotulo = Rotulo(nome, texto, pai);
    rotulo->setToolTip(dica);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setFixedSize(20, 20);
    // Without tracking, a widget gets move events only while a mouse button is held; eventFilter
    // relies on them, besides Enter, to light the label.
    rotulo->setMouseTracking(true);
    rotulo->setCursor(Qt::PointingHandCursor);
    // Must be the colour Label6MouseLeave restores, or the label would look different after the
    // first hover.
    PintarFundo(*rotulo, kAzulCeu);
    return rotulo;
}

}  // namespace

// The order matters. The three areas create the widgets that OrdenarTabulacao, the picture lookup
// and FormCreate dereference, and MontarMenu creates Marcar1, which MenuDaCaixa reads when a box's
// menu is opened.
TFormGeraQuizarno::TFormGeraQuizarno(QWidget* pai) : QMainWindow(pai) {
    setObjectName(QStringLiteral("FormGeraQuizarno"));
    setWindowTitle(QStringLiteral("Quizarno"));
    // The application may quit once the last visible window carrying this attribute has closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    // Needed for dragEnterEvent and dropEvent to be called at all.
    setAcceptDrops(true);
    PintarFundo(*this, kCreme);
    // The cream border around the sky-blue area and the status bar.
    setContentsMargins(kBorda, kBorda, kBorda, kBorda);

    auto* GroupBox1 = new QWidget(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    PintarFundo(*GroupBox1, kAzulCeu);
    auto* coluna = new QVBoxLayout(GroupBox1);
    coluna->setContentsMargins(kBorda, kBorda, kBorda, kBorda);

    auto* Panel1 = new QFrame(GroupBox1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    PintarFundo(*Panel1, kVerdeDinheiro);
    MontarFaixaDeComandos(*Panel1);
    coluna->addWidget(Panel1);

    auto* GroupBox2 = new QGroupBox(GroupBox1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    MontarAreaDaQuestao(*GroupBox2);
    // The question and answer areas both have stretch 1 and the command strip has none, so spare
    // height is shared between the two areas.
    coluna->addWidget(GroupBox2, 1);

    auto* GroupBox3 = new QGroupBox(GroupBox1);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    MontarAreaDaResposta(*GroupBox3);
    coluna->addWidget(GroupBox3, 1);

    // The output buffer lives here, never shown.
    RichEditSalvar = new QPlainTextEdit(GroupBox1);
    RichEditSalvar->setObjectName(QStringLiteral("RichEditSalvar"));
    // Disabled and hidden, the buffer takes no typing; its text changes from code, and each change
    // re-evaluates the save button through RichEditSalvarChange.
    RichEditSalvar->setEnabled(false);
    RichEditSalvar->setVisible(false);
    connect(RichEditSalvar, &QPlainTextEdit::textChanged, this, &TFormGeraQuizarno::RichEditSalvarChange);

    setCentralWidget(GroupBox1);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    PintarFundo(*statusBar(), kCreme);
    // Single-text mode: a label of its own, which menus' status tips cannot clear.
    StatusBar1Texto = new QLabel(statusBar());
    StatusBar1Texto->setObjectName(QStringLiteral("StatusBar1Texto"));
    statusBar()->addWidget(StatusBar1Texto, 1);
    MontarMenu();
    OrdenarTabulacao();
    // A picture's label pasted into a box comes back as its thumbnail while the editor holds it.
    for (CaixaComImagens* caixa : {RichEditTexto, RichEditA, RichEditFeedBack}) {
        // The lookup reads Estado_.imagens at the moment of the call, so pictures added later are
        // found too. It compares names exactly, returns a copy of the bytes of the first match,
        // and gives nullopt for an unknown name.
        caixa->DefinirProcura([this](const QString& nome) -> std::optional<QByteArray> {
            for (const comum::Imagem& imagem : Estado_.imagens) {
                if (QString::fromStdString(imagem.nome) == nome) {
                    return QByteArray::fromStdString(imagem.bytes);
                }
            }
            return std::nullopt;
        });
    }
    // F1 shows the help picture, as "?" does.
    auto* ajuda = new QShortcut(QKeySequence(Qt::Key_F1), this);
    ajuda->setObjectName(QStringLiteral("AtalhoAjuda"));
    connect(ajuda, &QShortcut::activated, this, &TFormGeraQuizarno::LabelAjudaClick);

    AjustarATela(*this, QSize(kLargura, kAltura));
    // Last, because it clears the output buffer and the message label and writes into the status
    // label, which must all exist by now.
    FormCreate();
}

// Chains the widgets pair by pair. A widget missing from the list keeps whatever place Qt gave it,
// so a new box or button should be added here as well.
void TFormGeraQuizarno::OrdenarTabulacao() {
    // The order the boxes are filled in: number, subject, question, answer key, alternatives, feedback;
    // then the buttons. Tab stops once in the answer key (at its checked letter); the arrows move between
    // the letters.
    std::vector<QWidget*> ordem{LabeledEditCodigo, LabeledEditDisciplina, RichEditTexto};
    for (QAbstractButton* letra : GrupoGabarito->buttons()) {
        ordem.push_back(letra);
    }
    // The casts give the braced list one common element type; without them it cannot be deduced
    // from boxes and buttons mixed together.
    for (QWidget* w : {static_cast<QWidget*>(RichEditA), static_cast<QWidget*>(RichEditFeedBack),
                       static_cast<QWidget*>(BitBtnAbrirArquivo), static_cast<QWidget*>(BitBtnAdicionar),
                       static_cast<QWidget*>(SalvarBitBtn), static_cast<QWidget*>(BitBtn1),
                       static_cast<QWidget*>(BitBtnTabela), static_cast<QWidget*>(BotaoImagemTexto),
                       static_cast<QWidget*>(BotaoImagemFeedback)}) {
        ordem.push_back(w);
    }
    // Links (0,1), (1,2) and so on, front to back: each call places its second widget after its
    // first, so the chain has to grow from the start. Writing i + 1 < size rather than i < size -
    // 1 also holds for an empty list, where the unsigned subtraction would wrap.
    for (std::size_t i = 0; i + 1 < ordem.size(); ++i) {
        setTabOrder(ordem[i], ordem[i + 1]);
    }
}

// Lays the strip out as a grid of two rows: captions above their boxes on the left, buttons
// spanning both rows, and the two red notes stacked in column 4.
void TFormGeraQuizarno::MontarFaixaDeComandos(QWidget& painel) {
    auto* grade = new QGridLayout(&painel);
    grade->setContentsMargins(8, 4, 8, 4);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(2);

    LabeledEditCodigo = new QLineEdit(&painel);
    LabeledEditCodigo->setObjectName(QStringLiteral("LabeledEditCodigo"));
    LabeledEditCodigo->setToolTip(QStringLiteral("Nº Autoincrementável"));
    LabeledEditCodigo->setFixedWidth(70);
    // Key presses pass through eventFilter first, where LabeledEditCodigoKeyPress refuses typed
    // characters that are not digits.
    LabeledEditCodigo->installEventFilter(this);
    FundoDeCaixa(*LabeledEditCodigo);
    QLabel* numero = Rotulo(QStringLiteral("LabeledEditCodigoLabel"), QStringLiteral("Número"), &painel);
    numero->setBuddy(LabeledEditCodigo);

    LabeledEditDisciplina = new QLineEdit(&painel);
    LabeledEditDisciplina->setObjectName(QStringLiteral("LabeledEditDisciplina"));
    LabeledEditDisciplina->setMinimumWidth(180);
    FundoDeCaixa(*LabeledEditDisciplina);
    QLabel* disciplina =
        Rotulo(QStringLiteral("LabeledEditDisciplinaLabel"), QStringLiteral("Disciplina"), &painel);
    disciplina->setBuddy(LabeledEditDisciplina);

    // The "&" marks the Alt key of each button. This one uses B because "Adicionar" takes A; the
    // others use S and F, so the four do not clash.
    BitBtnAbrirArquivo =
        Botao(QStringLiteral("BitBtnAbrirArquivo"), QStringLiteral("A&brir Arquivo"), &painel);
    BitBtnAbrirArquivo->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    BitBtnAdicionar = Botao(QStringLiteral("BitBtnAdicionar"), QStringLiteral("&Adicionar Questão"), &painel);
    BitBtnAdicionar->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    // Starts disabled; RichEditTextoChange has the state worked out again once an answer letter is
    // chosen.
    BitBtnAdicionar->setEnabled(false);
    SalvarBitBtn = Botao(QStringLiteral("SalvarBitBtn"), QStringLiteral("&Salvar"), &painel);
    SalvarBitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // Starts disabled, as there is no output yet; RichEditSalvarChange enables it when
    // Estado_.saida has content.
    SalvarBitBtn->setEnabled(false);
    BitBtn1 = Botao(QStringLiteral("BitBtn1"), QStringLiteral("&Fechar"), &painel);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    for (QPushButton* botao : {BitBtnAbrirArquivo, BitBtnAdicionar, SalvarBitBtn, BitBtn1}) {
        botao->setMinimumHeight(34);
    }

    QLabel* Label15 = RotuloLongo(
        QStringLiteral("Label15"),
        QStringLiteral("As imagens do banco ou inseridas no editor vão dentro do arquivo do questionário"),
        &painel);
    QLabel* Label16 = RotuloLongo(
        QStringLiteral("Label16"),
        QStringLiteral("Após preencher e adicionar todas as questões, salvar em arquivo"), &painel);
    NotaVermelha(*Label15);
    NotaVermelha(*Label16);

    grade->addWidget(numero, 0, 0);
    grade->addWidget(LabeledEditCodigo, 1, 0);
    grade->addWidget(disciplina, 0, 1);
    grade->addWidget(LabeledEditDisciplina, 1, 1);
    // Row 0, column 2, two rows high and one column wide: the button stands beside both the
    // captions and the boxes.
    grade->addWidget(BitBtnAbrirArquivo, 0, 2, 2, 1);
    grade->addWidget(BitBtnAdicionar, 0, 3, 2, 1);
    grade->addWidget(Label15, 0, 4);
    grade->addWidget(Label16, 1, 4);
    grade->addWidget(SalvarBitBtn, 0, 5, 2, 1);
    grade->addWidget(BitBtn1, 0, 6, 2, 1);
    // The notes' column takes the spare width. Their labels cut their text when it does not fit,
    // so a narrow window shortens the notes and not the buttons.
    grade->setColumnStretch(4, 1);

    connect(BitBtnAbrirArquivo, &QPushButton::clicked, this, &TFormGeraQuizarno::BitBtnAbrirArquivoClick);
    connect(BitBtnAdicionar, &QPushButton::clicked, this, &TFormGeraQuizarno::BitBtnAdicionarClick);
    connect(SalvarBitBtn, &QPushButton::clicked, this, &TFormGeraQuizarno::SalvarBitBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormGeraQuizarno::BitBtn1Click);
}

void TFormGeraQuizarno::MontarAreaDaQuestao(QGroupBox& area) {
    auto* coluna = new QVBoxLayout(&area);
    auto* linha = new QHBoxLayout;
    QLabel* Label1 =
        Rotulo(QStringLiteral("Label1"), QStringLiteral("Questão (Digite aqui o texto da questão)"), &area);
    QLabel* Label13 = Rotulo(QStringLiteral("Label13"), QStringLiteral("(Obrigatório preencher)"), &area);
    NotaVermelha(*Label13);
    // The initial text is a placeholder that FormCreate clears before the constructor ends. Later
    // the label carries short notices, such as the one set after a table is copied.
    LabelMsg = RotuloLongo(QStringLiteral("LabelMsg"), QStringLiteral("LabelMsg"), &area);
    NotaVermelha(*LabelMsg);
    LabelAjuda = Rotulo(QStringLiteral("LabelAjuda"), QStringLiteral("?"), &area);
    LabelAjuda->setToolTip(QStringLiteral("Ajuda (F1)"));
    LabelAjuda->setCursor(Qt::PointingHandCursor);
    QFont grande = LabelAjuda->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 8);
    LabelAjuda->setFont(grande);
    // A QLabel has no clicked signal, so the mouse release is caught in eventFilter.
    LabelAjuda->installEventFilter(this);
    linha->addWidget(Label1);
    linha->addWidget(Label13);
    linha->addSpacing(30);
    linha->addWidget(LabelMsg, 1);
    BotaoImagemTexto = Botao(QStringLiteral("BotaoImagemTexto"), QStringLiteral("Inserir imagem…"), &area);
    BotaoImagemTexto->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BotaoImagemTexto->setToolTip(QStringLiteral("Inserir uma imagem no texto da questão, no cursor"));
    linha->addWidget(BotaoImagemTexto);
    linha->addWidget(LabelAjuda);
    coluna->addLayout(linha);

    RichEditTexto = CaixaDeTexto(QStringLiteral("RichEditTexto"), &area);
    coluna->addWidget(RichEditTexto, 1);
    // The alternatives box and the answer letters lead to the same slot, so a change in any of the
    // three re-evaluates the add button.
    connect(RichEditTexto, &QTextEdit::textChanged, this, &TFormGeraQuizarno::RichEditTextoChange);
    connect(RichEditTexto, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { MenuDaCaixa(*RichEditTexto, ponto); });
    // The box is fixed per button: this one inserts into the question whatever has the focus, and
    // the button beside the feedback inserts there.
    connect(BotaoImagemTexto, &QPushButton::clicked, this, [this] { InserirImagem(*RichEditTexto); });
}

// Builds, from left to right, the answer letters, the alternatives, and the feedback with its
// column of formatting commands. The alternatives and the feedback share the spare width equally;
// the letters take only what they need.
void TFormGeraQuizarno::MontarAreaDaResposta(QGroupBox& area) {
    auto* linha = new QHBoxLayout(&area);

    RadioGroupGabarito = new QGroupBox(QStringLiteral("Gabarito"), &area);
    RadioGroupGabarito->setObjectName(QStringLiteral("RadioGroupGabarito"));
    // A QButtonGroup is exclusive by default, so at most one letter is checked; SelecionarGabarito
    // has to suspend that to clear the choice.
    GrupoGabarito = new QButtonGroup(RadioGroupGabarito);
    auto* letras = new QVBoxLayout(RadioGroupGabarito);
    int indice = 0;
    for (const std::string_view letra : editor::kLetrasGabarito) {
        const QString texto = ParaQString(letra);
        auto* item = new QRadioButton(texto, RadioGroupGabarito);
        item->setObjectName(QStringLiteral("Gabarito") + texto);
        item->installEventFilter(this);
        // The id is the letter's position in kLetrasGabarito, counted from 0. IndiceGabarito,
        // SelecionarGabarito and the arrow keys all depend on ids without gaps in that order.
        GrupoGabarito->addButton(item, indice++);
        letras->addWidget(item);
    }
    // idClicked is emitted for a user's click and for click(), but not for setChecked().
    // GabaritoKeyPress therefore uses click(), and SelecionarGabarito calls RichEditTextoChange
    // itself.
    connect(GrupoGabarito, &QButtonGroup::idClicked, this, [this](int) { RichEditTextoChange(); });
    linha->addWidget(RadioGroupGabarito);

    auto* alternativas = new QVBoxLayout;
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(
        RotuloLongo(QStringLiteral("Label2"), QStringLiteral("Coloque aqui o texto da alternativas"), &area));
    QLabel* Label12 = RotuloLongo(QStringLiteral("Label12"),
                                  QStringLiteral("(Obrigatório preencher alternativas e gabarito)"), &area);
    NotaVermelha(*Label12);
    titulo->addWidget(Label12, 1);
    alternativas->addLayout(titulo);
    RichEditA = CaixaDeTexto(QStringLiteral("RichEditA"), &area);
    alternativas->addWidget(RichEditA, 1);
    connect(RichEditA, &QTextEdit::textChanged, this, &TFormGeraQuizarno::RichEditTextoChange);
    connect(RichEditA, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { MenuDaCaixa(*RichEditA, ponto); });
    linha->addLayout(alternativas, 1);

    auto* retorno = new QVBoxLayout;
    retorno->addWidget(RotuloLongo(
        QStringLiteral("Label9"),
        QStringLiteral("COMENTÁRIOS, JUSTIFICATIVA - (Digite aqui o \"Feedback\" da questão)"), &area));
    auto* caixa = new QHBoxLayout;
    auto* comandos = new QVBoxLayout;
    Label3 = RotuloComando(QStringLiteral("Label3"), QStringLiteral("B"), QStringLiteral("Negrito"), &area);
    // A copy of the label's font is changed and set back. It is fetched afresh for each label, so
    // that bold does not carry over into the italic and underlined ones.
    QFont fonte = Label3->font();
    fonte.setBold(true);
    Label3->setFont(fonte);
    Label6 = RotuloComando(QStringLiteral("Label6"), QStringLiteral("i"), QStringLiteral("Itálico"), &area);
    fonte = Label6->font();
    fonte.setItalic(true);
    Label6->setFont(fonte);
    Label7 = RotuloComando(QStringLiteral("Label7"), QStringLiteral("S"), QStringLiteral("Sublinhar"), &area);
    fonte = Label7->font();
    fonte.setUnderline(true);
    Label7->setFont(fonte);
    BitBtnTabela = Botao(QStringLiteral("BitBtnTabela"), QString(), &area);
    BitBtnTabela->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtnTabela->setFixedSize(20, 20);
    BitBtnTabela->setToolTip(QStringLiteral("Tabela"));
    BotaoImagemFeedback = Botao(QStringLiteral("BotaoImagemFeedback"), QString(), &area);
    BotaoImagemFeedback->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BotaoImagemFeedback->setFixedSize(20, 20);
    BotaoImagemFeedback->setToolTip(QStringLiteral("Inserir imagem…"));
    // These labels act as buttons: hover and click reach them through eventFilter, which tells
    // them apart by pointer.
    for (QLabel* rotulo : {Label3, Label6, Label7}) {
        rotulo->installEventFilter(this);
        comandos->addWidget(rotulo);
    }
    comandos->addWidget(BitBtnTabela);
    comandos->addWidget(BotaoImagemFeedback);
    comandos->addStretch(1);
    caixa->addLayout(comandos);
    RichEditFeedBack = CaixaDeTexto(QStringLiteral("RichEditFeedBack"), &area);
    RichEditFeedBack->installEventFilter(this);
    connect(RichEditFeedBack, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { MenuDaCaixa(*RichEditFeedBack, ponto); });
    caixa->addWidget(RichEditFeedBack, 1);
    retorno->addLayout(caixa, 1);
    linha->addLayout(retorno, 1);
    connect(BitBtnTabela, &QPushButton::clicked, this, &TFormGeraQuizarno::BitBtnTabelaClick);
    connect(BotaoImagemFeedback, &QPushButton::clicked, this, [this] { InserirImagem(*RichEditFeedBack); });
}

// Creates the "Marcar" actions once. The window's own menu shows them directly and MenuDaCaixa
// lends the same actions to each box's menu, so one connection per action serves all of them.
void TFormGeraQuizarno::MontarMenu() {
    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    Marcar1 = PopupMenu1_->addMenu(QStringLiteral("Marcar"));
    Marcar1->setObjectName(QStringLiteral("Marcar1"));
    for (int i = 0; i < 6; ++i) {
        QAction* item = Marcar1->addAction(QString::fromLatin1(kItensMarcar[i]));
        item->setObjectName(QString::fromLatin1(kNomesMarcar[i]));
        // The item is captured by value as a pointer; it belongs to Marcar1, which lives as long
        // as the window.
        connect(item, &QAction::triggered, this, [this, item] { N11Click(*item); });
    }
}

// Builds a fresh menu for each request, because the standard entries depend on the box's selection
// and clipboard at that moment. The menu deletes itself on closing.
void TFormGeraQuizarno::MenuDaCaixa(QTextEdit& caixa, const QPoint& ponto) {
    QMenu* menu = caixa.createStandardContextMenu(ponto);
    menu->setObjectName(QStringLiteral("MenuDaCaixa"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    // The alternatives box gets no picture entry, in line with the picture buttons, which exist
    // for the question and the feedback.
    if (&caixa == RichEditTexto || &caixa == RichEditFeedBack) {
        QAction* imagem = menu->addAction(QStringLiteral("Inserir imagem…"));
        imagem->setObjectName(QStringLiteral("AcaoInserirImagem"));
        // Capturing the reference is sound after this method returns, since it refers to the box
        // itself, a child of the window, and not to the parameter.
        connect(imagem, &QAction::triggered, this, [this, &caixa] { InserirImagem(caixa); });
    }
    QMenu* marcar = menu->addMenu(Marcar1->title());
    marcar->setObjectName(QStringLiteral("Marcar1"));
    // The actions are shared, not copied: they still belong to Marcar1 and survive when this
    // temporary menu is deleted.
    marcar->addActions(Marcar1->actions());
    // popup() returns at once while the menu is still open, which is why the menu is on the heap.
    // The point is relative to the viewport, so it is mapped from there and not from the box's
    // frame.
    menu->popup(caixa.viewport()->mapToGlobal(ponto));
}

QString TFormGeraQuizarno::LerVersao() {
    // QUIZARNO_VERSAO must expand to a plain string literal, as QStringLiteral works on it at
    // compile time.
    return QStringLiteral(QUIZARNO_VERSAO);
}

// Runs FormActivate on each activation, also on coming back from another window, and still passes
// the event on so that QMainWindow does its own part.
bool TFormGeraQuizarno::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QMainWindow::event(evento);
}

// Returning true swallows the event; everything not claimed here goes on to the base class and
// then to the widget. An object watched here must have had installEventFilter(this) called on it
// in one of the Montar... methods.
bool TFormGeraQuizarno::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == LabeledEditCodigo && evento->type() == QEvent::KeyPress) {
        // Negated because LabeledEditCodigoKeyPress answers "may this key pass?", while a filter
        // answers "is this event used up?".
        return !LabeledEditCodigoKeyPress(static_cast<const QKeyEvent&>(*evento));
    }
    if (objeto == RichEditFeedBack && evento->type() == QEvent::KeyPress) {
        // Not negated: RichEditFeedBackKeyPress, like GabaritoKeyPress, already returns true for a
        // key it has handled.
        return RichEditFeedBackKeyPress(static_cast<const QKeyEvent&>(*evento));
    }
    if (evento->type() == QEvent::KeyPress) {
        // The cast gives null for objects that are no buttons, and the group test leaves out
        // buttons other than the answer letters.
        if (auto* letra = qobject_cast<QAbstractButton*>(objeto);
            letra != nullptr && letra->group() == GrupoGabarito) {
            return GabaritoKeyPress(*letra, static_cast<const QKeyEvent&>(*evento));
        }
    }
    if (objeto == LabelAjuda && evento->type() == QEvent::MouseButtonRelease) {
        LabelAjudaClick();
        return true;
    }
    for (QLabel* rotulo : {Label3, Label6, Label7}) {
        if (objeto != rotulo) {
            continue;
        }
        switch (evento->type()) {
            // Hover events break out of the switch and reach the label as usual; the release that
            // runs a command ends here.
            case QEvent::Enter:
            case QEvent::MouseMove:
                Label6MouseMove(*rotulo);
                break;
            case QEvent::Leave:
                Label6MouseLeave(*rotulo);
                break;
            case QEvent::MouseButtonRelease:
                if (rotulo == Label3) {
                    Label3Click();
                } else if (rotulo == Label6) {
                    Label6Click();
                } else {
                    Label7Click();
                }
                return true;
            default:
                break;
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

// Serves right-clicks that no child widget has taken. The text boxes do not get here, as they ask
// for MenuDaCaixa.
void TFormGeraQuizarno::contextMenuEvent(QContextMenuEvent* evento) {
    PopupMenu1_->popup(evento->globalPos());
}

void TFormGeraQuizarno::FormCreate() {
    // Replaced before the buffer is cleared: if clearing raises textChanged, RichEditSalvarChange
    // reads Estado_.saida and must find the new, empty state.
    Estado_ = editor::Editor{};
    RichEditSalvar->clear();
    LabelMsg->clear();
    StatusBar1Texto->setText(QStringLiteral("Versão: ") + LerVersao());
}

void TFormGeraQuizarno::FormActivate() {
    StatusBar1Texto->setText(QStringLiteral("Versão: ") + LerVersao());
    editor::AoAtivar(Estado_);
}

void TFormGeraQuizarno::BitBtn1Click() {
    // Goes through closeEvent, so the button asks the same questions as the window's own close
    // control.
    close();
}

// Asks about this window's questions first, then closes the others. With 5 added and 3 written to
// a file the question speaks of 2. Any refusal ignores the event and keeps this window open, but
// windows already closed by the loop stay closed.
void TFormGeraQuizarno::closeEvent(QCloseEvent* evento) {
    if (Adicionadas_ > Gravadas_ && !PerguntarSimNao(this, PerguntaNaoSalvas(Adicionadas_ - Gravadas_))) {
        evento->ignore();
        return;
    }
    // The windows opened from here go with the program; each one holding work not yet saved asks first,
    // and a "&Não" there keeps the program open.
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        // close() returns false when the window refuses. Hidden windows and those that do not
        // delete themselves on closing are passed over.
        if (janela != this && janela->isVisible() && janela->testAttribute(Qt::WA_DeleteOnClose) &&
            !janela->close()) {
            evento->ignore();
            return;
        }
    }
    evento->accept();
}

// Gives the position in kLetrasGabarito, or -1 while no letter is checked.
int TFormGeraQuizarno::IndiceGabarito() const {
    return GrupoGabarito->checkedId();
}

QString TFormGeraQuizarno::ItemGabarito() const {
    const int indice = IndiceGabarito();
    // The check comes first because button(-1) finds no button and its null result would be
    // dereferenced.
    return indice < 0 ? QString() : GrupoGabarito->button(indice)->text();
}

// An index outside the letters, such as the -1 of the "Marcar" menu, clears the choice; an index
// inside them checks that letter.
void TFormGeraQuizarno::SelecionarGabarito(int indice) {
    if (indice < 0 || indice >= static_cast<int>(std::size(editor::kLetrasGabarito))) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for the change and restored right after it.
        GrupoGabarito->setExclusive(false);
        if (QAbstractButton* marcado = GrupoGabarito->checkedButton()) {
            marcado->setChecked(false);
        }
        GrupoGabarito->setExclusive(true);
        return;
    }
    GrupoGabarito->button(indice)->setChecked(true);
    // setChecked() emits no idClicked, so the add button would not hear of the new letter without
    // this call.
    RichEditTextoChange();
}

// Does nothing until a letter is chosen, so typing alone leaves the add button as it is; choosing
// the letter afterwards triggers the update.
void TFormGeraQuizarno::RichEditTextoChange() {
    if (IndiceGabarito() >= 0) {
        AtualizarBotaoAdicionar();
    }
}

void TFormGeraQuizarno::RichEditSalvarChange() {
    // Decides by Estado_.saida and not by the box's text, so code that fills the buffer has to
    // update the state before it changes the box.
    SalvarBitBtn->setEnabled(!Estado_.saida.empty());
}

void TFormGeraQuizarno::LabelAjudaClick() {
    AbrirJanela(new TFormImage);
}

// Each click opens another output window, which remembers how many questions had been added when
// it was filled. If it was opened at 4 and 2 more follow, writing it sets Gravadas_ to 4 and
// closing still asks about 2. The maximum keeps an older window, written later, from lowering the
// count.
void TFormGeraQuizarno::SalvarBitBtnClick() {
    auto* saida = new TFormSaida;
    saida->SugerirNome(
        NomeDeArquivo(LabeledEditDisciplina->text(), QStringLiteral("xml"), QStringLiteral("quiz")));
    AbrirJanela(saida);
    // "<quiz>", the buffer and "</quiz>"; an empty buffer leaves the window empty.
    saida->Mostrar(editor::TextoSalvar(Estado_));
    // The questions it shows count as saved once it writes them to a file.
    connect(saida, &TFormSaida::QuizGravado, this,
            [this, mostradas = Adicionadas_] { Gravadas_ = std::max(Gravadas_, mostradas); });
}

void TFormGeraQuizarno::BitBtnAbrirArquivoClick() {
    AbrirImportacao();
}

// An empty path opens the import window without a bank, as the button does; a dropped file passes
// its path. The subject is handed over once, so editing it here later does not reach that window.
TFormGeraImportMoodle* TFormGeraQuizarno::AbrirImportacao(const QString& banco) {
    auto* importacao = new TFormGeraImportMoodle;
    importacao->DefinirDisciplina(LabeledEditDisciplina->text());
    AbrirJanela(importacao);
    if (!banco.isEmpty()) {
        importacao->AbrirBanco(banco);
    }
    return importacao;
}

void TFormGeraQuizarno::dragEnterEvent(QDragEnterEvent* evento) {
    // A picture belongs in the boxes that take pictures, never in an import.
    const QString arquivo = ArquivoArrastado(evento->mimeData());
    if (!arquivo.isEmpty() && !PareceImagem(arquivo)) {
        evento->acceptProposedAction();
    }
}

void TFormGeraQuizarno::dropEvent(QDropEvent* evento) {
    // The file is tested again with the same rule as on entering, and a picture or an empty result
    // leaves the drop unaccepted.
    const QString arquivo = ArquivoArrastado(evento->mimeData());
    if (arquivo.isEmpty() || PareceImagem(arquivo)) {
        return;
    }
    evento->acceptProposedAction();
    // Opening waits for the next turn of the event loop, so the drag can finish before the import
    // starts. The path is captured by value because the mime data is not valid after the event,
    // and the timer is dropped if this window is destroyed first.
    QTimer::singleShot(0, this, [this, arquivo] { AbrirImportacao(arquivo); });
}

bool TFormGeraQuizarno::RichEditFeedBackKeyPress(const QKeyEvent& tecla) {
    // Requires Ctrl and no other modifier, ignoring the keypad flag: Ctrl+B is taken, while
    // Ctrl+Shift+B and a plain B go on to the box.
    if ((tecla.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) {
        return false;
    }
    switch (tecla.key()) {
        case Qt::Key_B:
            Label3Click();
            return true;
        case Qt::Key_I:
            Label6Click();
            return true;
        case Qt::Key_U:
            Label7Click();
            return true;
        default:
            return false;
    }
}

// Moves focus and choice together, replacing the radio buttons' own arrow handling. Arrows with
// Shift, Ctrl or Alt, and all other keys, are left to the button.
bool TFormGeraQuizarno::GabaritoKeyPress(QAbstractButton& letra, const QKeyEvent& tecla) {
    if (tecla.modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    int passo = 0;
    switch (tecla.key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            passo = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            passo = 1;
            break;
        default:
            return false;
    }
    // The letter with the focus is the one the arrow starts from, chosen or not.
    const int atual = GrupoGabarito->id(&letra);
    // Stops at both ends instead of wrapping: Up on the first letter gives -1, which becomes 0, so
    // the first letter is kept, or chosen if it was not yet.
    const int alvo = std::clamp(atual + passo, 0, static_cast<int>(std::size(editor::kLetrasGabarito)) - 1);
    QAbstractButton* escolhida = GrupoGabarito->button(alvo);
    escolhida->setFocus(Qt::TabFocusReason);
    if (!escolhida->isChecked()) {
        // click() rather than setChecked(), so that idClicked is emitted and the add button is
        // updated. The test before it avoids a second signal for a letter already chosen.
        escolhida->click();
    }
    return true;
}

// Returns true to let the key through. "7" passes and "a" is refused; a key that yields several
// characters passes only if all are digits.
bool TFormGeraQuizarno::LabeledEditCodigoKeyPress(const QKeyEvent& tecla) const {
    if (tecla.key() == Qt::Key_Backspace) {
        return true;
    }
    const QString texto = tecla.text();
    // Keys that type nothing (arrows, Delete, shortcuts) are no characters and pass.
    if (texto.isEmpty() || !texto.at(0).isPrint()) {
        return true;
    }
    for (const QChar c : texto) {
        // Compares with the ASCII digits, since QChar::isDigit would also accept the digits of
        // other scripts.
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

// Takes the value from the caption, less an "&" that may mark its shortcut letter: "&2" becomes 2.
// toInt() gives 0 for text that is no number, which would select the first letter.
void TFormGeraQuizarno::N11Click(const QAction& item) {
    QString legenda = item.text();
    const qsizetype e = legenda.indexOf(u'&');
    if (e >= 0) {
        legenda.remove(e, 1);
    }
    // Kept in the state as the default answer, then applied at once to the question being edited;
    // -1 stands for no answer.
    Estado_.GabaritoPadrao = legenda.toInt();
    SelecionarGabarito(Estado_.GabaritoPadrao);
}

void TFormGeraQuizarno::BitBtnTabelaClick() {
    auto* tabela = new TFormTabela;
    // The notice appears when the table window reports a copy, not when it opens. With this window
    // as the connection's context, the link ends if it is destroyed first.
    connect(tabela, &TFormTabela::TabelaCopiada, this, [this] { LabelMsg->setText(kTabelaCopiada); });
    AbrirJanela(tabela);
}

// Serves all three label commands, not just Label6, and may run many times during one hover, each
// time setting the same colour.
void TFormGeraQuizarno::Label6MouseMove(QLabel& rotulo) {
    PintarFundo(rotulo, kCreme);
}
void TFormGeraQuizarno::Label6MouseLeave(QLabel& rotulo) {
    PintarFundo(rotulo, kAzulCeu);
}

}  // namespace quizarno::gui
