/*
 * Walks the text sequence by sequence, checking lead byte, length and continuation bytes, and
 * gives the offset where the first bad sequence starts.
 */
#include "quiz/utf8.h"

#include <cstdint>
#include <cstring>

namespace quizarno::quiz {

std::size_t PrimeiroByteForaDeUtf8(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    std::size_t i = 0;
    while (i < s.size()) {
        // Eight ASCII bytes at a time: most of a quiz is markup.
        if (i + 8 <= s.size()) {
            std::uint64_t oito;
            // memcpy reads from any alignment. The mask keeps the top bit of each byte, so zero
            // means all eight are ASCII, whatever the byte order.
            std::memcpy(&oito, s.data() + i, 8);
            if ((oito & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = b(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = 0;
        unsigned char minimo = 0x80, maximo = 0xBF;  // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            if (c == 0xE0)
                minimo = 0xA0;
            if (c == 0xED)
                maximo = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            if (c == 0xF0)
                minimo = 0x90;
            if (c == 0xF4)
                maximo = 0x8F;
        } else {
            return i;
        }
        // A sequence cut off by the end of the text fails at its lead byte: with E2 82 as the last
        // two bytes, n is 2 and i + 2 reaches size().
        if (i + n >= s.size())
            return i;
        if (b(i + 1) < minimo || b(i + 1) > maximo)
            return i;
        for (std::size_t k = 2; k <= n; ++k)
            if (b(i + k) < 0x80 || b(i + k) > 0xBF)
                return i;
        i += n + 1;
    }
    return std::string_view::npos;
}

}  // namespace quizarno::quiz
