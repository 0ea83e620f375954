#pragma once
// Characters of the Symbol and Wingdings fonts (a .docx's w:sym), as the Unicode characters they draw.
#include <optional>
#include <string_view>

namespace quizarno::leitura {

// `codigo` as w:char gives it (hexadecimal "F0B1" or "00B1"; the F0 of the private area is dropped).
// A font other than Symbol and Wingdings draws the Unicode character itself. Absent when the font has
// no such character or it has no Unicode counterpart.
std::optional<char32_t> SimboloParaUnicode(std::string_view fonte, unsigned codigo);

}  // namespace quizarno::leitura
