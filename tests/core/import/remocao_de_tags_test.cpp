#include "import/remocao_de_tags.h"

#include <gtest/gtest.h>

#include <random>

#include "import/varredura.h"

namespace quizarno::import {
namespace {

// With a base that makes many different texts hash alike (1: every text hashes to the sum of its
// bytes), the scan either notices it and gives nothing, or gives the right result: never a wrong one.
TEST(RemoveTags, ACollidingHashNeverGivesAWrongResult) {
    std::mt19937 g(17);
    int certos = 0, recusados = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string t(g() % 40, ' ');
        for (char& c : t)
            c = "<<>abc"[g() % 6];
        const std::optional<Texto> r = RemoveTagsComBase(t, 1);
        if (!r) {
            ++recusados;
            continue;
        }
        ++certos;
        ASSERT_EQ(*r, RemoverMarcacaoLiteral(t)) << t;
    }
    EXPECT_GT(certos, 0);
    EXPECT_GT(recusados, 0);
}

}  // namespace
}  // namespace quizarno::import
