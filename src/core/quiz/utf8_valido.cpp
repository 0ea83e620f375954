/*
 * Steps over ASCII bytes itself and leaves each other sequence to cp1252::LerUtf8, stopping at the
 * offset of the first one marked invalid.
 */
#include "quiz/utf8_valido.h"

#include "cp1252/utf8.h"

namespace quizarno::quiz {

std::size_t PrimeiroByteForaDeUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const cp1252::CaractereUtf8 c = cp1252::LerUtf8(s, i);
        if (!c.valido)
            return i;
        i += c.bytes;
    }
    return std::string_view::npos;
}

}  // namespace quizarno::quiz
