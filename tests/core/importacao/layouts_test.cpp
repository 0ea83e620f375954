/*
 * Checks that the layout table and its lookups by type and by word lead to the same entries.
 */
#include "importacao/layouts.h"

#include <gtest/gtest.h>

#include "apoio.h"

namespace quizarno::importacao {
namespace {

using teste::W;

TEST(Layouts, OneListGivesEachLayoutItsWindowNameAndCommandLineWord) {
    struct Caso {
        TipoLayout tipo;
        const char* nome;  // UTF-8
        const char* palavra;
    };
    const Caso casos[] = {{TipoLayout::Padrao, "Padrão", "padrao"},
                          {TipoLayout::Html, "HTML Question", "html"},
                          {TipoLayout::Texto, "Texto Question", "texto"}};
    // Stops the test here, since the loop would read past casos if the table were longer.
    ASSERT_EQ(kLayouts.size(), std::size(casos));
    for (std::size_t i = 0; i < kLayouts.size(); ++i) {
        const DefinicaoLayout& l = LayoutDe(casos[i].tipo);
        // Compares addresses, so LayoutDe must return the table's own entry, not a copy.
        EXPECT_EQ(&l, &kLayouts[i]);  // the window's item index is the layout's place in the list
        EXPECT_EQ(l.nome, W(casos[i].nome));
        EXPECT_EQ(l.palavra, casos[i].palavra);
        EXPECT_EQ(LayoutDaPalavra(casos[i].palavra), &l);
    }
    // Words match exactly, capitals included; an unknown one gives null.
    EXPECT_EQ(LayoutDaPalavra("Padrao"), nullptr);
    EXPECT_EQ(LayoutDaPalavra(""), nullptr);
}

}  // namespace
}  // namespace quizarno::importacao
