#pragma once
// The two character classes an RTF reader needs: a hexadecimal digit's value and a control word's
// letters. Shared by the text reader and the picture reader.
namespace quizarno::import::rtf {

// The value of a hexadecimal digit, or -1.
constexpr int Hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A letter of a control word (ASCII only, as RTF has it).
constexpr bool Letra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace quizarno::import::rtf
