#include "windows/form_previa.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>
#include <cstring>

#include "comum/estilo.h"
#include "comum/janelas.h"
#include "comum/texto_qt.h"
#include "cp1252/saida.h"
#include "quiz/verificacao.h"
#include "windows/previa_em_segundo_plano.h"

namespace quizarno::gui {

namespace {

constexpr int kLargura = 1100;
constexpr int kAltura = 700;
constexpr int kTentativas = 3;  // loads of one page before the window gives up on it

// A click on one of the page's links to another page is taken before it becomes a navigation, and the
// page number handed to the window: a navigation the view refuses ends like a load, and could be taken
// for the end of the window's own load of that page.
constexpr char kAvisoDePagina[] = "quizarno-pagina:";
const QString kCliquesDePagina = QStringLiteral(R"(document.addEventListener("click", function (e) {
  var a = e.target && e.target.closest ? e.target.closest("a[href]") : null;
  var m = a ? /^pagina-(\d+)\.html(#.*)?$/.exec(a.getAttribute("href")) : null;
  if (!m) return;
  e.preventDefault();
  console.log("%1" + m[1]);
}, true);)")
                                     .arg(QLatin1String(kAvisoDePagina));

QUrl SemAncora(QUrl url) {
    url.setFragment(QString());
    return url;
}

}  // namespace

bool PaginaWeb::acceptNavigationRequest(const QUrl& url, NavigationType tipo, bool principal) {
    if (!principal) {
        return false;
    }
    const QUrl destino = SemAncora(url);
    if (destino == esperada_ || (tipo == NavigationTypeLinkClicked && destino == SemAncora(this->url()))) {
        return true;  // the page the window loads, or an anchor within the page shown
    }
    if (tipo == NavigationTypeLinkClicked && url.isLocalFile()) {
        const QByteArray nome = QFileInfo(url.toLocalFile()).fileName().toUtf8();
        if (const std::size_t numero = quiz::PaginaDoNome(std::string_view(nome.data(), nome.size()))) {
            emit PaginaPedida(static_cast<int>(numero));
        }
    }
    return false;
}

void PaginaWeb::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& mensagem, int,
                                         const QString&) {
    if (mensagem.startsWith(QLatin1String(kAvisoDePagina))) {
        bool ok = false;
        const int numero = mensagem.mid(static_cast<qsizetype>(std::strlen(kAvisoDePagina))).toInt(&ok);
        if (ok && numero > 0) {
            emit PaginaPedida(numero);
        }
    }
}

TFormPrevia::TFormPrevia(const std::vector<std::string_view>& pedacos, const QString& titulo, QWidget* pai,
                         std::size_t porPagina)
    : QWidget(pai, Qt::Window), porPagina_(std::max<std::size_t>(porPagina, 1)) {
    setObjectName(QStringLiteral("FormPrevia"));
    setWindowTitle(QStringLiteral("Prévia: %1").arg(titulo));
    setAttribute(Qt::WA_DeleteOnClose);

    // The bytes a save writes, made once, piece by piece, without another copy of the whole quiz.
    quiz_ = std::make_shared<cp1252::ConversorSaida>(cp1252::FormaSaida::Quiz);
    for (const std::string_view pedaco : pedacos) {
        quiz_->Acrescentar(pedaco);
    }
    pasta_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quizarno-previa-XXXXXX"));

    QWidget* GroupBox1 = AreaAzul(*this);
    auto* grade = new QGridLayout(GroupBox1);

    LabelResumo = new QLabel(QStringLiteral("Conferindo o arquivo…"), GroupBox1);
    LabelResumo->setObjectName(QStringLiteral("LabelResumo"));
    LabelResumo->setWordWrap(true);
    Negrito(*LabelResumo);
    BarraOcupada = new QProgressBar(GroupBox1);
    BarraOcupada->setObjectName(QStringLiteral("BarraOcupada"));
    BarraOcupada->setMaximumWidth(220);
    BarraOcupada->setFormat(QStringLiteral("Conferindo… %p%"));
    BitBtnFechar = new QPushButton(QStringLiteral("&Fechar"), GroupBox1);
    BitBtnFechar->setObjectName(QStringLiteral("BitBtnFechar"));
    BitBtnFechar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(BitBtnFechar, &QPushButton::clicked, this, &QWidget::close);

    auto* paginas = new QHBoxLayout;
    BotaoAnterior = new QPushButton(QStringLiteral("« Página &anterior"), GroupBox1);
    BotaoAnterior->setObjectName(QStringLiteral("BotaoAnterior"));
    BotaoAnterior->setToolTip(QStringLiteral("Ctrl+Page Up"));
    LabelPagina = new QLabel(GroupBox1);
    LabelPagina->setObjectName(QStringLiteral("LabelPagina"));
    BotaoProxima = new QPushButton(QStringLiteral("&Próxima página »"), GroupBox1);
    BotaoProxima->setObjectName(QStringLiteral("BotaoProxima"));
    BotaoProxima->setToolTip(QStringLiteral("Ctrl+Page Down"));
    paginas->addWidget(BotaoAnterior);
    paginas->addWidget(LabelPagina);
    paginas->addWidget(BotaoProxima);
    paginas->addStretch(1);
    connect(BotaoAnterior, &QPushButton::clicked, this, [this] { IrParaPagina(mostrada_ - 1); });
    connect(BotaoProxima, &QPushButton::clicked, this, [this] { IrParaPagina(mostrada_ + 1); });

    Pagina = new QWebEngineView(GroupBox1);
    Pagina->setObjectName(QStringLiteral("Pagina"));
    PaginaDaWeb = new PaginaWeb(Pagina);
    Pagina->setPage(PaginaDaWeb);
    // The page is the quiz's own text: it reaches no other file and nothing on the network.
    QWebEngineSettings* ajustes = PaginaDaWeb->settings();
    ajustes->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    ajustes->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    ajustes->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    QWebEngineScript cliques;
    cliques.setName(QStringLiteral("cliques-de-pagina"));
    cliques.setSourceCode(kCliquesDePagina);
    cliques.setInjectionPoint(QWebEngineScript::DocumentCreation);
    cliques.setWorldId(QWebEngineScript::ApplicationWorld);
    PaginaDaWeb->scripts().insert(cliques);
    // Queued: the view ends the navigation it refused before the page asked for is loaded.
    connect(
        PaginaDaWeb, &PaginaWeb::PaginaPedida, this, [this](int numero) { IrParaPagina(numero); },
        Qt::QueuedConnection);
    connect(PaginaDaWeb, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        // Only the page the window loads: a link the page refused also ends a load, as a failed one.
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus &&
            SemAncora(info.url()) == PaginaDaWeb->Esperada()) {
            FimDoCarregamento(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
        }
    });

    grade->addWidget(LabelResumo, 0, 0);
    grade->addWidget(BarraOcupada, 0, 1);
    grade->addWidget(BitBtnFechar, 0, 2);
    grade->addLayout(paginas, 1, 0, 1, 3);
    grade->addWidget(Pagina, 2, 0, 1, 3);
    grade->setColumnStretch(0, 1);
    grade->setRowStretch(2, 1);

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    auto* seguinte = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(seguinte, &QShortcut::activated, this, [this] { IrParaPagina(mostrada_ + 1); });
    auto* anterior = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(anterior, &QShortcut::activated, this, [this] { IrParaPagina(mostrada_ - 1); });

    trabalho_ = new PreviaEmSegundoPlano(quiz_, titulo.toStdString(), porPagina_, this);
    connect(trabalho_, &PreviaEmSegundoPlano::PaginaPronta, this, &TFormPrevia::Mostrar);
    connect(trabalho_, &PreviaEmSegundoPlano::Verificado, this, &TFormPrevia::Verificado);
    connect(trabalho_, &PreviaEmSegundoPlano::Andou, BarraOcupada, &QProgressBar::setValue);
    Pedir(1, QString(), false);
    AjustarATela(*this, QSize(kLargura, kAltura));
}

TFormPrevia::~TFormPrevia() {
    // The work stops before the bytes it reads go.
    delete trabalho_;
    trabalho_ = nullptr;
}

TFormPrevia* TFormPrevia::Abrir(QWidget* origem, const std::vector<std::string_view>& pedacos,
                                const QString& titulo) {
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        auto* previa = qobject_cast<TFormPrevia*>(janela);
        if (previa == nullptr || previa->origem_ != origem || !previa->isVisible()) {
            continue;
        }
        if (previa->Ocupada()) {
            previa->raise();
            previa->activateWindow();
            return previa;
        }
        previa->close();
    }
    auto* previa = new TFormPrevia(pedacos, titulo);
    previa->origem_ = origem;
    previa->show();
    return previa;
}

int TFormPrevia::Paginas() const {
    if (!verificado_) {
        return 0;
    }
    return static_cast<int>(
        std::max<std::size_t>(1, (verificado_->questoes.size() + porPagina_ - 1) / porPagina_));
}

void TFormPrevia::IrPara(int numero) {
    const int pagina =
        static_cast<int>(quiz::PaginaDaQuestao(static_cast<std::size_t>(std::max(numero, 1)), porPagina_));
    const QString ancora = QStringLiteral("q%1").arg(numero);
    if (pagina == mostrada_ && pedida_ == 0) {
        PaginaDaWeb->runJavaScript(
            QStringLiteral("var e = document.getElementById('%1'); if (e) e.scrollIntoView();").arg(ancora),
            QWebEngineScript::ApplicationWorld);
        return;
    }
    Pedir(pagina, ancora, false);
}

void TFormPrevia::IrParaPagina(int numero) {
    if (numero < 1 || (Paginas() > 0 && numero > Paginas()) ||
        (Paginas() == 0 && numero > mostrada_ && !haMais_) ||
        numero == (pedida_ != 0 ? pedida_ : mostrada_)) {
        return;
    }
    Pedir(numero, QString(), false);
}

void TFormPrevia::Pedir(int numero, const QString& ancora, bool manterPosicao) {
    pedida_ = numero;
    ancora_ = ancora;
    manterPosicao_ = manterPosicao;
    if (manterPosicao) {
        posicao_ = PaginaDaWeb->scrollPosition();
    }
    trabalho_->PedirPagina(static_cast<std::size_t>(numero));
    AtualizarEstado();
}

void TFormPrevia::Mostrar(const std::shared_ptr<const quiz::PaginaDaPrevia>& pagina) {
    if (static_cast<int>(pagina->numero) != pedida_ || (verificado_ && !pagina->verificada)) {
        return;  // a page asked for before the one wanted now
    }
    // Each page shown is a file of its own name, never one its links name: a link the view refuses ends
    // as a failed load of the page it named, which must not pass for this one.
    const QString arquivo = pasta_->filePath(QStringLiteral("mostrada-%1.html").arg(++carregamentos_));
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        saida.write(pagina->html.data(), static_cast<qint64>(pagina->html.size())) !=
            static_cast<qint64>(pagina->html.size())) {
        pedida_ = 0;
        LabelPagina->setText(
            QStringLiteral("Não foi possível mostrar a página: %1").arg(saida.errorString()));
        AtualizarEstado();
        return;
    }
    saida.close();
    haMais_ = pagina->haMais;
    QUrl url = QUrl::fromLocalFile(arquivo);
    if (!ancora_.isEmpty()) {
        url.setFragment(ancora_);
    }
    tentativas_ = 0;
    if (carregando_) {
        // The view takes one load at a time: a load asked for while another goes on can be lost.
        if (!pendente_.isEmpty()) {
            QFile::remove(pendente_.toLocalFile());
        }
        pendente_ = url;
        return;
    }
    Carregar(url);
}

void TFormPrevia::Carregar(const QUrl& url) {
    PaginaDaWeb->Esperar(SemAncora(url));
    urlPedida_ = url;
    carregando_ = true;
    Pagina->load(url);
}

void TFormPrevia::FimDoCarregamento(bool ok) {
    carregando_ = false;
    if (!pendente_.isEmpty()) {
        if (ok) {
            QFile::remove(urlPedida_.toLocalFile());  // superseded before it was ever seen
        }
        const QUrl proxima = pendente_;
        pendente_ = QUrl();
        Carregar(proxima);
        return;
    }
    if (!ok && pedida_ != 0 && tentativas_ < kTentativas) {
        // A link the page refused a moment ago may still end its navigation over this load. The page is
        // loaded again under a name of its own, so that what the view still says of this load is not
        // taken for the new one.
        ++tentativas_;
        const QString nova = pasta_->filePath(QStringLiteral("mostrada-%1.html").arg(++carregamentos_));
        if (QFile::rename(urlPedida_.toLocalFile(), nova)) {
            QUrl url = QUrl::fromLocalFile(nova);
            if (urlPedida_.hasFragment()) {
                url.setFragment(urlPedida_.fragment());
            }
            Carregar(url);
            return;
        }
    }
    if (ok) {
        const QString arquivo = urlPedida_.toLocalFile();
        if (!arquivoMostrado_.isEmpty() && arquivoMostrado_ != arquivo) {
            QFile::remove(arquivoMostrado_);
        }
        arquivoMostrado_ = arquivo;
    }
    Carregada(ok);
}

void TFormPrevia::Carregada(bool ok) {
    if (pedida_ == 0) {
        return;  // an anchor within the page
    }
    const int numero = pedida_;
    pedida_ = 0;
    if (ok) {
        mostrada_ = numero;
        if (manterPosicao_) {
            PaginaDaWeb->runJavaScript(
                QStringLiteral("window.scrollTo(%1, %2);").arg(posicao_.x()).arg(posicao_.y()),
                QWebEngineScript::ApplicationWorld);
        }
    }
    AtualizarEstado();
    if (ok) {
        emit PaginaMostrada(numero);
    }
}

void TFormPrevia::Verificado(const std::shared_ptr<const quiz::Quiz>& quiz) {
    verificado_ = quiz;
    LabelResumo->setText(ComoFrase(ParaQString(quiz::ResumoDaVerificacao(*quiz))) + u'.');
    // The page shown says what Moodle does with the file once that is known.
    const int pagina = pedida_ != 0 ? pedida_ : std::max(mostrada_, 1);
    Pedir(std::min(pagina, Paginas()), pedida_ != 0 ? ancora_ : QString(), pedida_ == 0);
}

void TFormPrevia::AtualizarEstado() {
    const int total = Paginas();
    const int atual = pedida_ != 0 ? pedida_ : mostrada_;
    if (atual == 0) {
        LabelPagina->setText(QStringLiteral("Montando a primeira página…"));
    } else if (total > 0) {
        LabelPagina->setText(QStringLiteral("Página %1 de %2").arg(atual).arg(total));
    } else {
        LabelPagina->setText(QStringLiteral("Página %1").arg(atual));
    }
    BotaoAnterior->setEnabled(atual > 1);
    BotaoProxima->setEnabled(total > 0 ? atual < total : haMais_ || pedida_ != 0);
    BarraOcupada->setVisible(Ocupada());
    if (verificado_) {
        BarraOcupada->setRange(0, 0);  // only a page being built
    } else {
        BarraOcupada->setRange(0, 1000);
    }
    if (Ocupada()) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
    }
    emit EstadoMudou();
}

}  // namespace quizarno::gui
