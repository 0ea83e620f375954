#pragma once
// How much a packaged bank (.docx, .odt) may hold. A real bank is far below every limit; a zip bomb, a
// package of millions of entries or a picture of gigabytes is refused once a limit is passed, having
// inflated no more than the limit.
//
// The main document part (word/document.xml, content.xml) is parsed as it is inflated and never held
// whole, so it may grow past `porEntrada`, as far as the largest bank the program takes, while it stays
// below `razao` times its compressed size: the parts of a real document shrink a few dozen times at most
// when compressed, a zip bomb about a thousand times.
#include <cstddef>
#include <cstdint>

#include "arquivo/leitura.h"

namespace quizarno::leitura {

struct LimitesPacote {
    std::size_t entradas = 10'000;           // entries in the zip's directory
    std::uint64_t porEntrada = 64ull << 20;  // bytes one entry may inflate to
    std::uint64_t total = 256ull << 20;      // bytes all the entries read may inflate to together (the
                                             // main part, streamed, not counted)
    std::uint64_t principal = arquivo::kTamanhoMaximo;  // bytes the main part may inflate to
    std::uint64_t razao = 256;  // past porEntrada, the main part's bytes per compressed byte
};

}  // namespace quizarno::leitura
