#pragma once
// Marker-driven cutting of a working text, shared by the "HTML Question" and "Texto Question" layouts.
// Windows-1252 text; markers that are absent or empty have the fixed outcomes stated below, never an error.
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::importacao {

using cp1252::Texto;

// Trims, joins the lines (cp1252::JuntaLinhas: one blank at a seam between two words, nothing for a blank
// line) and removes every tag: the first "<" through the next ">" is removed everywhere it occurs, and
// again from the first "<" left. A "<" with no ">" after it ends the loop; the text from it on stays as
// it is. One scan (importacao/remocao_de_tags.h), with the result of the tag-by-tag loop on every text.
Texto RemoverMarcacao(std::string_view texto);
// Line by line, then tag by tag, one pass over the whole text per distinct tag: the reference
// RemoverMarcacao is checked against.
Texto RemoverMarcacaoLiteral(std::string_view texto);

// Exact search. out := the trimmed text before `marcador`; `texto` then begins with the marker
// (left-trimmed). Marker absent: out empty, texto only left-trimmed.
void ExtrairAteMarcador(std::string_view marcador, Texto& texto, Texto& out);

// a-z folded search. Removes everything through `primeiro` (when it is absent, its length − 1 first
// characters go), trims, and gives out := the text up to `segundo`, tags and formatting marks removed,
// trimmed (empty when `segundo` is absent). `texto` keeps the part from after `primeiro` on.
void ExtrairEntreMarcadores(std::string_view primeiro, std::string_view segundo, Texto& texto, Texto& out);

// a-z folded search. The text after `primeiro` (cut as above), with every exact `segundo` made one space
// and one remaining occurrence in other capitals removed, tags removed.
Texto ExtrairAposMarcador(std::string_view primeiro, std::string_view segundo, std::string_view texto);

}  // namespace quizarno::importacao
