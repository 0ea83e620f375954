#include "windows/form_previa.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QUrl>

#include "comum/estilo.h"
#include "comum/janelas.h"
#include "comum/texto_qt.h"
#include "quiz/previa.h"

namespace quizarno::gui {

namespace {

constexpr int kLargura = 1100;
constexpr int kAltura = 700;

// The page's look, in the part of CSS a text browser follows.
constexpr const char* kEstilo =
    "h2 { font-size: large; margin-bottom: 2px; } h3 { font-size: medium; } "
    ".nome { color: #555555; } .situacao { color: #555555; font-size: small; } "
    ".falha h2 { color: #b00020; } .correctanswer { color: #1b5e20; font-weight: bold; } "
    ".achados { color: #b00020; } .nenhum { color: #1b5e20; } "
    ".feedback { background-color: #fff8e1; }";

QString DeUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The page the window shows: the summary of what Moodle does with the file, the file's own problems,
// then each question behind an anchor "qN" the list jumps to.
QString HtmlDaPrevia(const quiz::Previa& p) {
    QString html = QStringLiteral("<html><body>");
    for (const comum::Achado& a : p.achadosDoArquivo) {
        html += QStringLiteral("<p class=\"achados\">") +
                (a.linha ? QStringLiteral("Linha %1: ").arg(a.linha) : QString()) +
                ParaQString(a.mensagem).toHtmlEscaped() + QStringLiteral("</p>");
    }
    for (const quiz::QuestaoPrevia& q : p.questoes) {
        html +=
            QStringLiteral("<a name=\"q%1\"></a>").arg(q.numero) + DeUtf8(q.html) + QStringLiteral("<hr>");
    }
    return html + QStringLiteral("</body></html>");
}

}  // namespace

QVariant NavegadorPrevia::loadResource(int tipo, const QUrl& nome) {
    // "data:image/png;base64,…": the only resource a preview page refers to.
    if (nome.scheme() != QLatin1String("data")) {
        return {};
    }
    const QString caminho = nome.path();
    const qsizetype virgula = caminho.indexOf(u',');
    if (virgula < 0 || !caminho.left(virgula).endsWith(QLatin1String(";base64"))) {
        return {};
    }
    const QByteArray dados = QByteArray::fromBase64(caminho.mid(virgula + 1).toLatin1());
    if (tipo == QTextDocument::ImageResource) {
        QImage imagem;
        if (imagem.loadFromData(dados)) {
            return imagem;
        }
        return {};
    }
    return dados;
}

TFormPrevia::TFormPrevia(std::string_view quiz, const QString& titulo, QWidget* pai)
    : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("FormPrevia"));
    setWindowTitle(QStringLiteral("Prévia: %1").arg(titulo));
    setAttribute(Qt::WA_DeleteOnClose);
    const std::string nome = titulo.toStdString();
    const quiz::Previa previa = quiz::MontarPrevia(quiz, nome);

    QWidget* GroupBox1 = AreaAzul(*this);
    auto* grade = new QGridLayout(GroupBox1);

    LabelResumo = new QLabel(ComoFrase(ParaQString(previa.resumo)) + u'.', GroupBox1);
    LabelResumo->setObjectName(QStringLiteral("LabelResumo"));
    LabelResumo->setWordWrap(true);
    Negrito(*LabelResumo);
    BitBtnFechar = new QPushButton(QStringLiteral("&Fechar"), GroupBox1);
    BitBtnFechar->setObjectName(QStringLiteral("BitBtnFechar"));
    BitBtnFechar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(BitBtnFechar, &QPushButton::clicked, this, &QWidget::close);

    auto* divisor = new QSplitter(GroupBox1);
    ListaQuestoes = new QListWidget(divisor);
    ListaQuestoes->setObjectName(QStringLiteral("ListaQuestoes"));
    for (const quiz::QuestaoPrevia& q : previa.questoes) {
        const QString marca = q.importada ? QStringLiteral("✔") : QStringLiteral("✖");
        QString texto = QStringLiteral("%1 %2. %3")
                            .arg(marca)
                            .arg(q.numero)
                            .arg(q.nome.empty() ? QStringLiteral("(sem nome)") : DeUtf8(q.nome));
        if (!q.achados.empty()) {
            texto += QStringLiteral(" (%1)").arg(q.achados.size() == 1
                                                     ? QStringLiteral("1 problema")
                                                     : QStringLiteral("%1 problemas").arg(q.achados.size()));
        }
        auto* item = new QListWidgetItem(texto, ListaQuestoes);
        item->setData(Qt::UserRole, static_cast<int>(q.numero));
        if (!q.importada) {
            item->setForeground(QColor(0xb0, 0x00, 0x20));
        }
    }
    Pagina = new NavegadorPrevia(divisor);
    Pagina->setObjectName(QStringLiteral("Pagina"));
    Pagina->setOpenLinks(false);
    Pagina->document()->setDefaultStyleSheet(QString::fromLatin1(kEstilo));
    Pagina->setHtml(HtmlDaPrevia(previa));
    divisor->setStretchFactor(1, 3);
    divisor->setSizes({280, 800});
    connect(ListaQuestoes, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item != nullptr) {
            IrPara(item->data(Qt::UserRole).toInt());
        }
    });

    grade->addWidget(LabelResumo, 0, 0);
    grade->addWidget(BitBtnFechar, 0, 1);
    grade->addWidget(divisor, 1, 0, 1, 2);
    grade->setColumnStretch(0, 1);
    grade->setRowStretch(1, 1);
    AjustarATela(*this, QSize(kLargura, kAltura));
}

void TFormPrevia::IrPara(int numero) {
    Pagina->scrollToAnchor(QStringLiteral("q%1").arg(numero));
}

}  // namespace quizarno::gui
