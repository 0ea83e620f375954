#pragma once
// Whether bytes are UTF-8 as Moodle's upload form checks it.
#include <cstddef>
#include <string_view>

namespace quizarno::quiz {

// Offset of the first byte that is not part of well-formed UTF-8 (no overlong forms, surrogates or code
// points past U+10FFFF); npos when there is none.
std::size_t PrimeiroByteForaDeUtf8(std::string_view bytes);

}  // namespace quizarno::quiz
