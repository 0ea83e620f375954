#pragma once
// Lengths written in documents, as pixels at 96 per inch (what a browser calls a CSS pixel).
#include <string_view>

#include "leitura/formato_imagem.h"

namespace quizarno::leitura {

// English Metric Units (914400 per inch, OOXML's drawing sizes): rounded to the nearest pixel.
int PixelsDeEmu(long long emu);

// A length with its unit: "2.5cm", "10mm", "1in", "72pt", "6pc", "48px" (a bare number is pixels).
// Rounded to the nearest pixel; 0 when it cannot be read or is not positive.
int PixelsDeComprimento(std::string_view comprimento);

// The width and height of a VML shape's style ("width:120pt;height:80pt;…"); zero where absent.
Tamanho TamanhoDeEstiloVml(std::string_view estilo);

}  // namespace quizarno::leitura
