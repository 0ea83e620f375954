#pragma once
// The "Padrão" layout: questions written with the markers of the pattern set, read straight from the
// source queue, one question per iteration:
//   12)<*> question text            (number, MarcadorInicio, text; may span lines)
//   B)<**>                          (key letter, MarcadorGabarito)
//   a) ... b) ... c) ... d) ...     (letter + MarcadorAlternativa; exactly four expected)
//   f<*> explanation ... f<**>      (MarcadorFeedback ... MarcadorFeedbackFim)
#include <string_view>
#include <vector>

#include "importacao/execucao.h"
#include "importacao/fila_origem.h"

namespace quizarno::importacao {

// The layout's part in the import run.
Layout LayoutPadrao();

// Where a line joined by JuntarLinhasAteMarcador starts in the joined text, and its line in the bank.
struct LinhaJunta {
    std::size_t inicio;  // 0-based offset in the joined text
    std::size_t numero;  // 1-based line of the bank
};

// Joins the non-blank lines from the head of the queue up to the line that holds `marcador` (exact),
// consuming them; that line stays. A blank goes between two lines where neither brings one
// (cp1252::AcrescentaLinha), so the last word of one line and the first of the next stay apart. With
// `linhas`, each joined line is noted there.
Texto JuntarLinhasAteMarcador(FilaOrigem& fila, std::string_view marcador,
                              std::vector<LinhaJunta>* linhas = nullptr);
// The bank's line that holds offset `deslocamento` of a joined text; 0 when no line was joined.
std::size_t LinhaDaJuncao(const std::vector<LinhaJunta>& linhas, std::size_t deslocamento);

// Consumes the consecutive head lines that hold `marcador` (blank lines between them skipped) and gives,
// of the last one, the trimmed text before the marker; empty, consuming nothing, when the head line
// does not hold it.
Texto LerLinhaMarcada(FilaOrigem& fila, std::string_view marcador);

// Cuts the current alternative (after marker `m`, before marker `n`, a-z folded; the text starts two
// characters after m) out of `alternativas`, which then begins with n; when that gives nothing (n absent
// or no text between), the rest after m is taken and `alternativas` ends empty; `vazia`, when given, says
// whether n was there with only blanks between the two. `alternativas` is a view cut from its front in
// place, so a question with many alternatives never copies what is left.
Texto SepararAlternativa(std::string_view m, std::string_view n, std::string_view& alternativas,
                         bool* vazia = nullptr);

// The text between the first `inicio` (taken as 4 characters) and the first `fim` of the queue's text,
// trimmed (empty when either is absent); the queue is consumed through the line that holds `fim` and
// the exactly-empty lines after it.
Texto LerFeedback(FilaOrigem& fila, std::string_view inicio, std::string_view fim);

}  // namespace quizarno::importacao
