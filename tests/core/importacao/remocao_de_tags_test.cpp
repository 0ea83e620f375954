#include "importacao/remocao_de_tags.h"

#include <gtest/gtest.h>

#include "apoio.h"
#include "importacao/varredura.h"

namespace quizarno::importacao {
namespace {

// With a base that makes many different texts hash alike (1: every text hashes to the sum of its
// bytes), the scan either notices it and gives nothing, or gives the right result: never a wrong one.
TEST(RemoveTags, ACollidingHashNeverGivesAWrongResult) {
    teste::TextosAleatorios textos(teste::Bytes("<<>abc"), 17);
    int certos = 0, recusados = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string t = textos.Gerar(0, 40);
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
}  // namespace quizarno::importacao
