#pragma once
// The bank's list of pictures as the readers fill it: each picture once (the same source met again is
// the same picture), named uniquely, typed by its bytes, with the size it is shown at.
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "comum/imagem.h"
#include "cp1252/texto.h"
#include "leitura/formato_imagem.h"

namespace quizarno::leitura {

using cp1252::Texto;

// Why a picture's bytes are not at hand.
enum class Falta {
    NaoEncontrada,  // the document names a picture it does not hold
    Vinculada,      // the document links to a file outside it instead of holding the picture
    ForaDaPasta,    // a text bank points at a file outside its own folder
    GrandeDemais,   // the file is past the size a picture of the bank may have
};

// A picture as a reader meets it, before it joins the list.
struct FiguraLida {
    std::string chave;  // what identifies it in the bank (a part name, a file path); empty: always new
    std::string nome;   // the name it came with (a file or part name, any characters; may be empty)
    std::optional<std::string> bytes;  // absent when not at hand, for the reason in `falta`
    Falta falta = Falta::NaoEncontrada;
    Tamanho exibido;  // the size the document shows it at; zero where it gives none
};

class ColecaoImagens {
  public:
    ColecaoImagens() = default;
    // Goes on from a list already made (its names stay taken; new pictures are numbered after it).
    explicit ColecaoImagens(comum::Imagens existentes);

    struct Posta {
        std::size_t indice = 0;  // in the list (the number its mark carries)
        Texto motivo;            // when it stays out of the quiz, why: a finding's message; else empty
    };

    // Only PNG, JPEG, GIF, SVG and WebP keep their bytes, and a WMF or EMF as the SVG drawn from it
    // (leitura/metarquivo.h); any other picture, and one the document does not hold, stays in the list
    // without bytes (so its mark can still name it) and gets a `motivo`.
    Posta Acrescentar(FiguraLida figura);

    comum::Imagens& Lista() { return imagens_; }
    const comum::Imagens& Lista() const { return imagens_; }

  private:
    std::string NomeUnico(std::string_view nome, std::string_view extensao);

    comum::Imagens imagens_;
    std::vector<Texto> motivos_;
    std::unordered_map<std::string, std::size_t> porChave_;
    std::unordered_set<std::string> nomes_;                 // lower-cased: unique on any file system
    std::unordered_map<std::string, std::size_t> proximo_;  // a name's last number given
};                                                          // namespace quizarno::leitura

}  // namespace quizarno::leitura
