#pragma once
// The TeX of one character of a formula, as Moodle's typesetting reads it: a Greek letter, an operator, a
// relation, an arrow, a double-struck or script letter, each as its command; a letter, a digit and the
// punctuation that means the same in TeX as themselves; TeX's own special characters escaped. Shared by
// the converters of Word's and LibreOffice's formulas.
#include <string>
#include <string_view>

namespace quizarno::leitura {

// Appends the TeX of `c` (math mode) to `tex`. A command is followed by a space when a letter could join
// it. A character with no command and no meaning of its own in TeX is written as itself (UTF-8), which
// the typesetting shows as it is.
void AcrescentaTexDe(std::string& tex, char32_t c);

// The same for a whole UTF-8 text, with a decimal comma between digits written "{,}" (so that TeX puts no
// space after it: "0{,}1").
void AcrescentaTexDeTexto(std::string& tex, std::string_view utf8);

// Text for "\text{…}": TeX's special characters escaped, everything else as it is (UTF-8).
void AcrescentaTextoEmTex(std::string& tex, std::string_view utf8);

// A letter of the Unicode mathematical alphabets (𝑥, 𝐱, 𝔸, ℝ, 𝒜, …): the plain letter and the command of
// its style ("mathbb", "mathbf", "mathcal", "mathfrak", "mathsf", "mathtt", "" for italic); 0 for another
// character.
struct LetraMatematica {
    char32_t letra = 0;
    std::string_view estilo;
};
LetraMatematica DeAlfabetoMatematico(char32_t c);

// The command of a function name ("sin" → "\sin", "sen" → "\operatorname{sen}"), or empty when the
// letters are not a function's name.
std::string ComandoDeFuncao(std::string_view nome);

// The TeX accent command for a combining mark or its spacing form over a base ("\hat", "\vec", …), or
// empty.
std::string_view ComandoDeAcento(char32_t c);

// UTF-8 text as code points (an invalid byte is U+FFFD).
std::u32string CodigosDe(std::string_view utf8);
void AcrescentaUtf8(std::string& destino, char32_t c);

}  // namespace quizarno::leitura
