/*
 * Maps a layout's enum value or command-line word to its table row, whose function pointer builds
 * the layout.
 */
#include "importacao/layouts.h"

#include "importacao/layout_html.h"
#include "importacao/layout_padrao.h"
#include "importacao/layout_texto.h"

namespace quizarno::importacao {

// Rows must follow the numeric order of TipoLayout from 0, because LayoutDe uses the value as an
// unchecked index.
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

}  // namespace quizarno::importacao
