#pragma once
// Decimal numbers read and written as the C locale writes them ("1.5", "-2e3"), whatever locale the
// program runs under: a window's toolkit sets the user's, and a Brazilian one writes "1,5".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quizarno::comum {

struct DecimalLido {
    double valor = 0;
    std::size_t tamanho = 0;  // bytes read from the start of the text
};

// The longest decimal number at the start of `texto`: an optional "-", digits with an optional "." and
// more digits (at least one digit in all), then an optional exponent ("e" or "E", an optional sign,
// digits); rounded to the nearest double. Absent when the text does not start with one (blanks, "+",
// "inf" and hexadecimal forms are not numbers here). A value past the double range is ±infinity.
std::optional<DecimalLido> LerDecimal(std::string_view texto);

// printf's %.<digitos>g or %.<digitos>f (`formato` 'g' or 'f') of `valor`, with "." as the decimal point.
std::string EscreverDecimal(double valor, char formato, int digitos);

}  // namespace quizarno::comum
