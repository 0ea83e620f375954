#pragma once
// A read-only pane for a text of any size: it keeps the Windows-1252 bytes and where each line starts,
// and draws only the lines in sight, so a quiz of a hundred thousand questions shows at once where a
// text box would spend a minute laying it out. The user scrolls, selects with the mouse (Shift+click
// extends), and copies with Ctrl+C or the context menu; Ctrl+A selects everything.
#include <QAbstractScrollArea>
#include <cstddef>
#include <string_view>
#include <vector>

#include "cp1252/texto.h"

namespace quizarno::gui {

class VisorTexto final : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit VisorTexto(QWidget* pai = nullptr);

    // The text shown, Windows-1252 with CR LF, exactly as it was given.
    const cp1252::Texto& Texto() const { return texto_; }
    // Lines as the pane shows them: a text ending in a line break ends with an empty line.
    std::size_t Linhas() const { return inicios_.size(); }
    // Line `i` (0-based) without its line break, as the pane draws it.
    QString Linha(std::size_t i) const;

    void DefinirTexto(std::string_view texto);
    void Acrescentar(std::string_view texto);
    void Limpar() { DefinirTexto({}); }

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

    void Indexar(std::size_t desde);
    void AjustarBarras();
    int AlturaLinha() const;
    Posicao PosicaoEm(QPoint ponto) const;
    std::string_view BytesDaLinha(std::size_t i) const;

    cp1252::Texto texto_;
    std::vector<std::size_t> inicios_{0};  // offset in texto_ where each line starts
    std::size_t maiorLinha_ = 0;           // bytes of the longest line, for the horizontal bar
    Posicao ancora_;
    Posicao cursor_;
};

}  // namespace quizarno::gui
