#include "comum/visor_texto.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cstring>

#include "comum/texto_qt.h"

namespace quizarno::gui {

namespace {

constexpr int kMargem = 4;

// The character of `linha` under `x` pixels from the line's start: the one whose left half holds x.
qsizetype ColunaEm(const QFontMetrics& metricas, const QString& linha, int x) {
    qsizetype baixo = 0;
    qsizetype alto = linha.size();
    while (baixo < alto) {
        const qsizetype meio = (baixo + alto + 1) / 2;
        const int antes = metricas.horizontalAdvance(linha.left(meio - 1));
        const int ate = metricas.horizontalAdvance(linha.left(meio));
        if ((antes + ate) / 2 <= x) {
            baixo = meio;
        } else {
            alto = meio - 1;
        }
    }
    return baixo;
}

}  // namespace

VisorTexto::VisorTexto(QWidget* pai) : QAbstractScrollArea(pai) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    AjustarBarras();
}

std::string_view VisorTexto::BytesDaLinha(std::size_t i) const {
    const std::size_t inicio = inicios_[i];
    std::size_t fim = i + 1 < inicios_.size() ? inicios_[i + 1] - 1 : texto_.size();
    if (fim > inicio && texto_[fim - 1] == '\r') {
        --fim;
    }
    return std::string_view(texto_).substr(inicio, fim - inicio);
}

QString VisorTexto::Linha(std::size_t i) const {
    return i < inicios_.size() ? ParaQString(BytesDaLinha(i)) : QString();
}

void VisorTexto::DefinirTexto(std::string_view texto) {
    texto_.assign(texto);
    inicios_.assign(1, 0);
    maiorLinha_ = 0;
    ancora_ = cursor_ = {};
    Indexar(0);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void VisorTexto::Acrescentar(std::string_view texto) {
    if (texto.empty()) {
        return;
    }
    const std::size_t desde = texto_.size();
    texto_.append(texto);
    Indexar(desde);
}

void VisorTexto::Indexar(std::size_t desde) {
    const char* base = texto_.data();
    const std::size_t n = texto_.size();
    for (std::size_t p = desde; p < n;) {
        const void* achado = std::memchr(base + p, '\n', n - p);
        if (achado == nullptr) {
            break;
        }
        const std::size_t fim = static_cast<std::size_t>(static_cast<const char*>(achado) - base);
        maiorLinha_ = std::max(maiorLinha_, fim - inicios_.back());
        inicios_.push_back(fim + 1);
        p = fim + 1;
    }
    maiorLinha_ = std::max(maiorLinha_, n - inicios_.back());
    AjustarBarras();
    viewport()->update();
}

int VisorTexto::AlturaLinha() const {
    return std::max(1, fontMetrics().lineSpacing());
}

void VisorTexto::AjustarBarras() {
    const int visiveis = std::max(1, (viewport()->height() - kMargem) / AlturaLinha());
    const auto linhas = static_cast<long long>(inicios_.size());
    verticalScrollBar()->setRange(0, static_cast<int>(std::clamp<long long>(linhas - visiveis, 0, INT_MAX)));
    verticalScrollBar()->setPageStep(visiveis);
    verticalScrollBar()->setSingleStep(1);
    const long long largura =
        static_cast<long long>(maiorLinha_) * fontMetrics().averageCharWidth() + 2 * kMargem;
    horizontalScrollBar()->setRange(
        0, static_cast<int>(std::clamp<long long>(largura - viewport()->width(), 0, INT_MAX)));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fontMetrics().averageCharWidth() * 4);
}

void VisorTexto::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    AjustarBarras();
}

void VisorTexto::changeEvent(QEvent* evento) {
    QAbstractScrollArea::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        AjustarBarras();
    }
}

void VisorTexto::paintEvent(QPaintEvent*) {
    QPainter pintor(viewport());
    const QFontMetrics metricas = fontMetrics();
    const QPalette& paleta = palette();
    const QPalette::ColorGroup grupo = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const int altura = AlturaLinha();
    const int x0 = kMargem - horizontalScrollBar()->value();
    const auto primeira = static_cast<std::size_t>(verticalScrollBar()->value());
    const auto [inicioSel, fimSel] = std::minmax(ancora_, cursor_);
    int y = kMargem;
    for (std::size_t i = primeira; i < inicios_.size() && y < viewport()->height(); ++i, y += altura) {
        const QString linha = Linha(i);
        if (TemSelecao() && i >= inicioSel.linha && i <= fimSel.linha) {
            const qsizetype de = i == inicioSel.linha ? std::min(inicioSel.coluna, linha.size()) : 0;
            const int esquerda = metricas.horizontalAdvance(linha.left(de));
            // A selection that goes on past this line also covers its line break.
            const int direita = i == fimSel.linha
                                    ? metricas.horizontalAdvance(linha.left(fimSel.coluna))
                                    : metricas.horizontalAdvance(linha) + metricas.averageCharWidth();
            pintor.fillRect(x0 + esquerda, y, direita - esquerda, altura,
                            paleta.color(grupo, QPalette::Highlight));
        }
        pintor.setPen(paleta.color(grupo, QPalette::Text));
        pintor.drawText(x0, y + metricas.ascent(), linha);
    }
}

VisorTexto::Posicao VisorTexto::PosicaoEm(QPoint ponto) const {
    const int altura = AlturaLinha();
    const long long linha =
        static_cast<long long>(verticalScrollBar()->value()) + std::max(0, ponto.y() - kMargem) / altura;
    Posicao p;
    p.linha =
        static_cast<std::size_t>(std::min<long long>(linha, static_cast<long long>(inicios_.size()) - 1));
    const int x = ponto.x() - kMargem + horizontalScrollBar()->value();
    p.coluna = x <= 0 ? 0 : ColunaEm(fontMetrics(), Linha(p.linha), x);
    return p;
}

void VisorTexto::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) {
        return;
    }
    cursor_ = PosicaoEm(evento->position().toPoint());
    if (!(evento->modifiers() & Qt::ShiftModifier)) {
        ancora_ = cursor_;
    }
    viewport()->update();
}

void VisorTexto::mouseMoveEvent(QMouseEvent* evento) {
    if (!(evento->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint ponto = evento->position().toPoint();
    // Dragging past an edge scrolls that way.
    if (ponto.y() < 0) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (ponto.y() > viewport()->height()) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    cursor_ = PosicaoEm(ponto);
    viewport()->update();
}

void VisorTexto::keyPressEvent(QKeyEvent* evento) {
    if (evento == QKeySequence::SelectAll) {
        SelecionarTudo();
    } else if (evento == QKeySequence::Copy) {
        Copiar();
    } else if (evento == QKeySequence::MoveToStartOfDocument) {
        verticalScrollBar()->setValue(0);
    } else if (evento == QKeySequence::MoveToEndOfDocument) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else if (evento->key() == Qt::Key_Home) {
        horizontalScrollBar()->setValue(0);
    } else if (evento->key() == Qt::Key_End) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    } else {
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    evento->accept();
}

void VisorTexto::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu menu(this);
    QAction* copiar = menu.addAction(QStringLiteral("&Copiar"), this, &VisorTexto::Copiar);
    copiar->setEnabled(TemSelecao());
    menu.addAction(QStringLiteral("Selecionar &tudo"), this, &VisorTexto::SelecionarTudo);
    menu.exec(evento->globalPos());
}

void VisorTexto::SelecionarTudo() {
    ancora_ = {};
    cursor_ = {inicios_.size() - 1, Linha(inicios_.size() - 1).size()};
    viewport()->update();
}

QString VisorTexto::TextoSelecionado() const {
    const auto [de, ate] = std::minmax(ancora_, cursor_);
    if (de == ate) {
        return {};
    }
    // Whole lines in between are taken as bytes at once; only the two ends are cut by character.
    const QString primeira = Linha(de.linha);
    if (de.linha == ate.linha) {
        return primeira.mid(de.coluna, ate.coluna - de.coluna);
    }
    QString r = primeira.mid(de.coluna);
    r += u'\n';
    if (ate.linha > de.linha + 1) {
        const std::size_t inicio = inicios_[de.linha + 1];
        r += ParaQString(std::string_view(texto_).substr(inicio, inicios_[ate.linha] - inicio));
    }
    r += Linha(ate.linha).left(ate.coluna);
    return r;
}

void VisorTexto::Copiar() const {
    if (TemSelecao()) {
        QApplication::clipboard()->setText(TextoSelecionado());
    }
}

}  // namespace quizarno::gui
