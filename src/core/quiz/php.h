#pragma once
// How PHP reads the strings of a quiz where Moodle's import depends on it: trim(), numeric strings in
// arithmetic, `==` between two strings, and base64_decode(). Bytes in, as PHP sees them (UTF-8).
#include <optional>
#include <string>
#include <string_view>

namespace quizarno::quiz::php {

// trim() with its default set: space, tab, LF, CR, NUL and vertical tab, at both ends.
std::string_view Apara(std::string_view s);

// A string used in arithmetic (`$fraction / 100`), by PHP 8's rules.
struct Numero {
    enum class Forma {
        Numerico,        // is_numeric(): optional blanks, sign, digits, ".", exponent, optional blanks
        InicioNumerico,  // a number followed by something else ("100%"): PHP warns and uses the number
        NaoNumerico,     // no number at the start ("", "abc", "-"): PHP 8 throws a TypeError
    };
    Forma forma = Forma::NaoNumerico;
    double valor = 0;  // the number PHP computes with; 0 when not numeric
};
Numero LerNumero(std::string_view s);

inline bool EhNumerico(std::string_view s) {
    return LerNumero(s).forma == Numero::Forma::Numerico;
}

// `$a == $b` for two strings: compared as numbers when both are numeric strings, else byte for byte.
bool IguaisSemTipo(std::string_view a, std::string_view b);

// base64_decode($s): characters outside the alphabet are skipped and "=" is ignored wherever it stands;
// it never fails. Only whole bytes are kept.
std::string Base64Decodifica(std::string_view s);

// base64_decode($s, true): absent for a character outside the alphabet (blanks apart), data after "=",
// a lone last character or padding of the wrong length.
std::optional<std::string> Base64DecodificaEstrito(std::string_view s);

}  // namespace quizarno::quiz::php
