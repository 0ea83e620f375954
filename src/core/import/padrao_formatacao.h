#pragma once
// The pattern set: the markers by which the "Padrão" layout recognises the parts of a question, typed
// in the import window's left pane as lines "key:value".
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::import {

using cp1252::Texto;

// The five markers (Windows-1252), each at most its width: 4, 4, 5, 1 and 5 characters.
struct PadraoFormatacao {
    Texto inicio;       // MarcadorInicio: follows the question number
    Texto feedback;     // MarcadorFeedback: opens the explanation
    Texto feedbackFim;  // MarcadorFeedbackFim: closes the explanation
    Texto alternativa;  // MarcadorAlternativa: follows an alternative's letter
    Texto gabarito;     // MarcadorGabarito: follows the answer-key letter
    bool operator==(const PadraoFormatacao&) const = default;
};

// The five lines the left pane holds when the window is created, each ending with CR LF.
inline constexpr std::string_view kPadraoInicial =
    "inicio:)<*>\r\nfeedback:f<*>\r\nfeedbackFim:f<**>\r\nalternativa:)\r\ngabarito:)<**>\r\n";

// Reads the pane's text line by line. For each line the key is the text before the first ":" (compared
// exactly, case included) and the value the text after it, trimmed: "inicio" and "texto" set `inicio`,
// "feedback", "feedbackFim", "alternativa" and "gabarito" their markers; "numero", lines without ":" and
// other keys are ignored, and a marker no line names keeps its value. Then every marker is cut to its
// width: `inicio` from its first ":" (the colon kept), the others from just after their first ":", or
// from their first character when they hold no ":".
void LerPadraoFormatacao(std::string_view linhas, PadraoFormatacao& padrao);

}  // namespace quizarno::import
