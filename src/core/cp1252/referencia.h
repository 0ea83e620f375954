#pragma once
// The "&#N;" form in which internal text keeps a character that Windows-1252 cannot hold. Whoever
// shows or writes the text as Unicode reads it back with the same rule, so that what a window shows
// is what a quiz gets.
#include <cstddef>
#include <optional>
#include <string_view>

namespace quizarno::cp1252 {

struct Referencia {
    char32_t codigo;      // the character it stands for
    std::size_t tamanho;  // its length in bytes, "&#" and ";" included
};

// The reference starting at offset `pos` of `texto`, when it is exactly what the decoders write
// (AcrescentaCodigo) for a character outside Windows-1252 that XML allows: decimal, no leading zero,
// not a surrogate, not U+FFFE or U+FFFF. Anything else is not a reference and stays text as typed:
// "&#0916;", "&#x394;", "&#233;" (é has a byte of its own), "&#55296;".
std::optional<Referencia> LerReferencia(std::string_view texto, std::size_t pos);

}  // namespace quizarno::cp1252
