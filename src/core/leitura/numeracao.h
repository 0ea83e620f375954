#pragma once
// The numbers of automatically numbered paragraphs, as a word processor shows them.
#include "cp1252/texto.h"

namespace quizarno::leitura {

using cp1252::Texto;

enum class FormatoNumero {
    Decimal,          // 1, 2, 3
    DecimalZero,      // 01, 02, … 10
    LetraMinuscula,   // a, b, … z, then as `Letras` says
    LetraMaiuscula,   // A, B, …
    RomanoMinusculo,  // i, ii, iii
    RomanoMaiusculo,  // I, II, III
    Nenhum,           // bullets and "none": the paragraph gets no label at all
};

// Past z: "aa, bb, cc" (Word, and ODF with letter synchronisation) or "aa, ab, ac" (ODF's default).
enum class Letras { Repetidas, EmSequencia };

// `n` in the format; a number below 1 in a letter or Roman format is written in decimal digits, and
// the empty text comes back for Nenhum.
Texto Numero(FormatoNumero formato, long long n, Letras letras = Letras::Repetidas);

}  // namespace quizarno::leitura
