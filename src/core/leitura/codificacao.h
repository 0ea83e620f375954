#pragma once
// Which encoding a text bank is written in, and its decoding into internal text (Windows-1252 bytes).
#include <string_view>

#include "comum/achado.h"
#include "cp1252/texto.h"

namespace quizarno::leitura {

using cp1252::Texto;

enum class Codificacao { Windows1252, Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

// How a file's bytes are read:
// - a byte-order mark names the encoding: EF BB BF UTF-8, FF FE 00 00 UTF-32 LE, 00 00 FE FF UTF-32 BE,
//   FF FE UTF-16 LE, FE FF UTF-16 BE;
// - without one, a file of even length at least a quarter of whose bytes are NUL, all of them at odd
//   offsets (counted from 0) or all at even ones, is UTF-16 LE or BE when it decodes as such without an
//   unpaired surrogate;
// - otherwise it is UTF-8 when its well-formed multi-byte UTF-8 sequences outnumber the bytes that are
//   not part of one (a UTF-8 bank with a few stray Windows-1252 bytes), else Windows-1252 (where every
//   accent is such a byte).
Codificacao Detecta(std::string_view bytes);

struct TextoDecodificado {
    Texto texto;
    // In a UTF-8 bank, one warning for each line that holds a byte which is not UTF-8 (read as the
    // Windows-1252 character it is), at that line.
    comum::Achados achados;
};

// Decodes a file's bytes (any of the encodings above) into internal text. A BOM is dropped; a byte of a
// UTF-8 bank that is not part of a well-formed sequence is kept as its Windows-1252 character, so nothing
// is lost; a character that has none (an unpaired surrogate, an odd last byte, a UTF-32 value past
// U+10FFFF) becomes U+FFFD.
TextoDecodificado Decodificar(std::string_view bytes);
// The same, the encoding already told by Detecta.
TextoDecodificado Decodificar(std::string_view bytes, Codificacao codificacao);

// The same, only the text.
Texto DeEntrada(std::string_view bytes);

}  // namespace quizarno::leitura
