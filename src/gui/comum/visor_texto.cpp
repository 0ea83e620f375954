/*
 * Shows a long text without laying it out: appended pieces are indexed by their line breaks, and
 * painting, hit testing and copying decode just the lines they need. Offsets in the whole text
 * count bytes, while columns count UTF-16 units of the decoded line, so the two must not be mixed.
 * Vertical scrolling is measured in lines and horizontal scrolling in pixels. A change of text,
 * size, font or numbering has to reach AjustarBarras, because the scroll ranges derive from all
 * four. The mouse and keyboard handlers move ancora_ and cursor_, which paintEvent and
 * TextoSelecionado then put in order.
 */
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
#include <string>

#include "comum/texto_qt.h"

namespace quizarno::gui {

namespace {

constexpr int kMargem = 4;

// The character of `linha` under `x` pixels from the line's start: the one whose left half holds x.
qsizetype ColunaEm(const QFontMetrics& metricas, const QString& linha, int x) {
    // Binary search for the nearest boundary between characters; the answer stays within [baixo,
    // alto]. With five characters 10 pixels wide, x = 14 gives 1 and x = 15 gives 2, since the
    // middle of the second character is at 15. A point past the end gives linha.size().
    qsizetype baixo = 0;
    qsizetype alto = linha.size();
    while (baixo < alto) {
        // Rounding up makes meio at least 1, so meio - 1 is a valid length, and lets baixo = meio
        // advance when two candidates remain; rounding down would loop forever there.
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

// Needs i < Linhas(); a larger i finds no piece and would index past the end of pedacos_.
std::size_t VisorTexto::InicioDaLinha(std::size_t i) const {
    if (i == 0) {
        return 0;
    }
    // The piece holding the i-th line break: the first whose count reaches i.
    const auto p = static_cast<std::size_t>(std::lower_bound(linhasAntes_.begin(), linhasAntes_.end(), i) -
                                            linhasAntes_.begin());
    const std::size_t antes = p == 0 ? 0 : linhasAntes_[p - 1];
    return pedacos_[p].inicio + pedacos_[p].quebras[i - antes - 1];
}

// Copies the range across as many pieces as it touches; an empty or reversed range gives an empty
// text.
cp1252::Texto VisorTexto::Trecho(std::size_t de, std::size_t ate) const {
    cp1252::Texto r;
    if (ate <= de) {
        return r;
    }
    r.reserve(ate - de);
    auto p = static_cast<std::size_t>(
        std::upper_bound(pedacos_.begin(), pedacos_.end(), de,
                         [](std::size_t pos, const Pedaco& pedaco) { return pos < pedaco.inicio; }) -
        pedacos_.begin());
    // upper_bound found the first piece that starts after `de`, so the one before it holds `de`.
    // The walk ends at the first piece starting at or after `ate`.
    for (p = p == 0 ? 0 : p - 1; p < pedacos_.size() && pedacos_[p].inicio < ate; ++p) {
        const Pedaco& pedaco = pedacos_[p];
        const std::size_t a = std::max(de, pedaco.inicio) - pedaco.inicio;
        const std::size_t b =
            std::min(ate, pedaco.inicio + static_cast<std::size_t>(pedaco.bytes.size())) - pedaco.inicio;
        // Both offsets are relative to the piece. When `de` lies past the end of the text, b falls
        // below a, and the unsigned b - a would wrap to a huge length.
        if (b > a) {
            r.append(pedaco.bytes.constData() + a, b - a);
        }
    }
    return r;
}

cp1252::Texto VisorTexto::BytesDaLinha(std::size_t i) const {
    const std::size_t inicio = InicioDaLinha(i);
    // The next line starts just past this line's LF, so one byte less leaves the LF out. The last
    // line has no LF and runs to tamanho_.
    const std::size_t fim = i + 1 < Linhas() ? InicioDaLinha(i + 1) - 1 : tamanho_;
    cp1252::Texto linha = Trecho(inicio, fim);
    // The CR is removed after the pieces are joined, so a CR LF split between two appended pieces
    // is handled like any other.
    if (!linha.empty() && linha.back() == '\r') {
        linha.pop_back();
    }
    return linha;
}

// A reference such as "&#N;" is one character here but several bytes in BytesDaLinha, which is why
// columns are taken from this form.
QString VisorTexto::Linha(std::size_t i) const {
    return i < Linhas() ? ParaQString(BytesDaLinha(i)) : QString();
}

cp1252::Texto VisorTexto::Texto() const {
    return Trecho(0, tamanho_);
}

std::vector<std::string_view> VisorTexto::Pedacos() const {
    std::vector<std::string_view> r;
    r.reserve(pedacos_.size());
    for (const Pedaco& p : pedacos_) {
        r.emplace_back(p.bytes.constData(), static_cast<std::size_t>(p.bytes.size()));
    }
    return r;
}

// Resets the text, index, selection and mark together, since each refers to positions in the old
// text. The numbering choice in numerar_ is kept.
void VisorTexto::Limpar() {
    destaque_ = kSemDestaque;
    pedacos_.clear();
    linhasAntes_.clear();
    tamanho_ = 0;
    ultimaQuebra_ = 0;
    maiorLinha_ = 0;
    ancora_ = cursor_ = {};
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    AjustarBarras();
    viewport()->update();
}

// Makes one deep copy, held as a single piece. A view from Pedacos() must not be passed in,
// because Limpar drops the pieces before the copy is made.
void VisorTexto::DefinirTexto(std::string_view texto) {
    Limpar();
    Acrescentar(QByteArray(texto.data(), static_cast<qsizetype>(texto.size())));
}

// Existing offsets stay valid because text is only added at the end, so the selection, the mark
// and the scroll position survive. An empty array adds no piece.
void VisorTexto::Acrescentar(const QByteArray& texto) {
    if (texto.isEmpty()) {
        return;
    }
    Pedaco pedaco{texto, tamanho_, {}};
    const char* base = texto.constData();
    const auto n = static_cast<std::size_t>(texto.size());
    // Counted first, so that the list is made once at its size.
    std::size_t quantas = 0;
    for (const char* p = base;
         (p = static_cast<const char*>(std::memchr(p, '\n', n - (p - base)))) != nullptr; ++p) {
        ++quantas;
    }
    pedaco.quebras.reserve(quantas);
    for (const char* p = base;
         (p = static_cast<const char*>(std::memchr(p, '\n', n - (p - base)))) != nullptr; ++p) {
        const std::size_t fim = tamanho_ + static_cast<std::size_t>(p - base);
        // ultimaQuebra_ is an offset in the whole text, so a line begun in an earlier piece is
        // measured in full. After "ab\r\ncd" it is 4; appending "ef\n" puts the LF at 8, and the
        // line counts 4 bytes. A CR before the LF is counted too.
        maiorLinha_ = std::max(maiorLinha_, fim - ultimaQuebra_);
        ultimaQuebra_ = fim + 1;
        // Stored as 32 bits to keep the index small, which limits a single piece to less than 4
        // GiB; the whole text may be larger.
        pedaco.quebras.push_back(static_cast<std::uint32_t>(p - base + 1));
    }
    tamanho_ += n;
    // The text after the last LF is a line as well, and may already be the longest.
    maiorLinha_ = std::max(maiorLinha_, tamanho_ - ultimaQuebra_);
    // Running total, one entry per piece: InicioDaLinha uses an index found here directly in
    // pedacos_, so both vectors must grow together.
    linhasAntes_.push_back((linhasAntes_.empty() ? 0 : linhasAntes_.back()) + quantas);
    pedacos_.push_back(std::move(pedaco));
    AjustarBarras();
    viewport()->update();
}

int VisorTexto::AlturaLinha() const {
    // Never 0, because the height is used as a divisor and as the step of the paint loops.
    return std::max(1, fontMetrics().lineSpacing());
}

int VisorTexto::LarguraNumeracao() const {
    if (!numerar_) {
        return 0;
    }
    // Room for at least three digits, so the gutter keeps its width up to 999 lines; 1200 lines
    // take the width of "9999" plus 12 pixels of margin.
    const auto digitos = static_cast<qsizetype>(std::to_string(Linhas()).size());
    return fontMetrics().horizontalAdvance(QString(std::max<qsizetype>(digitos, 3), u'9')) + 3 * kMargem;
}

void VisorTexto::DefinirNumeracao(bool numerar) {
    numerar_ = numerar;
    AjustarBarras();
    viewport()->update();
}

std::size_t VisorTexto::PrimeiraVisivel() const {
    return static_cast<std::size_t>(verticalScrollBar()->value());
}

std::size_t VisorTexto::LinhasVisiveis() const {
    return static_cast<std::size_t>(std::max(1, (viewport()->height() - kMargem) / AlturaLinha()));
}

void VisorTexto::DestacarLinha(std::size_t i) {
    // An index past the last line, kSemDestaque included, removes the mark.
    destaque_ = i < Linhas() ? i : kSemDestaque;
    CentrarDestaque();
    viewport()->update();
}

void VisorTexto::CentrarDestaque() {
    if (destaque_ == kSemDestaque) {
        return;
    }
    const std::size_t meio = LinhasVisiveis() / 2;
    const std::size_t primeira = destaque_ > meio ? destaque_ - meio : 0;
    verticalScrollBar()->setValue(static_cast<int>(std::min<std::size_t>(primeira, INT_MAX)));
    horizontalScrollBar()->setValue(0);
}

void VisorTexto::AjustarBarras() {
    const int visiveis = std::max(1, (viewport()->height() - kMargem) / AlturaLinha());
    const auto linhas = static_cast<long long>(Linhas());
    verticalScrollBar()->setRange(0, static_cast<int>(std::clamp<long long>(linhas - visiveis, 0, INT_MAX)));
    verticalScrollBar()->setPageStep(visiveis);
    verticalScrollBar()->setSingleStep(1);
    // An estimate from bytes and the average character width, which avoids measuring each line; an
    // unusually wide line may be drawn longer than the bar reaches.
    const long long largura = static_cast<long long>(maiorLinha_) * fontMetrics().averageCharWidth() +
                              2 * kMargem + LarguraNumeracao();
    horizontalScrollBar()->setRange(
        0, static_cast<int>(std::clamp<long long>(largura - viewport()->width(), 0, INT_MAX)));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fontMetrics().averageCharWidth() * 4);
}

void VisorTexto::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    // The ranges come first, because CentrarDestaque sets a bar value that the old range could cut
    // short.
    AjustarBarras();
    // A marked line out of sight after the pane got its size (it was marked before the window showed)
    // comes back to the middle.
    const std::size_t primeira = PrimeiraVisivel();
    if (destaque_ != kSemDestaque && (destaque_ < primeira || destaque_ >= primeira + LinhasVisiveis())) {
        CentrarDestaque();
    }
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
    const int numeracao = LarguraNumeracao();
    // The gutter shifts the text right and the horizontal bar shifts it left; PosicaoEm undoes the
    // same sum.
    const int x0 = numeracao + kMargem - horizontalScrollBar()->value();
    const auto primeira = static_cast<std::size_t>(verticalScrollBar()->value());
    // Positions compare by line and then column, so a selection dragged upwards paints like one
    // dragged downwards.
    const auto [inicioSel, fimSel] = std::minmax(ancora_, cursor_);
    const QColor corDestaque = QColor(255, 236, 140);
    int y = kMargem;
    // The text scrolls sideways under the gutter, which stays.
    pintor.setClipRect(numeracao, 0, viewport()->width() - numeracao, viewport()->height());
    for (std::size_t i = primeira; i < Linhas() && y < viewport()->height(); ++i, y += altura) {
        const QString linha = Linha(i);
        if (i == destaque_) {
            pintor.fillRect(numeracao, y, viewport()->width() - numeracao, altura, corDestaque);
        }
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
        // The highlight is a fixed light colour, so its text is black whatever the palette says.
        pintor.setPen(i == destaque_ ? QColor(Qt::black) : paleta.color(grupo, QPalette::Text));
        pintor.drawText(x0, y + metricas.ascent(), linha);
    }
    // Painted last and without the clip, over the strip that the text kept out of.
    if (numeracao > 0) {
        pintor.setClipping(false);
        pintor.fillRect(0, 0, numeracao, viewport()->height(), paleta.color(grupo, QPalette::Window));
        pintor.setPen(paleta.color(grupo, QPalette::Mid));
        pintor.drawLine(numeracao - 1, 0, numeracao - 1, viewport()->height());
        y = kMargem;
        for (std::size_t i = primeira; i < Linhas() && y < viewport()->height(); ++i, y += altura) {
            const QRect caixa(0, y, numeracao - 2 * kMargem, altura);
            if (i == destaque_) {
                pintor.fillRect(0, y, numeracao - 1, altura, corDestaque);
            }
            QFont fonte = pintor.font();
            fonte.setBold(i == destaque_);
            pintor.setFont(fonte);
            pintor.setPen(i == destaque_ ? QColor(Qt::black)
                                         : paleta.color(grupo, QPalette::PlaceholderText));
            pintor.drawText(caixa, Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
        }
    }
}

VisorTexto::Posicao VisorTexto::PosicaoEm(QPoint ponto) const {
    const int altura = AlturaLinha();
    const long long linha =
        static_cast<long long>(verticalScrollBar()->value()) + std::max(0, ponto.y() - kMargem) / altura;
    Posicao p;
    // A point below the text maps to the last line; Linhas() is at least 1, so the limit is never
    // negative.
    p.linha = static_cast<std::size_t>(std::min<long long>(linha, static_cast<long long>(Linhas()) - 1));
    const int x = ponto.x() - LarguraNumeracao() - kMargem + horizontalScrollBar()->value();
    p.coluna = x <= 0 ? 0 : ColunaEm(fontMetrics(), Linha(p.linha), x);
    return p;
}

void VisorTexto::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) {
        return;
    }
    cursor_ = PosicaoEm(evento->position().toPoint());
    // Without Shift both ends meet, which clears the selection; with Shift the old anchor stays.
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
    // Taken after any scroll step, so the selection reaches the line now at that edge.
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
        // Where Ctrl+Home means start of document, its key() is Key_Home too, so the sequence
        // tests must come before this one.
        horizontalScrollBar()->setValue(0);
    } else if (evento->key() == Qt::Key_End) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    } else {
        // Unhandled keys go to the base class, which must decide for itself whether to accept
        // them.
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
    cursor_ = {Linhas() - 1, Linha(Linhas() - 1).size()};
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
        r += ParaQString(Trecho(InicioDaLinha(de.linha + 1), InicioDaLinha(ate.linha)));
    }
    r += Linha(ate.linha).left(ate.coluna);
    return r;
}

void VisorTexto::Copiar() const {
    // Without a selection the clipboard keeps what it had.
    if (TemSelecao()) {
        QApplication::clipboard()->setText(TextoSelecionado());
    }
}

}  // namespace quizarno::gui
