#pragma once
// A picture found in a question bank (or inserted in the editor), and how its place is kept in the text.
//
// Inside the text a picture stands as its mark (comum/marca.h): the byte 0x81, the picture's index in
// decimal digits, and the byte 0x81 again ("\x81" "3" "\x81" is picture 3 of the bank's list, counted from
// 0). The quiz writer turns each mark into an <img> element and embeds the picture in that field; a mark
// whose picture has no bytes (one that stays out of the quiz) gives none.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "comum/marca.h"

namespace quizarno::comum {

inline constexpr char kMarcaImagem = kDelimitadorImagem;

struct Imagem {
    std::string nome;   // a file name for the picture, [A-Za-z0-9._-] only
    std::string tipo;   // "png", "jpeg", "gif", "svg", "webp"; for what is not embedded: "wmf", "emf", …
    std::string bytes;  // the picture's own bytes; empty when it stays out of the quiz (linked, missing, or
                        // of a type Moodle does not show): the reader's findings say why, at `linha`
    int largura = 0;    // displayed size in pixels; 0 when the document gives none
    int altura = 0;
    std::size_t linha = 0;  // where it stands in the bank (1-based line or paragraph)
    // The name the author gave it (an <img> src, the file a document links to), as every message names
    // it, in Windows-1252 as the bank's text; empty when the author gave none, and then `nome` serves.
    std::string original;
    bool operator==(const Imagem&) const = default;
};

using Imagens = std::vector<Imagem>;

// The name a message calls the picture by: the author's own when there is one.
inline const std::string& NomeMostrado(const Imagem& imagem) {
    return imagem.original.empty() ? imagem.nome : imagem.original;
}

// Appends the mark of picture `indice` (its index in the bank's list, from 0) to `texto`.
inline void AcrescentaMarca(std::string& texto, std::size_t indice) {
    AcrescentaMarca(texto, TipoMarca::Imagem, indice);
}

// The mark that starts at `texto[i]` when it names a picture below `quantas`: its length, and the
// picture's index in `indice`; 0 when no such mark starts there.
inline std::size_t MarcaEm(std::string_view texto, std::size_t i, std::size_t quantas, std::size_t& indice) {
    const auto m = MarcaEm(texto, i);
    if (!m || m->tipo != TipoMarca::Imagem || m->numero >= quantas)
        return 0;
    indice = m->numero;
    return m->tamanho;
}

}  // namespace quizarno::comum
