#pragma once
// Filling the templates, in one pass: every placeholder of the template gets its value, and no value is
// searched again, so a "#feedback" or "#answer" the author typed reaches the quiz as typed. The values
// are written so that any of them gives well-formed XML: "&", "<", ">" of the label in the name element
// become references (but for a "&#N;" that stands for a character Windows-1252 lacks, which is one
// already), a "]]>" inside a CDATA section is split across two sections, a character XML 1.0 forbids
// becomes one space, and the formatting marks of each value in a CDATA section are made well formed
// (format/formatacao.h).
#include <string_view>
#include <vector>

#include "cp1252/texto.h"

namespace quizarno::format {

using cp1252::Texto;

// One answer line: "#answertext" by the text and "#answer" by the fraction.
Texto PreencherAlternativa(std::string_view fracao, std::string_view texto);
// Appends that answer line and its CR LF to `linhas`, the answer lines built so far.
void AcrescentaAlternativa(Texto& linhas, std::string_view fracao, std::string_view texto);

// The answer lines in order, each followed by CR LF (the last one too).
Texto JuntarAlternativas(const std::vector<Texto>& linhas);

// Whether the quiz shuffles the alternatives (the template's setting) or shows them as written, for a
// question whose alternatives refer to one another (format/ordem_fixa.h).
enum class Ordem { Embaralhada, Fixa };

// The question block: "#numero" by the label, "#texto", "#feedback", "#alternativas" by the others;
// with Ordem::Fixa, "<shuffleanswers>false</shuffleanswers>". Ends with CR LF.
Texto PreencherQuestao(std::string_view rotulo, std::string_view texto, std::string_view feedback,
                       std::string_view alternativas, Ordem ordem = Ordem::Embaralhada);

}  // namespace quizarno::format
