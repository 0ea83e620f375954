#include "import/form_gera_import_moodle.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "comum/dialogos.h"
#include "comum/estilo.h"
#include "comum/gravacao_quiz.h"
#include "comum/mensagens.h"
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
        const auto& o = static_cast<const ItemProblema&>(outro);
        switch (treeWidget()->sortColumn()) {
            case kColunaLinha:
                return linha_ < o.linha_;
            case kColunaQuestao: {
                bool a = false;
                bool b = false;
                const qulonglong na = text(kColunaQuestao).toULongLong(&a);
                const qulonglong nb = o.text(kColunaQuestao).toULongLong(&b);
                if (a && b && na != nb) {
                    return na < nb;
                }
                if (a != b) {
                    return text(kColunaQuestao).isEmpty() || b;
                }
                return text(kColunaQuestao) < o.text(kColunaQuestao);
            }
            case kColunaTipo:
                return erro_ && !o.erro_;
            default:
                return QTreeWidgetItem::operator<(outro);
        }
    }

  private:
    std::size_t linha_;
    bool erro_;
};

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
    grade->addWidget(ProgressBar1, 2, 0, 1, 3);
    grade->addWidget(LabelMsg, 2, 3, 1, 3);
    grade->setColumnStretch(6, 1);
    coluna->addWidget(faixa);

    auto* panes = new QHBoxLayout;
    auto* esquerda = new QGroupBox(QStringLiteral("Padão de formatação do arquivo de origem"), this);
    esquerda->setObjectName(QStringLiteral("GroupBox1"));
    auto* e = new QVBoxLayout(esquerda);
    RichEditTextCarregar = Painel(QStringLiteral("RichEditTextCarregar"), esquerda);
    RichEditTextCarregar->setPlainText(ParaQString(importacao::kPadraoInicial));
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
    RichEditSalvar->setEnabled(false);
    d->addWidget(RichEditSalvar);
    panes->addWidget(esquerda, 1);
    panes->addWidget(direita, 1);

    // The panes above and the problem list below share the height; the user moves the border.
    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->setObjectName(QStringLiteral("DivisorProblemas"));
    divisor->setChildrenCollapsible(false);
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

    connect(GrupoTipo, &QButtonGroup::idClicked, this, [this](int) { RadioGroupTipoClick(); });
    connect(BitBtnLocalizar, &QPushButton::clicked, this, &TFormGeraImportMoodle::BitBtnLocalizarClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormGeraImportMoodle::BitBtn2Click);
    connect(BitBtnVisualizar, &QPushButton::clicked, this, &TFormGeraImportMoodle::BitBtnVisualizarClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormGeraImportMoodle::BitBtn1Click);

    Importacao_ = new ImportacaoEmSegundoPlano(this);
    connect(LabeledEditDisciplina, &QLineEdit::textChanged, this,
            [this] { Importacao_->DefinirDisciplina(TextoDaCaixaLinha(*LabeledEditDisciplina)); });
    connect(Importacao_, &ImportacaoEmSegundoPlano::Andou, this, &TFormGeraImportMoodle::ImportacaoAndou);
    connect(Importacao_, &ImportacaoEmSegundoPlano::Saida, RichEditSalvar,
            qOverload<const QByteArray&>(&VisorTexto::Acrescentar));
    connect(Importacao_, &ImportacaoEmSegundoPlano::Terminou, this,
            &TFormGeraImportMoodle::ImportacaoTerminou);
    connect(ListaProblemas, &QTreeWidget::itemActivated, this, &TFormGeraImportMoodle::AbrirProblema);
    AtualizarControles();

    setWindowState(Qt::WindowMaximized);
    LabelMsg->clear();
}

TFormGeraImportMoodle::~TFormGeraImportMoodle() {
    // The run reads this window's state: it ends before the state goes.
    Importacao_->Encerrar();
}

void TFormGeraImportMoodle::DefinirDisciplina(const QString& disciplina) {
    LabeledEditDisciplina->setText(disciplina);
}

void TFormGeraImportMoodle::AtualizarControles() {
    BitBtnLocalizar->setEnabled(GrupoTipo->checkedId() >= 0 && !Importando_);
    RadioGroupTipo->setEnabled(!Importando_);
    BitBtn2->setEnabled(!Importando_ && SaidaCompleta_);
    BitBtnVisualizar->setEnabled(!Importando_ && SaidaCompleta_);
    RichEditTextCarregar->setReadOnly(Importando_);
}

void TFormGeraImportMoodle::RadioGroupTipoClick() {
    AtualizarControles();
}

void TFormGeraImportMoodle::BitBtnLocalizarClick() {
    // Refused while an import runs; the button is disabled then, this guards a click already queued.
    if (Importando_) {
        return;
    }
    ProgressBar1->setMinimum(0);
    Painel0->setText(QStringLiteral("Processando..."));
    LabelMsg->clear();
    QPalette paleta = RichEditTextCarregar->palette();
    paleta.setColor(QPalette::Text, RichEditSalvar->palette().color(QPalette::Active, QPalette::Text));
    RichEditTextCarregar->setPalette(paleta);
    importacao::LerPadraoFormatacao(TextoDaCaixa(*RichEditTextCarregar), Marcadores_);

    const QString caminho = EscolherArquivoParaAbrir(this);
    if (caminho.isEmpty()) {
        Painel0->clear();
        return;
    }
    LabeledEditNomeDiretorio->setText(caminho);
    const QByteArray local = QFile::encodeName(caminho);
    RichEditSalvar->Limpar();
    // The findings and the source view belong to the last run: they go with it.
    ListaProblemas->clear();
    GroupBoxProblemas->setTitle(QStringLiteral("Problemas"));
    if (Fonte_ != nullptr) {
        Fonte_->close();
    }
    NomeBanco_ = QFileInfo(caminho).fileName();
    SaidaCompleta_ = false;
    SaidaPorSalvar_ = false;
    Resultado_.reset();
    ProgressBar1->setMaximum(100);
    // The pane shows the queue shrinking, a few times a second: nothing there to undo.
    RichEditTextCarregar->setUndoRedoEnabled(false);
    const importacao::DefinicaoLayout& layout =
        importacao::kLayouts[static_cast<std::size_t>(std::max(0, GrupoTipo->checkedId()))];
    // The bank's lines stay after the run, for the source view of a finding.
    Importando_ = Importacao_->Iniciar(layout.tipo,
                                       std::string(local.constData(), static_cast<std::size_t>(local.size())),
                                       Marcadores_, TextoDaCaixaLinha(*LabeledEditDisciplina), true);
    AtualizarControles();
}

void TFormGeraImportMoodle::ImportacaoAndou(int posicao, qulonglong linhasSaida, const QString& fila) {
    ProgressBar1->setValue(posicao);
    Painel0->setText(QString::number(linhasSaida));
    RichEditTextCarregar->setPlainText(fila);
}

void TFormGeraImportMoodle::MostrarRelatorio(const QString& relatorio) {
    RichEditTextCarregar->setPlainText(relatorio);
    QPalette paleta = RichEditTextCarregar->palette();
    paleta.setColor(QPalette::Text, Qt::red);
    RichEditTextCarregar->setPalette(paleta);
}

void TFormGeraImportMoodle::MostrarAchados(const comum::Achados& achados) {
    ListaProblemas->setSortingEnabled(false);
    ListaProblemas->clear();
    for (const comum::Achado& achado : achados) {
        new ItemProblema(achado, ListaProblemas);
    }
    ListaProblemas->setSortingEnabled(true);
    GroupBoxProblemas->setTitle(achados.empty() ? QStringLiteral("Problemas: nenhum")
                                                : QStringLiteral("Problemas (%1)").arg(achados.size()));
}

void TFormGeraImportMoodle::AbrirProblema(QTreeWidgetItem* item) {
    const auto* problema = static_cast<const ItemProblema*>(item);
    if (problema == nullptr || problema->Linha() == 0 || Banco_ == nullptr) {
        return;
    }
    if (Fonte_ == nullptr) {
        Fonte_ = new TFormFonte(this);
    }
    if (Fonte_->isHidden()) {
        Fonte_->DefinirBanco(Banco_, NomeBanco_);
    }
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

void TFormGeraImportMoodle::ImportacaoTerminou(
    const std::shared_ptr<const importacao::ResultadoImportacao>& resultado, const QString& falha) {
    if (!ApagarAoTerminar_ && isVisible() && resultado != nullptr) {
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
        Resultado_ = resultado;
    }
    Importando_ = false;
    Painel0->clear();
    RichEditTextCarregar->setUndoRedoEnabled(true);
    AtualizarControles();
    if (ApagarAoTerminar_) {
        deleteLater();
        return;
    }
    if (!falha.isEmpty()) {
        Erro(this, falha);
    }
}

void TFormGeraImportMoodle::MostrarResultado(const importacao::ResultadoImportacao& resultado) {
    // The pane shows the result's own text from now on, not the copies that came while it was made.
    const std::string_view quiz = resultado.quiz.texto;
    RichEditSalvar->Limpar();
    constexpr std::size_t kPedaco = std::size_t{4} << 20;
    for (std::size_t i = 0; i < quiz.size(); i += kPedaco) {
        RichEditSalvar->Acrescentar(QByteArray::fromRawData(
            quiz.data() + i, static_cast<qsizetype>(std::min(kPedaco, quiz.size() - i))));
    }
    if (!resultado.lido) {
        return;
    }
    MostrarRelatorio(ParaQString(resultado.relatorio));
    LabelMsg->setText(ParaQString(resultado.conclusao));
    LabeledEditDisciplina->setText(QString());
    RichEditSalvar->setEnabled(true);
    ProgressBar1->setValue(100);
    Banco_ = resultado.banco;
    MostrarAchados(resultado.achados);
    // A run that gave no question leaves nothing to save (Moodle refuses a quiz without one).
    SaidaCompleta_ = resultado.Gravavel();
    SaidaPorSalvar_ = resultado.Gravavel();
}

void TFormGeraImportMoodle::BitBtn2Click() {
    if (Importando_ || !SaidaCompleta_ || Resultado_ == nullptr) {
        return;
    }
    // The quiz goes beside its bank unless the user goes elsewhere.
    const QString banco = LabeledEditNomeDiretorio->text();
    const QString pasta = banco.isEmpty() ? QString() : QFileInfo(banco).absolutePath();
    const QString caminho = EscolherArquivoParaSalvar(this, kFiltroQuiz, QStringLiteral("xml"), pasta);
    // The pieces the import made go to the save as they are; the bank is never written over.
    const format::QuizRepartido pecas = Resultado_->quiz.Repartido();
    if (!caminho.isEmpty() && !GravarQuiz(this, caminho, Resultado_->quiz.texto, &pecas, banco).isEmpty()) {
        SaidaPorSalvar_ = false;
    }
}

void TFormGeraImportMoodle::BitBtnVisualizarClick() {
    if (Importando_ || !SaidaCompleta_) {
        return;
    }
    // The preview reads the bytes a save would write, so it shows what Moodle will import.
    const std::string_view quiz =
        Resultado_ != nullptr ? std::string_view(Resultado_->quiz.texto) : std::string_view();
    const QString banco = LabeledEditNomeDiretorio->text();
    TFormPrevia::Abrir(this, {quiz},
                       banco.isEmpty() ? QStringLiteral("quiz.xml") : QFileInfo(banco).fileName());
}

void TFormGeraImportMoodle::BitBtn1Click() {
    close();
}

void TFormGeraImportMoodle::closeEvent(QCloseEvent* evento) {
    if (!Importando_ && SaidaPorSalvar_ && isVisible() &&
        !PerguntarSimNao(this,
                         QStringLiteral("O resultado da importação não foi salvo. Fechar mesmo assim?"))) {
        evento->ignore();
        return;
    }
    // A running import stops before its next question and ends with "</quiz>"; the window goes out of
    // sight now, and a window that deletes itself on closing waits for the run's end to do so.
    Importacao_->Parar();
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

bool TFormGeraImportMoodle::Parar() const {
    return Importacao_->Parado();
}

cp1252::Texto TFormGeraImportMoodle::TextoSaida() const {
    return RichEditSalvar->Texto();
}

}  // namespace quizarno::gui
