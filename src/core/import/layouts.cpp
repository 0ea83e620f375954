/*
 * Keeps the table of import layouts and finds an entry by enumerator or by exact word.
 */
#include "import/layouts.h"

#include "import/layout_html.h"
#include "import/layout_padrao.h"
#include "import/layout_texto.h"

namespace quizarno::import {

// LayoutDe indexes with the enumerator's value, so rows must follow the order of TipoLayout:
// Texto, value 2, is the third.
const std::array<DefinicaoLayout, 3> kLayouts = {{
    {TipoLayout::Padrao, "Padr\xE3o", "padrao", LayoutPadrao},
    {TipoLayout::Html, "HTML Question", "html", LayoutHtml},
    {TipoLayout::Texto, "Texto Question", "texto", LayoutTexto},
}};

const DefinicaoLayout& LayoutDe(TipoLayout tipo) {
    return kLayouts[static_cast<std::size_t>(tipo)];
}

const DefinicaoLayout* LayoutDaPalavra(std::string_view palavra) {
    for (const DefinicaoLayout& l : kLayouts)
        if (l.palavra == palavra)
            return &l;
    return nullptr;
}

}  // namespace quizarno::import
