/*
 * Runs the import of a question bank from one window, from choosing a layout and a file to
 * showing, previewing and saving the quiz. A run is prepared by PrepararImportacao and started by
 * ImportarArquivo, in that order, because the first reads the pattern pane that the run then
 * overwrites. The background run reports through its signals, and ImportacaoTerminou closes the
 * cycle. Importando_, SaidaCompleta_ and SaidaPorSalvar_ decide what the user may do meanwhile,
 * and Resultado_ keeps alive the bytes that the output pane shows after a run.
 */
#include "import/form_gera_import_moodle.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "comum/arquivo_arrastado.h"
#include "comum/configuracao.h"
#include "comum/dialogos.h"
#include "comum/estilo.h"
#include "comum/gravacao_quiz.h"
#include "comum/mensagens.h"
#include "comum/resumo_verificacao.h"
#include "comum/rotulo_elidido.h"
#include "comum/teclado.h"
#include "comum/texto_qt.h"
#include "comum/visor_texto.h"
#include "cp1252/saida.h"
#include "format/modelo.h"
#include "format/reparticao.h"
#include "import/importacao_em_segundo_plano.h"
#include "importacao/layouts.h"
#include "importacao/padrao_formatacao.h"
#include "windows/form_fonte.h"
#include "windows/form_previa.h"

namespace quizarno::gui {

namespace {

// Where the window keeps what the user chose, between runs.
const QString kChavePadrao = QStringLiteral("importacao/padrao");
const QString kChaveRecentes = QStringLiteral("importacao/recentes");
const QString kLugarAbrir = QStringLiteral("importacao/abrir");
const QString kLugarSalvar = QStringLiteral("importacao/salvar");

// The pane holds pattern lines (not the problem report of an import): a line names a marker.
bool EhPadrao(const cp1252::Texto& texto) {
    importacao::PadraoFormatacao lido;
    importacao::LerPadraoFormatacao(texto, lido);
    // A text that sets no marker leaves `lido` equal to a default one. Callers use this to avoid
    // storing a report as the user's pattern set.
    return lido != importacao::PadraoFormatacao{};
}

// Keeps the list newest first and without repeats: with A, B, C stored, importing C gives C, A, B.
// Paths are made absolute first, so one bank reached by two relative paths is a single entry.
void LembrarBanco(const QString& caminho) {
    QStringList recentes = TFormGeraImportMoodle::BancosRecentes();
    const QString absoluto = QFileInfo(caminho).absoluteFilePath();
    recentes.removeAll(absoluto);
    recentes.prepend(absoluto);
    while (recentes.size() > TFormGeraImportMoodle::kMaximoRecentes) {
        recentes.removeLast();
    }
    Configuracao().setValue(kChaveRecentes, recentes);
}

// Puts the label in row 0 and the box in row 1 of the column. The label is the box's buddy, and
// its object name is the box's plus "Label".
QLineEdit* CaixaRotulada(const QString& nome, const QString& rotulo, QWidget* pai, QGridLayout& grade,
                         int coluna) {
    auto* caixa = new QLineEdit(pai);
    caixa->setObjectName(nome);
    FundoDeCaixa(*caixa);
    auto* legenda = new QLabel(rotulo, pai);
    legenda->setObjectName(nome + QStringLiteral("Label"));
    legenda->setBuddy(caixa);
    grade.addWidget(legenda, 0, coluna);
    grade.addWidget(caixa, 1, coluna);
    return caixa;
}

QPlainTextEdit* Painel(const QString& nome, QWidget* pai) {
    auto* caixa = new QPlainTextEdit(pai);
    caixa->setObjectName(nome);
    caixa->setLineWrapMode(QPlainTextEdit::NoWrap);
    CaixaMultilinha(*caixa);
    // A tab typed into the pattern set would spoil its markers: Tab leaves the pane.
    TabMudaFoco(*caixa);
    return caixa;
}

// The problem list's columns.
enum ColunaProblema { kColunaLinha, kColunaQuestao, kColunaTipo, kColunaMensagem };

// A finding in the list. The line and the question sort by their numbers (a finding without a line, or
// without a question, comes first going up); the kind sorts errors before warnings.
class ItemProblema final : public QTreeWidgetItem {
  public:
    // The base constructor appends the item to `lista`, which then owns it; the texts are filled
    // in afterwards.
    ItemProblema(const comum::Achado& achado, QTreeWidget* lista)
        : QTreeWidgetItem(lista), linha_(achado.linha), erro_(achado.gravidade == comum::Gravidade::Erro) {
        const QString mensagem = ParaQString(achado.mensagem);
        if (linha_ > 0) {
            setText(kColunaLinha, QString::number(linha_));
        }
        setText(kColunaQuestao, ParaQString(achado.questao));
        setText(kColunaTipo, erro_ ? QStringLiteral("erro") : QStringLiteral("aviso"));
        setText(kColunaMensagem, mensagem);
        setToolTip(kColunaMensagem, mensagem);
        setTextAlignment(kColunaLinha, Qt::AlignRight | Qt::AlignVCenter);
        setTextAlignment(kColunaQuestao, Qt::AlignRight | Qt::AlignVCenter);
        const QStyle* estilo = lista->style();
        setIcon(kColunaTipo,
                estilo->standardIcon(erro_ ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning));
        if (erro_) {
            setForeground(kColunaTipo, QColor(0xb0, 0x00, 0x20));
        }
    }

    std::size_t Linha() const { return linha_; }

    bool operator<(const QTreeWidgetItem& outro) const override {
        // The cast holds because MostrarAchados puts only items of this class into the list.
        const auto& o = static_cast<const ItemProblema&>(outro);
        switch (treeWidget()->sortColumn()) {
            case kColunaLinha:
                return linha_ < o.linha_;
            // Compared as numbers, so question 9 comes before 10, which a text comparison would
            // reverse.
            case kColunaQuestao: {
                bool a = false;
                bool b = false;
                const qulonglong na = text(kColunaQuestao).toULongLong(&a);
                const qulonglong nb = o.text(kColunaQuestao).toULongLong(&b);
                if (a && b && na != nb) {
                    return na < nb;
                }
                // Exactly one of the two is a number. The other, blank or a text such as "12a",
                // goes first whichever side it is on.
                if (a != b) {
                    return text(kColunaQuestao).isEmpty() || b;
                }
                return text(kColunaQuestao) < o.text(kColunaQuestao);
            }
            case kColunaTipo:
                // Two items of the same kind give false both ways, as a sort order requires.
                return erro_ && !o.erro_;
            default:
                return QTreeWidgetItem::operator<(outro);
        }
    }

  private:
    // Kept as a number for sorting and for AbrirProblema, because the cell's text is blank when it
    // is 0.
    std::size_t linha_;
    bool erro_;
};

}  // namespace

// Builds the controls first, then the background import, then the connections that need both;
// AtualizarControles comes last, once everything it touches exists. Qt::Window makes this a window
// of its own even when `pai` is given, and `pai` still owns it.
TFormGeraImportMoodle::TFormGeraImportMoodle(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("FormGeraImportMoodle"));
    setWindowTitle(QStringLiteral("Gera Import Moodle"));
    PintarFundo(*this, kAzulCeu);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(5, 5, 5, 0);

    auto* faixa = new QFrame(this);
    faixa->setObjectName(QStringLiteral("Panel1"));
    faixa->setFrameShape(QFrame::StyledPanel);
    PintarFundo(*faixa, kVerdeDinheiro);
    auto* grade = new QGridLayout(faixa);
    grade->setContentsMargins(8, 4, 8, 4);
    grade->setVerticalSpacing(2);

    LabeledEditNomeDiretorio = CaixaRotulada(QStringLiteral("LabeledEditNomeDiretorio"),
                                             QStringLiteral("Localizar arquivo"), faixa, *grade, 0);
    LabeledEditNomeDiretorio->setMinimumWidth(340);
    LabeledEditNomeDiretorio->setToolTip(
        QStringLiteral("Digite o caminho de um banco e tecle Enter, ou arraste o arquivo para a janela"));
    BotaoRecentes = new QToolButton(faixa);
    BotaoRecentes->setObjectName(QStringLiteral("BotaoRecentes"));
    // An arrow beside the box, as a combo box has: the row is as wide as the screen at 150% allows.
    BotaoRecentes->setText(QStringLiteral("Recentes"));
    BotaoRecentes->setArrowType(Qt::DownArrow);
    BotaoRecentes->setToolButtonStyle(Qt::ToolButtonIconOnly);
    BotaoRecentes->setToolTip(QStringLiteral("Recentes: os últimos bancos importados"));
    BotaoRecentes->setPopupMode(QToolButton::InstantPopup);
    MenuRecentes = new QMenu(BotaoRecentes);
    MenuRecentes->setObjectName(QStringLiteral("MenuRecentes"));
    BotaoRecentes->setMenu(MenuRecentes);
    // Filled each time it opens, so the entries and whether their files exist are current.
    connect(MenuRecentes, &QMenu::aboutToShow, this, &TFormGeraImportMoodle::MontarRecentes);
    {
        auto* linha = new QHBoxLayout;
        linha->setSpacing(2);
        // CaixaRotulada has already put the box in this cell; it is taken out so that the cell can
        // hold a row with the box and the arrow.
        grade->removeWidget(LabeledEditNomeDiretorio);
        linha->addWidget(LabeledEditNomeDiretorio, 1);
        linha->addWidget(BotaoRecentes);
        grade->addLayout(linha, 1, 0);
    }
    BitBtnLocalizar = new QPushButton(QStringLiteral("&Localizar"), faixa);
    BitBtnLocalizar->setObjectName(QStringLiteral("BitBtnLocalizar"));
    BitBtnLocalizar->setToolTip(QStringLiteral("Selecione um tipo"));
    BitBtnLocalizar->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    BitBtnLocalizar->setEnabled(false);
    grade->addWidget(BitBtnLocalizar, 1, 1);
    LabeledEditDisciplina = CaixaRotulada(QStringLiteral("LabeledEditDisciplina"),
                                          QStringLiteral("Disciplina"), faixa, *grade, 2);
    LabeledEditDisciplina->setMinimumWidth(260);

    RadioGroupTipo = new QGroupBox(QStringLiteral("Tipo"), faixa);
    RadioGroupTipo->setObjectName(QStringLiteral("RadioGroupTipo"));
    GrupoTipo = new QButtonGroup(RadioGroupTipo);
    auto* tipos = new QHBoxLayout(RadioGroupTipo);
    tipos->setContentsMargins(6, 0, 6, 0);
    // Each button's id is its index in kLayouts. ImportarArquivo turns the checked id back into a
    // layout by that index, so the two must stay in step.
    for (int i = 0; i < static_cast<int>(importacao::kLayouts.size()); ++i) {
        auto* item = new QRadioButton(ParaQString(importacao::kLayouts[static_cast<std::size_t>(i)].nome),
                                      RadioGroupTipo);
        item->setObjectName(QStringLiteral("Tipo%1").arg(i));
        GrupoTipo->addButton(item, i);
        tipos->addWidget(item);
    }
    grade->addWidget(RadioGroupTipo, 0, 3, 2, 1);

    BitBtn2 = new QPushButton(QStringLiteral("&Salvar"), faixa);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), faixa);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    BitBtnVisualizar = new QPushButton(QStringLiteral("&Visualizar"), faixa);
    BitBtnVisualizar->setObjectName(QStringLiteral("BitBtnVisualizar"));
    BitBtnVisualizar->setToolTip(QStringLiteral("Mostra as questões como o aluno as verá no Moodle"));
    BitBtnVisualizar->setEnabled(false);
    grade->addWidget(BitBtnVisualizar, 0, 4, 1, 2);
    grade->addWidget(BitBtn2, 1, 4);
    grade->addWidget(BitBtn1, 1, 5);

    ProgressBar1 = new QProgressBar(faixa);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    LabelMsg = new RotuloElidido(faixa);
    LabelMsg->setObjectName(QStringLiteral("LabelMsg"));
    NotaVermelha(*LabelMsg);
    LabelSalvo = new RotuloElidido(faixa);
    LabelSalvo->setObjectName(QStringLiteral("LabelSalvo"));
    NotaDeSucesso(*LabelSalvo);
    // Stays hidden until a save succeeds, and ImportarArquivo hides it again.
    LabelSalvo->hide();
    grade->addWidget(ProgressBar1, 2, 0, 1, 3);
    grade->addWidget(LabelMsg, 2, 3, 1, 3);
    grade->addWidget(LabelSalvo, 3, 0, 1, 6);
    // Column 6 holds no control; it takes the spare width so that the others stay together on the
    // left.
    grade->setColumnStretch(6, 1);
    coluna->addWidget(faixa);

    auto* panes = new QHBoxLayout;
    auto* esquerda = new QGroupBox(QStringLiteral("Padão de formatação do arquivo de origem"), this);
    esquerda->setObjectName(QStringLiteral("GroupBox1"));
    auto* e = new QVBoxLayout(esquerda);
    RichEditTextCarregar = Painel(QStringLiteral("RichEditTextCarregar"), esquerda);
    // The pattern set as the user last edited it, or the five lines a new window starts with.
    const QString padrao = Configuracao().value(kChavePadrao).toString();
    RichEditTextCarregar->setPlainText(padrao.isEmpty() ? ParaQString(importacao::kPadraoInicial) : padrao);
    e->addWidget(RichEditTextCarregar);
    auto* direita = new QGroupBox(
        QStringLiteral(
            "Padão de formatação XML - Após a formatação, selecione o texto (Ctrl + A), copie (Ctrl + "
            "C) e Salva em um arquivo .xml"),
        this);
    direita->setObjectName(QStringLiteral("GroupBox2"));
    auto* d = new QVBoxLayout(direita);
    // The quiz of a large bank is hundreds of megabytes: the pane draws only the lines in sight.
    RichEditSalvar = new VisorTexto(direita);
    RichEditSalvar->setObjectName(QStringLiteral("RichEditSalvar"));
    CaixaMultilinha(*RichEditSalvar);
    RichEditSalvar->DefinirTexto(format::ModeloQuestao);
    // What it holds now is only a sample; MostrarResultado enables the pane once a bank has been
    // read.
    RichEditSalvar->setEnabled(false);
    d->addWidget(RichEditSalvar);
    panes->addWidget(esquerda, 1);
    panes->addWidget(direita, 1);

    // The panes above and the problem list below share the height; the user moves the border.
    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->setObjectName(QStringLiteral("DivisorProblemas"));
    // Neither half can be dragged down to nothing.
    divisor->setChildrenCollapsible(false);
    // A splitter takes widgets, not layouts, so the two panes are wrapped in one.
    auto* acima = new QWidget(divisor);
    panes->setContentsMargins(0, 0, 0, 0);
    acima->setLayout(panes);
    GroupBoxProblemas = new QGroupBox(QStringLiteral("Problemas"), divisor);
    GroupBoxProblemas->setObjectName(QStringLiteral("GroupBoxProblemas"));
    auto* p = new QVBoxLayout(GroupBoxProblemas);
    ListaProblemas = new QTreeWidget(GroupBoxProblemas);
    ListaProblemas->setObjectName(QStringLiteral("ListaProblemas"));
    ListaProblemas->setRootIsDecorated(false);
    ListaProblemas->setUniformRowHeights(true);
    ListaProblemas->setAlternatingRowColors(true);
    ListaProblemas->setHeaderLabels({QStringLiteral("Linha"), QStringLiteral("Questão"),
                                     QStringLiteral("Tipo"), QStringLiteral("Mensagem")});
    ListaProblemas->setToolTip(
        QStringLiteral("Clique duas vezes num problema para ver o arquivo nessa linha"));
    ListaProblemas->setSortingEnabled(true);
    ListaProblemas->sortByColumn(kColunaLinha, Qt::AscendingOrder);
    QHeaderView* cabecalho = ListaProblemas->header();
    cabecalho->setStretchLastSection(true);
    cabecalho->resizeSection(kColunaLinha, 70);
    cabecalho->resizeSection(kColunaQuestao, 80);
    cabecalho->resizeSection(kColunaTipo, 80);
    ListaProblemas->setMinimumHeight(60);
    p->setContentsMargins(4, 2, 4, 4);
    p->addWidget(ListaProblemas);
    divisor->addWidget(acima);
    divisor->addWidget(GroupBoxProblemas);
    // A taller window gives its extra height to the panes, while the problem list keeps its own.
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 0);
    divisor->setSizes({400, 140});
    coluna->addWidget(divisor, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    Painel0 = new RotuloElidido(StatusBar1);
    Painel0->setObjectName(QStringLiteral("StatusBar1Painel0"));
    Painel0->setFixedWidth(678);
    Painel0->setAlignment(Qt::AlignCenter);
    Painel0->setFrameShape(QFrame::StyledPanel);
    Painel1 = new QLabel(StatusBar1);
    Painel1->setObjectName(QStringLiteral("StatusBar1Painel1"));
    Painel1->setFixedWidth(50);
    Painel1->setAlignment(Qt::AlignCenter);
    Painel1->setFrameShape(QFrame::StyledPanel);
    StatusBar1->addWidget(Painel0);
    StatusBar1->addWidget(Painel1);
    coluna->addWidget(StatusBar1);

    // idClicked answers to the user's clicks only: checking a button from code would neither
    // update the controls nor start a waiting bank.
    connect(GrupoTipo, &QButtonGroup::idClicked, this, [this](int) { RadioGroupTipoClick(); });
    connect(BitBtnLocalizar, &QPushButton::clicked, this, &TFormGeraImportMoodle::BitBtnLocalizarClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormGeraImportMoodle::BitBtn2Click);
    connect(BitBtnVisualizar, &QPushButton::clicked, this, &TFormGeraImportMoodle::BitBtnVisualizarClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormGeraImportMoodle::BitBtn1Click);

    Importacao_ = new ImportacaoEmSegundoPlano(this);
    // Each change is handed on at once, even while a run is under way; the text is also passed
    // when a run starts.
    connect(LabeledEditDisciplina, &QLineEdit::textChanged, this,
            [this] { Importacao_->DefinirDisciplina(TextoDaCaixaLinha(*LabeledEditDisciplina)); });
    connect(Importacao_, &ImportacaoEmSegundoPlano::Andou, this, &TFormGeraImportMoodle::ImportacaoAndou);
    // The pane itself is the receiver: pieces of output are appended as they arrive, without
    // passing through this window.
    connect(Importacao_, &ImportacaoEmSegundoPlano::Saida, RichEditSalvar,
            qOverload<const QByteArray&>(&VisorTexto::Acrescentar));
    connect(Importacao_, &ImportacaoEmSegundoPlano::Terminou, this,
            &TFormGeraImportMoodle::ImportacaoTerminou);
    connect(ListaProblemas, &QTreeWidget::itemActivated, this, &TFormGeraImportMoodle::AbrirProblema);
    // A path of blanks alone is ignored; any other takes the same way in as a recent or dropped
    // bank.
    connect(LabeledEditNomeDiretorio, &QLineEdit::returnPressed, this, [this] {
        const QString caminho = LabeledEditNomeDiretorio->text().trimmed();
        if (!caminho.isEmpty()) {
            AbrirBanco(caminho);
        }
    });
    setAcceptDrops(true);
    AtualizarControles();

    setWindowState(Qt::WindowMaximized);
    LabelMsg->clear();
}

TFormGeraImportMoodle::~TFormGeraImportMoodle() {
    // The run reads this window's state: it ends before the state goes.
    Importacao_->Encerrar();
}

// Setting the box also passes the text to Importacao_, through the textChanged connection.
void TFormGeraImportMoodle::DefinirDisciplina(const QString& disciplina) {
    LabeledEditDisciplina->setText(disciplina);
}

// Works out the state of the controls afresh from the chosen layout, Importando_ and
// SaidaCompleta_. It has to be called after any of these changes, because nothing watches them.
void TFormGeraImportMoodle::AtualizarControles() {
    BitBtnLocalizar->setEnabled(GrupoTipo->checkedId() >= 0 && !Importando_);
    RadioGroupTipo->setEnabled(!Importando_);
    BitBtn2->setEnabled(!Importando_ && SaidaCompleta_);
    BitBtnVisualizar->setEnabled(!Importando_ && SaidaCompleta_);
    RichEditTextCarregar->setReadOnly(Importando_);
    LabeledEditNomeDiretorio->setReadOnly(Importando_);
    BotaoRecentes->setEnabled(!Importando_);
}

void TFormGeraImportMoodle::RadioGroupTipoClick() {
    AtualizarControles();
    // A bank that came before the layout is imported once the layout is chosen.
    if (!BancoPendente_.isEmpty() && !Importando_) {
        // The pending path is emptied before the call, since AbrirBanco may open a question box
        // and a second click must not find the same bank still waiting.
        AbrirBanco(std::exchange(BancoPendente_, QString()));
    }
}

// Asks only when there is an unsaved result. Answering no, or pressing Esc, gives false, and the
// callers then leave that result as it is.
bool TFormGeraImportMoodle::PodeSubstituirResultado() {
    return !SaidaPorSalvar_ ||
           PerguntarSimNao(
               this, QStringLiteral(
                         "O resultado da importação não foi salvo. Importar outro arquivo mesmo assim?"));
}

// Has to run before ImportarArquivo: it fills Marcadores_ from the pane, whose text the run soon
// replaces with its queue and then with the report.
void TFormGeraImportMoodle::PrepararImportacao() {
    ProgressBar1->setMinimum(0);
    Painel0->setText(QStringLiteral("Processando..."));
    LabelMsg->clear();
    // A previous report may have left the text red. The normal colour is read from the output
    // pane's Active group, because that pane can be disabled and its current colour would then be
    // the greyed one.
    QPalette paleta = RichEditTextCarregar->palette();
    paleta.setColor(QPalette::Text, RichEditSalvar->palette().color(QPalette::Active, QPalette::Text));
    RichEditTextCarregar->setPalette(paleta);
    const cp1252::Texto padrao = TextoDaCaixa(*RichEditTextCarregar);
    importacao::LerPadraoFormatacao(padrao, Marcadores_);
    // After a run the pane holds a report, and storing that would lose the patterns saved earlier.
    if (EhPadrao(padrao)) {
        Configuracao().setValue(kChavePadrao, RichEditTextCarregar->toPlainText());
    }
}

// The order is permission, preparation, dialog, run. The pattern set is therefore read and stored
// even when the user then cancels the dialog.
void TFormGeraImportMoodle::BitBtnLocalizarClick() {
    // Refused while an import runs; the button is disabled then, this guards a click already queued.
    if (Importando_ || !PodeSubstituirResultado()) {
        return;
    }
    PrepararImportacao();
    // A path typed or dropped into the box, not imported yet, is where the dialog starts.
    const QFileInfo digitado(LabeledEditNomeDiretorio->text().trimmed());
    // Typing "/dados/banco.txt" starts the dialog in "/dados", whether or not the file exists. An
    // empty box or a missing folder gives no starting folder.
    const QString pasta = !digitado.filePath().isEmpty() && digitado.absoluteDir().exists()
                              ? digitado.absolutePath()
                              : QString();
    const QString caminho = EscolherArquivoParaAbrir(this, pasta, {}, kLugarAbrir);
    if (caminho.isEmpty()) {
        // Cancelling takes back "Processando..."; the previous result has not been touched and can
        // still be saved.
        Painel0->clear();
        return;
    }
    ImportarArquivo(caminho);
}

// True says that the bank was handed to ImportarArquivo, not that it could be read. False means
// that a run is under way, that no layout is chosen yet, or that the user preferred to keep the
// unsaved result.
bool TFormGeraImportMoodle::AbrirBanco(const QString& caminho) {
    if (Importando_) {
        return false;
    }
    // Shown before the checks below, so the path stays in the box even when the import does not go
    // ahead.
    LabeledEditNomeDiretorio->setText(QDir::toNativeSeparators(caminho));
    if (GrupoTipo->checkedId() < 0) {
        // The bank waits in the box until a layout is chosen, and is imported then.
        BancoPendente_ = caminho;
        LabelMsg->setText(QStringLiteral("Selecione um tipo para importar o arquivo"));
        return false;
    }
    // Cleared before the question: a bank the user declines must not come back at the next click
    // on a layout.
    BancoPendente_.clear();
    if (!PodeSubstituirResultado()) {
        return false;
    }
    PrepararImportacao();
    ImportarArquivo(QDir::fromNativeSeparators(caminho));
    return true;
}

// Drops what the last run left and starts the new one. Callers have already asked about an unsaved
// result, since the flags and the result are cleared here without a question.
void TFormGeraImportMoodle::ImportarArquivo(const QString& caminho) {
    LabeledEditNomeDiretorio->setText(caminho);
    const QByteArray local = QFile::encodeName(caminho);
    // Must come before Resultado_.reset() below: the pane's pieces point into that result's text
    // without a copy, and would be left pointing at freed memory.
    RichEditSalvar->Limpar();
    // The findings and the source view belong to the last run: they go with it.
    ListaProblemas->clear();
    GroupBoxProblemas->setTitle(QStringLiteral("Problemas"));
    // Once it is hidden, AbrirProblema will give it the new bank the next time it is opened.
    if (Fonte_ != nullptr) {
        Fonte_->close();
    }
    NomeBanco_ = QFileInfo(caminho).fileName();
    // Absolute, because it outlives this call: it enters the recent list, suggests the folder and
    // name of the save, and goes to GravarQuiz.
    CaminhoBanco_ = QFileInfo(caminho).absoluteFilePath();
    SaidaCompleta_ = false;
    SaidaPorSalvar_ = false;
    Gravados_.clear();
    LabelSalvo->clear();
    LabelSalvo->hide();
    Resultado_.reset();
    ProgressBar1->setMaximum(100);
    // The pane shows the queue shrinking, a few times a second: nothing there to undo.
    RichEditTextCarregar->setUndoRedoEnabled(false);
    // checkedId is -1 when no layout is chosen, which as an unsigned index would be far out of
    // range; the floor of 0 selects the first layout instead.
    const importacao::DefinicaoLayout& layout =
        importacao::kLayouts[static_cast<std::size_t>(std::max(0, GrupoTipo->checkedId()))];
    // The bank's lines stay after the run, for the source view of a finding.
    Importando_ = Importacao_->Iniciar(layout.tipo,
                                       std::string(local.constData(), static_cast<std::size_t>(local.size())),
                                       Marcadores_, TextoDaCaixaLinha(*LabeledEditDisciplina), true);
    AtualizarControles();
}

QStringList TFormGeraImportMoodle::BancosRecentes() {
    return Configuracao().value(kChaveRecentes).toStringList();
}

// The old actions go first, with their connections, so repeated openings do not pile up entries.
// An empty history shows one disabled line in place of an empty menu.
void TFormGeraImportMoodle::MontarRecentes() {
    MenuRecentes->clear();
    const QStringList recentes = BancosRecentes();
    if (recentes.isEmpty()) {
        MenuRecentes->addAction(QStringLiteral("(nenhum banco importado ainda)"))->setEnabled(false);
        return;
    }
    for (const QString& banco : recentes) {
        QAction* item = MenuRecentes->addAction(QDir::toNativeSeparators(banco));
        // A bank moved or deleted since stays in the list, out of use.
        item->setEnabled(QFileInfo::exists(banco));
        // `banco` is captured by value, as the list it comes from is gone when the user clicks. It
        // is the stored path, not the native form shown in the menu.
        connect(item, &QAction::triggered, this, [this, banco] { AbrirBanco(banco); });
    }
}

// A drag that is not accepted here brings no drop, so one without a usable file, or one made
// during a run, is turned away at once.
void TFormGeraImportMoodle::dragEnterEvent(QDragEnterEvent* evento) {
    if (!Importando_ && !ArquivoArrastado(evento->mimeData()).isEmpty()) {
        evento->acceptProposedAction();
    }
}

void TFormGeraImportMoodle::dropEvent(QDropEvent* evento) {
    const QString caminho = ArquivoArrastado(evento->mimeData());
    // Checked again because the state may have changed since the drag entered the window.
    if (caminho.isEmpty() || Importando_) {
        return;
    }
    evento->acceptProposedAction();
    // The import asks its questions in boxes of its own: the drop ends first.
    QTimer::singleShot(0, this, [this, caminho] { AbrirBanco(caminho); });
}

// Replaces the whole pattern pane at each step. Nothing of the user's is lost, because
// PrepararImportacao has already read the markers and stored the pattern lines.
void TFormGeraImportMoodle::ImportacaoAndou(int posicao, qulonglong linhasSaida, const QString& fila) {
    ProgressBar1->setValue(posicao);
    Painel0->setText(QString::number(linhasSaida));
    RichEditTextCarregar->setPlainText(fila);
}

// Takes the place of the pattern lines in the pane; the red stays until the next
// PrepararImportacao.
void TFormGeraImportMoodle::MostrarRelatorio(const QString& relatorio) {
    RichEditTextCarregar->setPlainText(relatorio);
    QPalette paleta = RichEditTextCarregar->palette();
    paleta.setColor(QPalette::Text, Qt::red);
    RichEditTextCarregar->setPalette(paleta);
}

// Sorting is off during the filling, otherwise each new item would be put in order as it arrives.
// Turning it on again sorts once, by the column the user last chose.
void TFormGeraImportMoodle::MostrarAchados(const comum::Achados& achados) {
    ListaProblemas->setSortingEnabled(false);
    ListaProblemas->clear();
    for (const comum::Achado& achado : achados) {
        // Not a leak: the constructor hands the item to the list, and the list's clear() deletes
        // it.
        new ItemProblema(achado, ListaProblemas);
    }
    ListaProblemas->setSortingEnabled(true);
    GroupBoxProblemas->setTitle(achados.empty()
                                    ? QStringLiteral("Problemas: nenhum")
                                    : QStringLiteral("Problemas: %1").arg(ContagemDeProblemas(achados)));
}

void TFormGeraImportMoodle::AbrirProblema(QTreeWidgetItem* item) {
    const auto* problema = static_cast<const ItemProblema*>(item);
    // A finding without a line has nowhere to lead, and Banco_ is null until a bank has been read.
    if (problema == nullptr || problema->Linha() == 0 || Banco_ == nullptr) {
        return;
    }
    // Made at the first use and used again for later findings.
    if (Fonte_ == nullptr) {
        Fonte_ = new TFormFonte(this);
    }
    // A view still on screen already holds this bank, since ImportarArquivo closes it at the start
    // of a run; only a hidden one needs to be given it.
    if (Fonte_->isHidden()) {
        Fonte_->DefinirBanco(Banco_, NomeBanco_);
    }
    // Builds a note such as "Linha 345, questão 12: sem resposta"; the question part is dropped
    // when the finding names none.
    QString nota = QStringLiteral("Linha %1").arg(problema->Linha());
    if (!problema->text(kColunaQuestao).isEmpty()) {
        nota += QStringLiteral(", questão ") + problema->text(kColunaQuestao);
    }
    nota += QStringLiteral(": ") + problema->text(kColunaMensagem);
    Fonte_->MostrarLinha(problema->Linha(), nota);
    Fonte_->show();
    Fonte_->raise();
    Fonte_->activateWindow();
}

// The boxes come first and the result after them. Importando_ stays true while they are open, so
// that no other import can begin under them and a window closed meanwhile puts off its deletion.
void TFormGeraImportMoodle::ImportacaoTerminou(
    const std::shared_ptr<const importacao::ResultadoImportacao>& resultado, const QString& falha) {
    if (!ApagarAoTerminar_ && isVisible() && resultado != nullptr) {
        // Each box runs its own event loop, in which this window may be deleted. The pointer then
        // becomes null, and no member may be touched after that.
        const QPointer<TFormGeraImportMoodle> vigia(this);
        // The boxes one after the other, as the run met the questions; the window may be closed meanwhile.
        for (const cp1252::Texto& mensagem : resultado->mensagens) {
            gui::Mensagem(this, ParaQString(mensagem));
            if (vigia.isNull() || ApagarAoTerminar_ || !isVisible()) {
                break;
            }
        }
        if (vigia.isNull()) {
            return;
        }
        // At most one of the two boxes appears: a bank that could not be read gives its reading
        // error, and one that was read but has an error gives the conclusion.
        if (!ApagarAoTerminar_ && isVisible() && !resultado->lido) {
            Erro(this, ParaQString(resultado->erroDeLeitura));
        } else if (!ApagarAoTerminar_ && isVisible() && !resultado->erro.empty()) {
            Erro(this, ParaQString(resultado->conclusao));  // nothing to save; the list tells why
        }
        if (vigia.isNull()) {
            return;
        }
    }
    if (resultado != nullptr) {
        MostrarResultado(*resultado);
        // Keeps the result alive for as long as the output pane points into its text; without it
        // the bytes could be freed when the caller lets go of its copy.
        Resultado_ = resultado;
    }
    // Only now may a new import start; AtualizarControles below then unlocks the controls.
    Importando_ = false;
    Painel0->clear();
    RichEditTextCarregar->setUndoRedoEnabled(true);
    AtualizarControles();
    if (ApagarAoTerminar_) {
        // Deferred rather than immediate, because this runs inside a signal from Importacao_,
        // which is a child of this window.
        deleteLater();
        return;
    }
    // Told last, when the controls already answer again.
    if (!falha.isEmpty()) {
        Erro(this, falha);
    }
}

// Fills the window from the finished result. The caller must keep `resultado` alive afterwards,
// because the output pane does not copy its text.
void TFormGeraImportMoodle::MostrarResultado(const importacao::ResultadoImportacao& resultado) {
    // The pane shows the result's own text from now on, not the copies that came while it was made.
    const std::string_view quiz = resultado.quiz.texto;
    RichEditSalvar->Limpar();
    // 4 MiB a piece: a quiz of 10 MiB goes in as 4, 4 and 2. The pane stores line starts as 32-bit
    // offsets within a piece, and this size is far below that limit.
    constexpr std::size_t kPedaco = std::size_t{4} << 20;
    for (std::size_t i = 0; i < quiz.size(); i += kPedaco) {
        // fromRawData wraps the bytes where they are, so showing a large quiz does not double its
        // memory.
        RichEditSalvar->Acrescentar(QByteArray::fromRawData(
            quiz.data() + i, static_cast<qsizetype>(std::min(kPedaco, quiz.size() - i))));
    }
    // A bank that could not be read shows no report or findings and does not enter the recent
    // list. The output flags stay false, as ImportarArquivo left them, so saving and previewing
    // remain off.
    if (!resultado.lido) {
        return;
    }
    MostrarRelatorio(ParaQString(resultado.relatorio));
    // The completion text, and beside it the count the list, the preview and the save give.
    LabelMsg->setText(resultado.Gravavel() ? ParaQString(resultado.conclusao) + QStringLiteral(" — ") +
                                                 ContagemDeProblemas(resultado.achados)
                                           : ParaQString(resultado.conclusao));
    // This also fires textChanged, so Importacao_ receives the empty text as well.
    LabeledEditDisciplina->setText(QString());
    RichEditSalvar->setEnabled(true);
    ProgressBar1->setValue(100);
    // The bank's lines are held for AbrirProblema, which passes them to the source view.
    Banco_ = resultado.banco;
    MostrarAchados(resultado.achados);
    LembrarBanco(CaminhoBanco_);
    // A run that gave no question leaves nothing to save (Moodle refuses a quiz without one).
    SaidaCompleta_ = resultado.Gravavel();
    // Starts equal to SaidaCompleta_ but ends sooner: a save clears this one alone, so the quiz
    // can be saved again or previewed without a warning about losing it.
    SaidaPorSalvar_ = resultado.Gravavel();
}

void TFormGeraImportMoodle::BitBtn2Click() {
    // The button is disabled in these states; the test covers a click already queued, and a
    // missing result that the code below would dereference.
    if (Importando_ || !SaidaCompleta_ || Resultado_ == nullptr) {
        return;
    }
    // The quiz goes beside its bank, named after it, unless the user goes elsewhere.
    const QFileInfo banco(CaminhoBanco_);
    const QString caminho = EscolherArquivoParaSalvar(
        this, kFiltroQuiz, QStringLiteral("xml"), banco.absolutePath(),
        NomeDeArquivo(banco.completeBaseName(), QStringLiteral("xml"), QStringLiteral("quiz")), kLugarSalvar);
    if (caminho.isEmpty()) {
        return;
    }
    // The pieces the import made go to the save as they are; the bank is never written over.
    const format::QuizRepartido pecas = Resultado_->quiz.Repartido();
    QuizDoBanco doBanco;
    doBanco.problemas = ContagemDeProblemas(Resultado_->achados);
    doBanco.lugares.reserve(Resultado_->quiz.questoes.size());
    // One entry for each question, in the quiz's order, since position is what ties a place in the
    // bank to its question.
    for (const importacao::QuestaoImportada& q : Resultado_->quiz.questoes) {
        doBanco.lugares.push_back({ParaQString(q.numero), q.linha});
    }
    const QStringList gravados =
        GravarQuiz(this, caminho, Resultado_->quiz.texto, &pecas, CaminhoBanco_, &doBanco);
    // An empty list leaves the result marked as unsaved, so closing the window or importing
    // another bank still asks.
    if (!gravados.isEmpty()) {
        SaidaPorSalvar_ = false;
        Gravados_ = gravados;
        LabelSalvo->setText(DescreverGravacao(gravados));
        // The label describes the save; the tooltip gives the full paths, one on each line.
        LabelSalvo->setToolTip(QDir::toNativeSeparators(gravados.join(u'\n')));
        LabelSalvo->show();
    }
}

// Works on the result in memory, so it needs no save first and leaves the unsaved mark alone.
void TFormGeraImportMoodle::BitBtnVisualizarClick() {
    if (Importando_ || !SaidaCompleta_) {
        return;
    }
    // The preview reads the bytes a save would write, so it shows what Moodle will import. Its title
    // names the file the quiz was saved to, or the one a save would suggest.
    const std::string_view quiz =
        Resultado_ != nullptr ? std::string_view(Resultado_->quiz.texto) : std::string_view();
    TFormPrevia::Abrir(this, {quiz}, TituloDaPrevia());
}

// One saved file gives its name; several give the first and the last, as in "prova-1.xml …
// prova-3.xml"; none gives the suggested name with " (não salvo)". ImportarArquivo empties
// Gravados_, so a new bank never takes the title of the previous one.
QString TFormGeraImportMoodle::TituloDaPrevia() const {
    if (Gravados_.size() == 1) {
        return QFileInfo(Gravados_.constFirst()).fileName();
    }
    if (Gravados_.size() > 1) {
        return QStringLiteral("%1 … %2").arg(QFileInfo(Gravados_.constFirst()).fileName(),
                                             QFileInfo(Gravados_.constLast()).fileName());
    }
    const QString sugerido = NomeDeArquivo(QFileInfo(CaminhoBanco_).completeBaseName(), QStringLiteral("xml"),
                                           QStringLiteral("quiz"));
    return sugerido + QStringLiteral(" (não salvo)");
}

void TFormGeraImportMoodle::BitBtn1Click() {
    close();
}

// The question comes first, because a refusal must leave everything as it was. After it the
// patterns are stored, the run is told to stop and the source view is closed.
void TFormGeraImportMoodle::closeEvent(QCloseEvent* evento) {
    // Asked only of a visible, idle window; during a run there is no finished result to lose.
    if (!Importando_ && SaidaPorSalvar_ && isVisible() &&
        !PerguntarSimNao(this,
                         QStringLiteral("O resultado da importação não foi salvo. Fechar mesmo assim?"))) {
        evento->ignore();
        return;
    }
    // Pattern lines edited and never imported are kept all the same.
    if (!Importando_) {
        // Skipped during a run, when the pane holds the queue and not the user's lines; EhPadrao
        // also keeps a report from being stored.
        const cp1252::Texto padrao = TextoDaCaixa(*RichEditTextCarregar);
        if (EhPadrao(padrao)) {
            Configuracao().setValue(kChavePadrao, RichEditTextCarregar->toPlainText());
        }
    }
    // A running import stops before its next question and ends with "</quiz>"; the window goes out of
    // sight now, and a window that deletes itself on closing waits for the run's end to do so.
    Importacao_->Parar();
    // With the attribute still set, Qt would delete the window once the close is accepted, while
    // the run may still be reading its state. ApagarAoTerminar_ hands that deletion to
    // ImportacaoTerminou.
    if (Importando_ && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        ApagarAoTerminar_ = true;
    }
    // The source view belongs to this window's bank: it goes with it.
    if (Fonte_ != nullptr) {
        Fonte_->close();
    }
    QWidget::closeEvent(evento);
}

// Only reports Importacao_'s state and stops nothing; the request to stop is made in closeEvent.
bool TFormGeraImportMoodle::Parar() const {
    return Importacao_->Parado();
}

// Joins the pane's pieces into one new copy, which for a large quiz is costly. Before the first
// import it gives the sample text.
cp1252::Texto TFormGeraImportMoodle::TextoSaida() const {
    return RichEditSalvar->Texto();
}

}  // namespace quizarno::gui
