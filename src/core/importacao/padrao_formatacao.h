#pragma once
// The pattern set: the markers by which the "Padrão" layout recognises the parts of a question, typed
// in the import window's left pane as lines "key:value".
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::importacao {

using cp1252::Texto;

// The widths the markers are cut to.
inline constexpr long long kLarguraInicio = 4;
inline constexpr long long kLarguraFeedback = 4;
inline constexpr long long kLarguraFeedbackFim = 5;
inline constexpr long long kLarguraAlternativa = 1;
inline constexpr long long kLarguraGabarito = 5;

// The five markers (Windows-1252), each at most its width.
struct PadraoFormatacao {
    Texto inicio;       // follows the question number
    Texto feedback;     // opens the explanation
    Texto feedbackFim;  // closes the explanation
    Texto alternativa;  // follows an alternative's letter
    Texto gabarito;     // follows the answer-key letter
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

// The markers of a new window's pane (kPadraoInicial read into empty markers).
PadraoFormatacao PadraoInicial();

}  // namespace quizarno::importacao
