#include "quiz/utf8_valido.h"

#include <cstdint>
#include <cstring>

#include "cp1252/utf8.h"

namespace quizarno::quiz {

std::size_t PrimeiroByteForaDeUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Eight ASCII bytes at a time: most of a quiz is markup.
        if (i + 8 <= s.size()) {
            std::uint64_t oito;
            std::memcpy(&oito, s.data() + i, 8);
            if ((oito & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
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
