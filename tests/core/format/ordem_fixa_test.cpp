#include "format/ordem_fixa.h"

#include <gtest/gtest.h>

#include <utility>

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

}  // namespace
}  // namespace quizarno::format
