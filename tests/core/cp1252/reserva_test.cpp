#include "cp1252/reserva.h"

#include <gtest/gtest.h>

namespace quizarno::cp1252 {
namespace {

// Huge pages or not, a reserved text behaves as any other: room for the size, contents kept.
TEST(ReservarTexto, GivesRoomAndKeepsTheContents) {
    for (const std::size_t tamanho : {std::size_t{0}, std::size_t{100}, std::size_t{20} << 20}) {
        Texto t =
            "conte\xFA"
            "do";
        ReservarTexto(t, tamanho);
        EXPECT_GE(t.capacity(), tamanho);
        EXPECT_EQ(t,
                  "conte\xFA"
                  "do");
        t.append(tamanho, 'x');
        EXPECT_EQ(t.size(), tamanho + 8);
    }
}

}  // namespace
}  // namespace quizarno::cp1252
