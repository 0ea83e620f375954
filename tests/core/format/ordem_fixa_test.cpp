#include "format/ordem_fixa.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "apoio.h"

namespace quizarno::format {
namespace {

using teste::W;

// UTF-8 here; the search sees the Windows-1252 bytes. Empty: the alternative refers to no other.
TEST(ReferenciaAsOutras, FindsTheAlternativesThatPointAtTheOthers) {
    const std::pair<const char*, const char*> casos[] = {
        {"Todas as anteriores.", "todas as anteriores"},
        {"NENHUMA  DAS\tANTERIORES", "nenhuma das anteriores"},
        {"Todas as alternativas anteriores estão corretas", "as alternativas anteriores"},
        {"Nenhuma das alternativas", "nenhuma das alternativas"},
        {"a e b estão corretas.", "a e b estão corretas"},
        {"As alternativas A) e C) ESTÃO INCORRETAS", "a e c estão incorretas"},
        {"(b) e (d) estão erradas;", "b e d estão erradas"},
        // Items of the question text, words, other verbs: the alternative stands on its own.
        {"Apenas I e II estão corretas", ""},
        {"os vetores a e b estão alinhados", ""},
        {"Ana e b estão corretas", ""},
        {"a e b estão corretíssimas", ""},
        {"Todas estão corretas", ""},
        {"as anteriores de 1990", ""},
        {"", ""},
    };
    for (const auto& [alternativa, frase] : casos)
        EXPECT_EQ(ReferenciaAsOutras(W(alternativa)), W(frase)) << alternativa;
}

// The quick look that spares the fold must never hide a phrase: random alternatives made of the
// phrases' parts in other capitals and blanks, cut and run together, against the form that always folds.
TEST(ReferenciaAsOutras, AgreesWithTheFormThatAlwaysFoldsOnRandomTexts) {
    teste::TextosAleatorios textos({W("a e B"), W("(c) e d)"), W(" estão "), W(" ESTÃO "), W("\u00a0EStÃo\t"),
                                    W("corretas"), W("INCORRETAS"), W("Todas as "), W("NENHUMA DAS "),
                                    W("anteriores"), W("ALTERNATIVAS "), W("Alternati"), W("est"), W("ão")},
                                   20261231);
    int comFrase = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string t = textos.Gerar(0, 6);
        const Texto esperada = ReferenciaAsOutrasLiteral(t);
        ASSERT_EQ(ReferenciaAsOutras(t), esperada) << t;
        comFrase += esperada.empty() ? 0 : 1;
    }
    EXPECT_GT(comFrase, 500);  // the texts reach the phrases, or the comparison proves little
}

}  // namespace
}  // namespace quizarno::format
