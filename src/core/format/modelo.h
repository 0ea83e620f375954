#pragma once
// The Moodle XML question format: the question template (29 lines), the answer template, the fractions
// and the quiz lines. All Windows-1252; every line ends with CR LF.
#include <string_view>

namespace quizarno::format {

// The 29-line question template, placeholders "#numero", "#texto", "#feedback", "#alternativas".
extern const std::string_view ModeloQuestao;
// The one-line answer template, placeholders "#answertext" and "#answer".
extern const std::string_view ModeloAlternativa;

inline constexpr std::string_view kAbreQuiz = "<quiz>";
inline constexpr std::string_view kFechaQuiz = "</quiz>";
inline constexpr std::string_view kFracaoCerta = "100";
inline constexpr std::string_view kFracaoErrada = "0";

}  // namespace quizarno::format
