#pragma once
// The three layouts a question bank can be written in, listed once for the window, the command line,
// the tests, the benchmark and the fuzz target.
#include <array>
#include <string_view>

#include "importacao/execucao.h"
#include "importacao/tipo_layout.h"

namespace quizarno::importacao {

struct DefinicaoLayout {
    TipoLayout tipo;
    std::string_view nome;     // as the window's "Tipo" shows it (Windows-1252): "Padrão", …
    std::string_view palavra;  // the command line's word for it, also used in file and test names
    Layout (*parte)();         // the layout's part in the import run
};

extern const std::array<DefinicaoLayout, 3> kLayouts;

const DefinicaoLayout& LayoutDe(TipoLayout tipo);
// The layout the command line's word names; nullptr for any other word.
const DefinicaoLayout* LayoutDaPalavra(std::string_view palavra);

}  // namespace quizarno::importacao
