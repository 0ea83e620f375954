#pragma once
// Hexadecimal digits and "%XX" escapes, as file formats and URLs write bytes.
#include <string>
#include <string_view>

namespace quizarno::cp1252 {

// The value of a hexadecimal digit, or -1.
constexpr int ValorHex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Every "%XX" becomes its byte; anything else (a "+", a "%" without two digits) stays as it is.
std::string DecodificarPercentuais(std::string_view s);

}  // namespace quizarno::cp1252
