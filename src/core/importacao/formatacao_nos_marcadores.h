#pragma once
// The layouts find their markers as typed, whatever formatting the author gave them: a formatting mark
// (comum/marca.h) that stands inside a marker ("**1)**<*>", "**a**)") would hide the marker from every
// search, so before the layouts read the bank it moves out of the marker: a closing mark to just after
// it, an opening mark to just before it. The fields keep their formatting, made well formed when they
// are written (format/formatacao.h).
#include "cp1252/texto.h"
#include "importacao/padrao_formatacao.h"

namespace quizarno::importacao {

using cp1252::Texto;

// Moves each formatting mark of `texto` that stands inside an occurrence (a-z folded, the marks around it
// not counted) of a marker of the pattern set `m`, of a fixed marker of the layouts, or of a letter
// followed by the alternatives' marker, out of it.
void LiberarMarcadores(Texto& texto, const PadraoFormatacao& m);

}  // namespace quizarno::importacao
