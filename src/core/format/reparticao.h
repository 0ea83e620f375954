#pragma once
// A quiz's text cut back into the pieces a destination takes (format/destino.h): what comes before the
// first question, each <question> element, what follows the last one. The windows use it to leave
// questions out of a quiz or spread it over several files when the quiz is only text (an edited output
// pane, a finished import). The pieces joined in order are the text, byte for byte.
#include <optional>
#include <string_view>
#include <vector>

#include "format/destino.h"

namespace quizarno::format {

struct QuizRepartido {
    std::string_view abertura;               // up to the line of the first question ("<quiz>" and CR LF)
    std::vector<std::string_view> questoes;  // each from the end of the one before to the line break
                                             // after its "</question>"
    std::string_view fechamento;             // after the last question: "</quiz>", its line break, the rest
};

// The text (Windows-1252 or UTF-8: only the markup is read) read as an XML document whose root element
// <quiz> holds the questions as children; empty when it is not one (markup left open, another root, a
// document type declaration). Text, comments and other elements between questions go with the question
// after them. The views point into `quiz`.
std::optional<QuizRepartido> RepartirQuiz(std::string_view quiz);

// Hands the pieces to `destino` in order. `comResposta[i]` says whether question i has an answer at
// 100% (missing entries say it has).
void EntregarQuiz(const QuizRepartido& quiz, const std::vector<bool>& comResposta, DestinoQuiz& destino);

}  // namespace quizarno::format
