#pragma once
// The "Texto Question" layout: questions typed one after another, each ending before "KORVENA":
//   01 - question text
//   a) ... b) ... c) ... d) ...
//   Resposta Certa B
//   Referência : ...   Explicação : ...
//   ... KORVENA
#include <string_view>

#include "importacao/execucao.h"

namespace quizarno::importacao {

inline constexpr std::string_view kInicioBlocoTexto = " - ";
inline constexpr std::string_view kFimBlocoTexto = "KORVENA";

// The layout's part in the import run.
Layout LayoutTexto();

// out := the trimmed text before `marcador` (a-z folded); `w` (left-trimmed) then begins with it.
// Marker absent: out empty, `w` only left-trimmed.
void ExtrairEnunciado(std::string_view marcador, Texto& w, Texto& out);

// Cuts one alternative (after `m` and its next character, a-z folded) up to `proximo`, trimmed, out of
// `bloco`, which then begins with `proximo`; without `proximo` it is the last one and `bloco` empties.
// `bloco` empties when `m` is absent. `bloco` is a view cut from its front in place, so a question with
// many alternatives never copies what is left.
void ExtrairAlternativaTexto(std::string_view m, std::string_view proximo, std::string_view& bloco,
                             Texto& out);

// The feedback: the text from `marcador` (a-z folded) on, without any exact `marcador`, every
// "Explicação :" made one space, trimmed, lines joined and tags removed.
Texto ExtrairExplicacao(std::string_view marcador, Texto texto);

}  // namespace quizarno::importacao
