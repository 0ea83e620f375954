#pragma once
// A quiz's text cut back into its pieces: what comes before the first question, each <question>
// element, what follows the last one. The save plan (format/plano_gravacao.h) takes them to leave
// questions out or spread the quiz over several files when the quiz is only text (an edited output
// pane). The pieces joined in order are the text, byte for byte.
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

}  // namespace quizarno::format
