#pragma once
// The alternatives of one question in the "HTML Question" and "Texto Question" layouts: texts and
// fractions indexed by letter position (a is position 1), with holes where an alternative was blank.
#include <string_view>
#include <vector>

#include "cp1252/texto.h"

namespace quizarno::importacao {

using cp1252::Texto;

// The position (1-based) an answer key names: "A" to "E", in either case, give 1 to 5; anything else 0.
std::size_t PosicaoDaChave(std::string_view chave);

class ListaAlternativas {
  public:
    // Position `posicao` (1-based) := `texto` with fraction "0"; positions added in between are holes.
    void Definir(std::size_t posicao, Texto texto);
    // Marks the key's position (1-based) "100"; false when the question has no such position.
    bool MarcarCerta(std::size_t posicao);
    std::size_t Quantidade() const { return textos_.size(); }
    // The texts by position; a hole is an empty text.
    const std::vector<Texto>& Textos() const { return textos_; }
    // Whether an answer carries "100": the key named one of the positions.
    bool TemCerta() const { return certa_ != 0; }
    // The answer lines in order, holes included. A hole carries fraction "0" ("100" at the key's
    // position): an empty fraction would break Moodle's import.
    Texto Respostas() const;

  private:
    std::vector<Texto> textos_;
    std::size_t certa_ = 0;
};

}  // namespace quizarno::importacao
