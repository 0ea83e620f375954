#pragma once
// Conversions at the program's edges. Inside, every text is Windows-1252 bytes; what is read is
// decoded into that form, and every quiz that leaves the program is UTF-8 (Moodle accepts nothing else).
#include <string>
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::cp1252 {

// The Unicode code point of one Windows-1252 byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, as Windows does.
char32_t ParaUnicode(unsigned char byte);

// Appends the Windows-1252 form of one code point: its byte when the code page has one,
// otherwise the decimal reference "&#N;" so that it survives into Moodle's HTML.
void AcrescentaCodigo(Texto& destino, char32_t codigo);

// Decodes UTF-8 that is known to be UTF-8 (text from the user interface or the command line).
Texto DeUtf8(std::string_view utf8);

// Internal text to UTF-8, byte for byte (no BOM, line ends untouched, references kept as typed). A
// quiz or a text the command line prints is written by cp1252/saida.h instead.
std::string ParaUtf8(std::string_view texto);

// Every line end (CR LF, lone LF, lone CR) written as CR LF.
std::string NormalizaCrLf(std::string_view texto);

}  // namespace quizarno::cp1252
