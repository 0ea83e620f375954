/*
 * Decodes "%XX" escapes in one left-to-right pass that does not rescan its own output: "%2541"
 * gives "%41", not "A".
 */
#include "cp1252/percentuais.h"

namespace quizarno::cp1252 {

std::string DecodificarPercentuais(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && ValorHex(s[i + 1]) >= 0 && ValorHex(s[i + 2]) >= 0) {
            // "%E9" gives 14 * 16 + 9 = 233.
            r += static_cast<char>(ValorHex(s[i + 1]) * 16 + ValorHex(s[i + 2]));
            i += 2;
        } else {
            r += s[i];
        }
    }
    return r;
}

}  // namespace quizarno::cp1252
