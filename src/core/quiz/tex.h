#pragma once
// The TeX of a field's HTML as Moodle's filter finds it ("\( … \)" inline, "\[ … \]" and "$$ … $$" display,
// never across a tag other than <br>), checked for what would keep it from being typeset: a delimiter
// without its pair, braces that do not balance, \left without \right, \begin without its \end, a command
// or an environment KaTeX does not know.
#include <string>
#include <string_view>
#include <vector>

namespace quizarno::quiz {

struct ProblemaTex {
    std::string tex;     // the span (or the text from a lone delimiter on), entities read, UTF-8
    std::string motivo;  // in Portuguese, UTF-8: "as chaves não fecham", "comando desconhecido \foo", …
    bool operator==(const ProblemaTex&) const = default;
};

// `html`: a field's text as Moodle stores it (UTF-8). Empty when every span would typeset.
std::vector<ProblemaTex> ConferirTex(std::string_view html);

}  // namespace quizarno::quiz
