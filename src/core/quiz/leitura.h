#pragma once
// One <question> element read as Moodle's XML import reads a multiple-choice question: its name, fields,
// files, settings and answers, in Moodle's order, with the problems Moodle meets on the way.
#include <optional>

#include "cp1252/texto.h"
#include "quiz/arvore.h"
#include "quiz/modelo.h"

namespace quizarno::quiz {

struct Leitura {
    int erros = 0;  // import errors Moodle counts ("string expected", no name): with its default "stop on
                    // error" they make it refuse the whole file
    // An error nothing in Moodle catches (a PHP TypeError, a file that cannot be stored): the import ends
    // on an error page and saves nothing. Windows-1252.
    std::optional<cp1252::Texto> fatal;
};

// Fills `q` (its numero and linha already set) from `el`: the name for any question; for one of type
// multichoice every field too (q.lida). Errors and warnings go to q.achados; an error that stops the whole
// import is in the result and in q.achados too.
Leitura LerQuestao(const Elemento& el, QuestaoLida& q);

// How a field is named in the findings: "o enunciado", "a alternativa B", "o feedback geral", …
cp1252::Texto DescreverCampo(std::string_view rotulo);

// "A", "B", … for the answer at 0-based position k (past Z: its number).
std::string Letra(std::size_t k);

}  // namespace quizarno::quiz
