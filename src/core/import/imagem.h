#pragma once
// A picture found in a question bank (or inserted in the editor), and how its place is kept in the text.
//
// Inside the text a picture stands as a mark: the byte 0x81, the picture's index in decimal digits, and
// the byte 0x81 again ("\x81" "3" "\x81" is picture 3 of the bank's list). The mark holds no letter, no
// blank and no punctuation, so the normalisers, the trimming and the marker searches of the layouts
// leave it whole wherever it stands, and it travels into the question text, the feedback or the
// alternative that holds it. The quiz writer turns each mark into an <img> element and embeds the
// picture in that field.
#include <cstddef>
#include <string>
#include <vector>

namespace quizarno::import {

inline constexpr char kMarcaImagem = '\x81';

struct Imagem {
    std::string nome;   // a file name for the picture, [A-Za-z0-9._-] only
    std::string tipo;   // "png", "jpeg", "gif", "svg", "webp"; for what is not embedded: "wmf", "emf", …
    std::string bytes;  // the picture's own bytes; empty when it is linked, not embedded
    int largura = 0;    // displayed size in pixels; 0 when the document gives none
    int altura = 0;
    std::size_t linha = 0;  // where it stands in the bank (1-based line or paragraph)
};

using Imagens = std::vector<Imagem>;

}  // namespace quizarno::import
