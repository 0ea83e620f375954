#pragma once
// The "HTML Question" layout: one HTML table per question,
//   <table> ... 12 -  <font color="#000080">question text</font><p>
//   a) ...<br> b) ...<br> ... Resposta Certa: <b>B</b> Referência : ... Explicação : ... </table>
#include <string_view>

#include "importacao/execucao.h"

namespace quizarno::importacao {

inline constexpr std::string_view kMarcadorNumeroHtml = "-  <font color=\"#000080\">";

// The layout's part in the import run.
Layout LayoutHtml();

// The number: what stands before `marcador` (a-z folded), tags and line breaks removed; `w` is cut to
// begin at the marker and trimmed. Marker absent: empty number, `w` only trimmed.
Texto ExtrairNumeroHtml(std::string_view marcador, Texto& w);

// The question text: after the tag that follows the first character of `marcador`, up to `fim`
// (exact searches), trimmed; `w` is cut through `fim` (when `fim` is absent, by as many characters as
// `fim` has, less one).
Texto ExtrairEnunciadoHtml(std::string_view marcador, std::string_view fim, Texto& w);

// One alternative: after marker `m` (its two characters) up to `fim` (a-z folded), trimmed; `r` is cut
// through `fim` (its first three characters when `fim` is absent). `r` empties when `m` is absent. `r` is
// a view cut from its front in place, so a question with many alternatives never copies what is left.
Texto ExtrairAlternativaHtml(std::string_view m, std::string_view fim, std::string_view& r);

}  // namespace quizarno::importacao
