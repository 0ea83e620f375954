#pragma once
// The letters of an RTF control word, for the text reader and the picture reader (a hexadecimal
// digit's value is cp1252::ValorHex).
namespace quizarno::leitura::rtf {

// A letter of a control word (ASCII only, as RTF has it).
constexpr bool Letra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace quizarno::leitura::rtf
