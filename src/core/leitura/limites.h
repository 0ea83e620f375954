#pragma once
// How much a packaged bank (.docx, .odt) may hold. A real bank is far below every limit; a zip bomb, a
// package of millions of entries or a picture of gigabytes is refused once a limit is passed, having
// inflated no more than the limit.
#include <cstddef>
#include <cstdint>

namespace quizarno::leitura {

struct LimitesPacote {
    std::size_t entradas = 10'000;           // entries in the zip's directory
    std::uint64_t porEntrada = 64ull << 20;  // bytes one entry may inflate to
    std::uint64_t total = 256ull << 20;      // bytes all the entries read may inflate to together
};

}  // namespace quizarno::leitura
