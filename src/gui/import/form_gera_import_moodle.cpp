#include "import/form_gera_import_moodle.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "comum/dialogos.h"
#include "comum/estilo.h"
#include "comum/mensagens.h"
#include "comum/rotulo_elidido.h"
#include "comum/teclado.h"
#include "comum/texto_qt.h"
#include "format/modelo.h"
#include "import/layouts.h"
#include "import/padrao_formatacao.h"

namespace quizarno::gui {

namespace {

// The output pane is brought up to date at most this often while an import runs, and whenever this
// much text is waiting.
constexpr qint64 kIntervaloSaidaMs = 250;
constexpr qint64 kIntervaloEventosMs = 15;
constexpr std::size_t kLoteSaida = std::size_t{1} << 20;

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

}  // namespace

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
    LabeledEditNomeDiretorio->setMinimumWidth(380);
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
    for (int i = 0; i < static_cast<int>(import::kLayouts.size()); ++i) {
        auto* item =
            new QRadioButton(ParaQString(import::kLayouts[static_cast<std::size_t>(i)].nome), RadioGroupTipo);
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
    grade->addWidget(BitBtn2, 1, 4);
    grade->addWidget(BitBtn1, 1, 5);

    ProgressBar1 = new QProgressBar(faixa);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    LabelMsg = new RotuloElidido(faixa);
    LabelMsg->setObjectName(QStringLiteral("LabelMsg"));
    NotaVermelha(*LabelMsg);
    grade->addWidget(ProgressBar1, 2, 0, 1, 3);
    grade->addWidget(LabelMsg, 2, 3, 1, 3);
    grade->setColumnStretch(6, 1);
    coluna->addWidget(faixa);

    auto* panes = new QHBoxLayout;
    auto* esquerda = new QGroupBox(QStringLiteral("Padão de formatação do arquivo de origem"), this);
    esquerda->setObjectName(QStringLiteral("GroupBox1"));
    auto* e = new QVBoxLayout(esquerda);
    RichEditTextCarregar = Painel(QStringLiteral("RichEditTextCarregar"), esquerda);
    RichEditTextCarregar->setPlainText(ParaQString(import::kPadraoInicial));
    e->addWidget(RichEditTextCarregar);
    auto* direita = new QGroupBox(
        QStringLiteral(
            "Padão de formatação XML - Após a formatação, selecione o texto (Ctrl + A), copie (Ctrl + "
            "C) e Salva em um arquivo .xml"),
        this);
    direita->setObjectName(QStringLiteral("GroupBox2"));
    auto* d = new QVBoxLayout(direita);
    RichEditSalvar = Painel(QStringLiteral("RichEditSalvar"), direita);
    RichEditSalvar->setPlainText(ParaQString(format::ModeloQuestao));
    Saida_ = cp1252::Texto(format::ModeloQuestao);
    connect(RichEditSalvar, &QPlainTextEdit::textChanged, this, [this] {
        if (!EscrevendoSaida_) {
            SaidaEditada_ = true;
        }
    });
    RichEditSalvar->setEnabled(false);
    d->addWidget(RichEditSalvar);
    panes->addWidget(esquerda, 1);
    panes->addWidget(direita, 1);
    coluna->addLayout(panes, 1);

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

    connect(GrupoTipo, &QButtonGroup::idClicked, this, [this](int) { RadioGroupTipoClick(); });
    connect(BitBtnLocalizar, &QPushButton::clicked, this, &TFormGeraImportMoodle::BitBtnLocalizarClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormGeraImportMoodle::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormGeraImportMoodle::BitBtn1Click);

    setWindowState(Qt::WindowMaximized);
    LabelMsg->clear();
}

void TFormGeraImportMoodle::DefinirDisciplina(const QString& disciplina) {
    LabeledEditDisciplina->setText(disciplina);
}

void TFormGeraImportMoodle::RadioGroupTipoClick() {
    BitBtnLocalizar->setEnabled(GrupoTipo->checkedId() >= 0 && !Importando_);
}

void TFormGeraImportMoodle::BitBtnLocalizarClick() {
    // Refused while an import runs; the button is disabled then, this guards a click already queued.
    if (Importando_) {
        return;
    }
    ProgressBar1->setMinimum(0);
    Estado_.parar = false;
    Painel0->setText(QStringLiteral("Processando..."));
    LabelMsg->clear();
    QPalette paleta = RichEditTextCarregar->palette();
    paleta.setColor(QPalette::Text, RichEditSalvar->palette().color(QPalette::Text));
    RichEditTextCarregar->setPalette(paleta);
    import::LerPadraoFormatacao(TextoDaCaixa(*RichEditTextCarregar), Estado_.marcadores);

    const QString caminho = EscolherArquivoParaAbrir(this);
    if (!caminho.isEmpty()) {
        LabeledEditNomeDiretorio->setText(caminho);
        const QByteArray local = QFile::encodeName(caminho);
        ArquivoEscolhido_.assign(local.constData(), static_cast<std::size_t>(local.size()));
        LimparSaida();
        Importando_ = true;
        BitBtnLocalizar->setEnabled(false);
        RelogioEventos_.invalidate();
        RelogioSaida_.invalidate();
        const import::DefinicaoLayout& layout =
            import::kLayouts[static_cast<std::size_t>(std::max(0, GrupoTipo->checkedId()))];
        try {
            const import::ResumoImportacao resumo = layout.Importar(*this, *this);
            // What the author should look at (pictures that stayed out, with their question) follows the
            // problem report, in its red.
            if (!resumo.achados.empty()) {
                cp1252::Texto relatorio = TextoDaCaixa(*RichEditTextCarregar);
                for (const import::Achado& achado : resumo.achados) {
                    relatorio += relatorio.empty() ? "" : "\r\n";
                    relatorio += import::LinhaDoAchado(achado);
                }
                PorTexto(*RichEditTextCarregar, relatorio);
            }
        } catch (const std::exception& falha) {
            DescarregarSaida();
            Erro(this, QString::fromLocal8Bit(falha.what()));
        }
        DescarregarSaida();
        Importando_ = false;
        BitBtnLocalizar->setEnabled(true);
    }
    Painel0->clear();
    if (FecharAoTerminar_) {
        deleteLater();
    }
}

void TFormGeraImportMoodle::BitBtn2Click() {
    const QString caminho = EscolherArquivoParaSalvar(this, kFiltroQuiz, QStringLiteral("xml"));
    if (!caminho.isEmpty()) {
        GravarQuiz(this, caminho, TextoSaida());
    }
}

void TFormGeraImportMoodle::BitBtn1Click() {
    close();
}

void TFormGeraImportMoodle::closeEvent(QCloseEvent* evento) {
    // A running import sees the flag before its next question and ends with "</quiz>"; the window goes
    // out of sight now and away once the import has returned.
    Estado_.parar = true;
    if (Importando_) {
        FecharAoTerminar_ = true;
        hide();
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

cp1252::Texto TFormGeraImportMoodle::TextoSaida() const {
    return SaidaEditada_ ? TextoDaCaixa(*RichEditSalvar) + Pendente_ : Saida_ + Pendente_;
}

cp1252::Texto TFormGeraImportMoodle::Disciplina() {
    return TextoDaCaixaLinha(*LabeledEditDisciplina);
}

void TFormGeraImportMoodle::DefinirDisciplina(std::string_view disciplina) {
    LabeledEditDisciplina->setText(ParaQString(disciplina));
}

void TFormGeraImportMoodle::DefinirProgressoMaximo(int maximo) {
    ProgressBar1->setMaximum(maximo);
}

void TFormGeraImportMoodle::DefinirProgresso(int posicao) {
    ProgressBar1->setValue(posicao);
}

void TFormGeraImportMoodle::Avancar(const import::Andamento& andamento) {
    // Called once per question; the window shows it and the user interface gets its turn at the first
    // question and then every few milliseconds, which keeps it responsive without paying an event-loop
    // pass per question.
    if (RelogioEventos_.isValid() && RelogioEventos_.elapsed() < kIntervaloEventosMs) {
        return;
    }
    ProgressBar1->setValue(andamento.posicao);
    Painel0->setText(QString::number(andamento.linhasSaida));
    if (!RelogioSaida_.isValid() || RelogioSaida_.elapsed() >= kIntervaloSaidaMs ||
        Pendente_.size() >= kLoteSaida) {
        DescarregarSaida();
        RelogioSaida_.start();
    }
    QApplication::processEvents();
    RelogioEventos_.start();
}

void TFormGeraImportMoodle::Mensagem(std::string_view texto) {
    gui::Mensagem(this, ParaQString(texto));
}

void TFormGeraImportMoodle::MostrarErro(std::string_view texto) {
    Erro(this, ParaQString(texto));
}

void TFormGeraImportMoodle::DefinirConclusao(std::string_view texto) {
    LabelMsg->setText(ParaQString(texto));
}

void TFormGeraImportMoodle::MostrarRelatorio(std::string_view relatorio) {
    PorTexto(*RichEditTextCarregar, relatorio);
    QPalette paleta = RichEditTextCarregar->palette();
    paleta.setColor(QPalette::Text, Qt::red);
    RichEditTextCarregar->setPalette(paleta);
}

void TFormGeraImportMoodle::Receber(const format::PedacoQuiz& pedaco) {
    Pendente_ += pedaco.texto;
}

void TFormGeraImportMoodle::LimparSaida() {
    Pendente_.clear();
    Saida_.clear();
    EscrevendoSaida_ = true;
    RichEditSalvar->clear();
    EscrevendoSaida_ = false;
    SaidaEditada_ = false;
}

void TFormGeraImportMoodle::HabilitarSaida() {
    DescarregarSaida();
    RichEditSalvar->setEnabled(true);
}

void TFormGeraImportMoodle::DescarregarSaida() {
    if (Pendente_.empty()) {
        return;
    }
    EscrevendoSaida_ = true;
    QTextCursor cursor(RichEditSalvar->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ParaQString(Pendente_));
    EscrevendoSaida_ = false;
    Saida_ += Pendente_;
    Pendente_.clear();
}

}  // namespace quizarno::gui
