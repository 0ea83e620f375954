#pragma once
// The subject-and-level labels that question banks of the "Texto Question" layout carry ("VEDU FÁCIL",
// "TARVIDIFÍCIL", ...), blanked in the output after the import.
#include <array>
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::importacao {

using cp1252::Texto;

inline constexpr std::size_t kQtdRotulos = 45;

// Subject code × level × separator (tab, space, nothing), in that order of nesting; Windows-1252.
const std::array<Texto, kQtdRotulos>& RotulosDisciplinaNivel();

// Replaces every exact occurrence of each label, in table order, by one space.
void LimparRotulos(Texto& texto);

}  // namespace quizarno::importacao
