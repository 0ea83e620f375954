#pragma once
// Pictures, formulas and formatting carried into a question block, the one place where their marks
// (comum/marca.h) become HTML. A formula's mark becomes its TeX between "\( … \)" (inline) or "\[ … \]"
// (display), a formatting mark its tag (<b>, <i>, <u>, <s>, <sup>, <sub>, opening or closing).
// Each picture's mark in a field's HTML becomes
// <img src="@@PLUGINFILE@@/NAME" width="W" height="H" alt=""> where it stood, and the field (question text,
// general feedback, an answer) carries the picture as <file name="NAME" path="/" encoding="base64">…</file>
// right after its </text>, which is how Moodle's XML import finds a field's files. A picture met twice in
// one field is embedded once there; met in two fields, it is embedded in each.
#include <cstddef>
#include <vector>

#include "comum/formula.h"
#include "comum/imagem.h"
#include "cp1252/texto.h"

namespace quizarno::format {

using cp1252::Texto;

struct ImagensDaQuestao {
    std::vector<std::size_t> embutidas;  // pictures embedded, by their index in the list, each once
    std::vector<std::size_t> deixadas;   // pictures whose mark was dropped because they have no bytes
    std::vector<std::size_t> formulas;   // formulas written, by their index in the list, each once
};

// Turns the marks of `bloco` (a filled question block, Windows-1252) into pictures of `imagens` (whose
// names are unique within the list and made of [A-Za-z0-9._-]), formulas of `formulas` and tags. A mark
// outside a CDATA section (the name element holds plain text), the mark of a picture without bytes and a
// mark whose number names nothing leave nothing behind. The size
// attributes are left out where the picture's size is unknown. A block without marks is left as it is.
ImagensDaQuestao EmbutirImagens(Texto& bloco, const comum::Imagens& imagens,
                                const comum::Formulas& formulas = {});

}  // namespace quizarno::format
