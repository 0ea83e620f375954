#pragma once
// A read-only pane for a text of any size: it keeps the Windows-1252 bytes in the pieces it was given
// (shared, never copied into one block) and where each line starts, and draws only the lines in sight,
// so a quiz of a hundred thousand questions shows at once where a text box would spend a minute laying
// it out. The user scrolls, selects with the mouse (Shift+click extends), and copies with Ctrl+C or the
// context menu; Ctrl+A selects everything. It may number the lines in a gutter on the left and mark
// one line with a highlight.
#include <QAbstractScrollArea>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cp1252/texto.h"

namespace quizarno::gui {

class VisorTexto final : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit VisorTexto(QWidget* pai = nullptr);

    // The text shown, Windows-1252 with CR LF, exactly as it was given: in one copy, or piece by piece
    // as it was given (valid until the next change).
    cp1252::Texto Texto() const;
    std::vector<std::string_view> Pedacos() const;
    std::size_t Tamanho() const { return tamanho_; }
    // Lines as the pane shows them: a text ending in a line break ends with an empty line.
    std::size_t Linhas() const { return linhasAntes_.empty() ? 1 : linhasAntes_.back() + 1; }
    // Line `i` (0-based) without its line break, as the pane draws it.
    QString Linha(std::size_t i) const;

    void DefinirTexto(std::string_view texto);
    // Adds text at the end; the bytes are kept as they are (the array shares them).
    void Acrescentar(const QByteArray& texto);
    void Limpar();

    // The gutter with each line's number (1-based), off unless asked for.
    void DefinirNumeracao(bool numerar);
    // Line `i` (0-based) is marked and scrolled into the middle of the pane; kSemDestaque marks none.
    static constexpr std::size_t kSemDestaque = static_cast<std::size_t>(-1);
    void DestacarLinha(std::size_t i);
    std::size_t LinhaDestacada() const { return destaque_; }
    // The first line in sight (0-based) and how many lines the pane's height holds.
    std::size_t PrimeiraVisivel() const;
    std::size_t LinhasVisiveis() const;

    bool TemSelecao() const { return ancora_ != cursor_; }
    QString TextoSelecionado() const;
    void SelecionarTudo();
    void Copiar() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    // A place in the text: a line and a character of that line as drawn (UTF-16 units).
    struct Posicao {
        std::size_t linha = 0;
        qsizetype coluna = 0;
        auto operator<=>(const Posicao&) const = default;
    };

    // One piece of the text and the line breaks in it.
    struct Pedaco {
        QByteArray bytes;
        std::size_t inicio = 0;              // offset of its first byte in the whole text
        std::vector<std::uint32_t> quebras;  // offset in the piece just past each LF
    };

    void AjustarBarras();
    int AlturaLinha() const;
    // Width of the line numbers' gutter; 0 without numbering.
    int LarguraNumeracao() const;
    // Scrolls so the marked line is in the middle of the pane.
    void CentrarDestaque();
    Posicao PosicaoEm(QPoint ponto) const;
    // Where line `i` starts in the whole text.
    std::size_t InicioDaLinha(std::size_t i) const;
    // Bytes [de, ate) of the whole text.
    cp1252::Texto Trecho(std::size_t de, std::size_t ate) const;
    // Line `i`'s bytes without its line break.
    cp1252::Texto BytesDaLinha(std::size_t i) const;

    std::vector<Pedaco> pedacos_;
    std::vector<std::size_t> linhasAntes_;  // line breaks before the end of each piece, in all
    std::size_t tamanho_ = 0;
    std::size_t ultimaQuebra_ = 0;  // where the last line starts
    std::size_t maiorLinha_ = 0;    // bytes of the longest line, for the horizontal bar
    Posicao ancora_;
    Posicao cursor_;
    bool numerar_ = false;
    std::size_t destaque_ = kSemDestaque;
};

}  // namespace quizarno::gui
