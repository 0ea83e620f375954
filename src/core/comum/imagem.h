#pragma once
// A picture found in a question bank (or inserted in the editor), and how its place is kept in the text.
//
// Inside the text a picture stands as a mark: the byte 0x81, the picture's index in decimal digits, and
// the byte 0x81 again ("\x81" "3" "\x81" is picture 3 of the bank's list, counted from 0). The mark holds no
// letter, no blank and no punctuation, so the normalisers, the trimming and the marker searches of the
// layouts leave it whole wherever it stands, and it travels into the question text, the feedback or the
// alternative that holds it. The quiz writer turns each mark into an <img> element and embeds the
// picture in that field; a mark whose picture has no bytes (one that stays out of the quiz) gives none.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quizarno::comum {

inline constexpr char kMarcaImagem = '\x81';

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
    texto += kMarcaImagem;
    texto += std::to_string(indice);
    texto += kMarcaImagem;
}

// The mark that starts at `texto[i]` (0x81, at most ten digits, 0x81) when it names a picture below
// `quantas`: its length, and the picture's index in `indice`; 0 when no such mark starts there.
inline std::size_t MarcaEm(std::string_view texto, std::size_t i, std::size_t quantas, std::size_t& indice) {
    if (i >= texto.size() || texto[i] != kMarcaImagem)
        return 0;
    std::size_t j = i + 1, n = 0;
    while (j < texto.size() && j - i <= 10 && texto[j] >= '0' && texto[j] <= '9')
        n = n * 10 + static_cast<std::size_t>(texto[j++] - '0');
    if (j == i + 1 || j >= texto.size() || texto[j] != kMarcaImagem || n >= quantas)
        return 0;
    indice = n;
    return j + 1 - i;
}

}  // namespace quizarno::comum
