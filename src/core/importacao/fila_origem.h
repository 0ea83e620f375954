#pragma once
// The source queue: the loaded file as an ordered list of lines, consumed from the top.
//
// The text is held once, its lines joined by CR LF, and the queue is a view on it (a head line and an
// end), so "the queue's text" costs nothing and reading a whole file is linear. Lines never hold a CR
// or an LF: setting a text splits it at CR LF, at a lone LF and at a lone CR (word processors mix
// them), and a line break at the very end does not start a further line.
//
// Besides its head line the queue keeps a read position inside that line: the block readers move it
// past the end marker that closed a block, so that a line holding more than one block yields each of
// them once. Every line operation resets it to the start of the new head line.
//
// No operation fails: the first or last line of an empty queue is an empty text, removing from an
// empty queue does nothing.
#include <cstddef>
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::importacao {

using cp1252::Texto;

// Every line break (CR LF, lone LF, lone CR) written as CR LF and a break at the very end dropped: the
// lines as the queue counts them. Gives the number of lines.
std::size_t NormalizarQuebras(Texto& texto);

class FilaOrigem {
  public:
    // Replaces the contents by the lines of `texto` (Windows-1252).
    void DefinirTexto(Texto texto);
    // All lines joined with CR LF, from the start of the head line. Valid until the next change.
    std::string_view Texto() const { return std::string_view(texto_).substr(inicio_, fim_ - inicio_); }

    std::size_t Quantidade() const { return qtd_; }
    // 1-based number, in the text as it was set, of the head line (the place a finding points to).
    std::size_t NumeroDaPrimeira() const { return numero_; }
    // 1-based number, in the text as it was set, of the line that holds offset `deslocamento` of Texto().
    std::size_t NumeroDaLinhaDe(std::size_t deslocamento) const;
    bool Vazia() const { return qtd_ == 0; }
    std::string_view PrimeiraLinha() const;
    std::string_view UltimaLinha() const;
    void RemoverPrimeira();
    void RemoverUltima();
    void Limpar();

    // 0-based offset in Texto() of the read position (0 unless a block reader moved it).
    std::size_t Leitura() const { return leitura_ - inicio_; }
    // Texto() from the read position on.
    std::string_view TextoALer() const { return Texto().substr(Leitura()); }
    // The line that holds offset `deslocamento` of Texto() (its end included) becomes the head; the lines
    // before it are removed. When that is already the head line, nothing changes; otherwise the read
    // position is the start of the new head line.
    void AvancarParaLinhaDe(std::size_t deslocamento);
    // As AvancarParaLinhaDe, then the read position := `deslocamento` (not before the current one).
    void LerAte(std::size_t deslocamento);

  private:
    // Clears what is known of the head line once it changes.
    void NovaPrimeira() { fimPrimeira_ = kDesconhecido; }

    static constexpr std::size_t kDesconhecido = static_cast<std::size_t>(-1);

    cp1252::Texto texto_;
    std::size_t inicio_ = 0;  // start of the head line in texto_
    // End of the head line in texto_, found the first time it is asked for: a layout reads the head
    // line several times before it removes it.
    mutable std::size_t fimPrimeira_ = kDesconhecido;
    std::size_t leitura_ = 0;  // read position in texto_, inicio_ <= leitura_ <= end of the head line
    std::size_t fim_ = 0;      // end of the last line in texto_
    std::size_t qtd_ = 0;
    std::size_t numero_ = 1;  // number of the head line in the text as set
};

}  // namespace quizarno::importacao
