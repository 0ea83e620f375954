#pragma once
// Which encoding a text bank is written in, and its decoding into internal text (Windows-1252 bytes).
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::leitura {

using cp1252::Texto;

enum class Codificacao { Windows1252, Utf8, Utf16LE, Utf16BE };

// How DeEntrada reads a file's bytes: a UTF-8 BOM, or valid UTF-8 holding at least one multi-byte
// sequence, means UTF-8; a UTF-16 BOM means UTF-16; anything else is Windows-1252.
Codificacao Detecta(std::string_view bytes);

// Decodes a file's bytes (any of the encodings above) into internal text. A BOM is dropped; an
// ill-formed UTF-8 byte is kept as the Windows-1252 character it would be, so nothing is lost.
Texto DeEntrada(std::string_view bytes);

}  // namespace quizarno::leitura
