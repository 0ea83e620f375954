/*
 * Builds a modal question box from a ready-made summary and returns the author's answer. The
 * constructor does nearly all the work in one pass: it lays out the texts, the optional list and
 * the buttons, then measures the result against the screen. Perguntar runs the box; the button
 * handlers store their choice in escolha_ before closing it, so that member, not the dialog's
 * result code, carries the answer. The summary, the list and the question are also gathered in one
 * string, kept as the property that Texto() reads.
 */
#include "comum/caixa_verificacao.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "comum/estilo.h"

namespace quizarno::gui {

namespace {

// The box's width in characters of its font; the height follows the text, up to the screen's.
constexpr int kLarguraEmLetras = 84;
constexpr int kLinhasVisiveis = 8;

// Plain text keeps angle brackets and ampersands in a question as they were typed, where Qt would
// otherwise guess at rich text. `pai` owns the label.
QLabel* Rotulo(const QString& texto, const char* nome, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setWordWrap(true);
    rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return rotulo;
}

}  // namespace

CaixaVerificacao::CaixaVerificacao(const ResumoVerificacao& resumo, const QString& deixarDeFora,
                                   const QString& problemas, QWidget* pai)
    : QDialog(pai) {
    setObjectName(QStringLiteral("VerificacaoAntesDeSalvar"));
    setWindowTitle(QApplication::applicationName());
    setModal(true);
    QString completo = resumo.titulo;

    auto* coluna = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* icone = new QLabel(this);
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(lado, lado));
    icone->setAlignment(Qt::AlignTop);
    topo->addWidget(icone);
    auto* textos = new QVBoxLayout;
    QLabel* titulo = Rotulo(resumo.titulo, "LabelResumo", this);
    Negrito(*titulo);
    textos->addWidget(titulo);
    QStringList observacoes = resumo.observacoes;
    if (!problemas.isEmpty()) {
        observacoes << QStringLiteral("Na lista \"Problemas\" da importação: %1.").arg(problemas);
    }
    for (const QString& o : observacoes) {
        textos->addWidget(Rotulo(o, "LabelObservacao", this));
        completo += u'\n' + o;
    }
    topo->addLayout(textos, 1);
    coluna->addLayout(topo);

    if (!resumo.detalhes.isEmpty()) {
        auto* mostrar =
            new QPushButton(QStringLiteral("Mostrar &detalhes (%1)").arg(resumo.detalhes.size()), this);
        mostrar->setObjectName(QStringLiteral("MostrarDetalhes"));
        mostrar->setCheckable(true);
        // Set before toggled is connected below, so the handler does not run for this first state;
        // the label is therefore set by hand after the connection.
        mostrar->setChecked(true);
        mostrar->setAutoDefault(false);
        BotaoDetalhes = mostrar;
        ListaDetalhes = new QListWidget(this);
        ListaDetalhes->setObjectName(QStringLiteral("ListaDetalhes"));
        ListaDetalhes->addItems(resumo.detalhes);
        // The height of one row serves for the rest, which keeps a long list quick to lay out.
        // Wrapping stays off with it, since wrapped rows would differ in height.
        ListaDetalhes->setUniformItemSizes(true);
        ListaDetalhes->setWordWrap(false);
        // A provisional floor of three text lines; the end of the constructor replaces it with one
        // taken from the real row height.
        ListaDetalhes->setMinimumHeight(ListaDetalhes->fontMetrics().height() * 3);
        connect(mostrar, &QPushButton::toggled, this, [this](bool ver) {
            ListaDetalhes->setVisible(ver);
            BotaoDetalhes->setText(ver ? QStringLiteral("Ocultar &detalhes")
                                       : QStringLiteral("Mostrar &detalhes"));
            // A hidden list takes no room in the layout, so the box is fitted again after each
            // change.
            adjustSize();
        });
        mostrar->setText(QStringLiteral("Ocultar &detalhes"));
        auto* linha = new QHBoxLayout;
        linha->addWidget(mostrar);
        linha->addStretch(1);
        coluna->addLayout(linha);
        coluna->addWidget(ListaDetalhes, 1);
        completo += u'\n' + resumo.detalhes.join(u'\n');
    }
    if (!deixarDeFora.isEmpty()) {
        coluna->addWidget(Rotulo(deixarDeFora, "LabelDeixarDeFora", this));
        completo += u'\n' + deixarDeFora;
    }
    const QString pergunta = QStringLiteral("Salvar assim mesmo?");
    QLabel* rotuloPergunta = Rotulo(pergunta, "LabelPergunta", this);
    coluna->addWidget(rotuloPergunta);
    completo += u'\n' + pergunta;

    auto* botoes = new QDialogButtonBox(this);
    if (!deixarDeFora.isEmpty()) {
        QPushButton* fora =
            botoes->addButton(QStringLiteral("Deixar de &fora"), QDialogButtonBox::ActionRole);
        fora->setObjectName(QStringLiteral("Omitir"));
        // The action role closes nothing by itself, hence the explicit accept(). The choice is
        // stored first, because accept() ends the exec() in Perguntar.
        connect(fora, &QPushButton::clicked, this, [this] {
            escolha_ = Escolha::DeixarDeFora;
            accept();
        });
    }
    QPushButton* sim = botoes->addButton(QStringLiteral("&Sim"), QDialogButtonBox::YesRole);
    sim->setObjectName(QStringLiteral("Sim"));
    QPushButton* nao = botoes->addButton(QStringLiteral("&Não"), QDialogButtonBox::NoRole);
    nao->setObjectName(QStringLiteral("Nao"));
    connect(sim, &QPushButton::clicked, this, [this] {
        escolha_ = Escolha::Sim;
        accept();
    });
    connect(nao, &QPushButton::clicked, this, &QDialog::reject);
    // Nothing is written unless the author says so: Enter and Esc both mean "Não".
    for (QPushButton* b : botoes->findChildren<QPushButton*>()) {
        // Without this, whichever button has the focus would become the default. As it is, Enter
        // with the focus on "Sim" still means "Não"; Space or a click is needed to press it.
        b->setAutoDefault(false);
    }
    nao->setDefault(true);
    nao->setFocus();
    coluna->addWidget(botoes);
    setProperty("texto", completo);

    // As wide as a few dozen words, as tall as the list needs up to its first lines; never more than
    // the screen has room for (the list scrolls, the buttons stay).
    const int largura = fontMetrics().horizontalAdvance(QString(kLarguraEmLetras, u'n'));
    // The parent's screen counts, not the primary one, so the box fits the monitor the author is
    // working on.
    const QScreen* tela =
        pai != nullptr && pai->screen() != nullptr ? pai->screen() : QApplication::primaryScreen();
    const QRect area = tela->availableGeometry();
    // Room left for the window's frame, which the desktop draws.
    constexpr int kMoldura = 60;
    setMaximumSize(area.width() - kMoldura / 2, area.height() - kMoldura);
    int altura = sizeHint().height();
    if (ListaDetalhes != nullptr) {
        // Swaps the list's own size hint for the height of its first rows. With rows of 20, a
        // frame of 1 and 30 questions, the minimum is 20 * 3 + 2 = 62 and the share of the height
        // 20 * 8 + 2 = 162; with 2 questions both are 42.
        const int linha = std::max(1, ListaDetalhes->sizeHintForRow(0));
        const int borda = 2 * ListaDetalhes->frameWidth();
        ListaDetalhes->setMinimumHeight(linha * std::min<int>(3, ListaDetalhes->count()) + borda);
        altura += linha * std::min<int>(kLinhasVisiveis, ListaDetalhes->count()) + borda -
                  ListaDetalhes->sizeHint().height();
    }
    resize(std::min(largura, maximumWidth()), std::min(altura, maximumHeight()));
}

CaixaVerificacao::Escolha CaixaVerificacao::Perguntar() {
    // Reset on each call, so Esc or closing the window gives "Nao" even after an earlier answer.
    escolha_ = Escolha::Nao;
    exec();
    return escolha_;
}

}  // namespace quizarno::gui
