#pragma once
// The page's editor form: the main window's boxes, "Adicionar questão" on one editor that lives as long
// as the page, and the quiz of every question added, as the desktop editor saves it.
#include <optional>
#include <string>

#include "editor/estado.h"

namespace quizarno::web {

// The form's boxes, UTF-8 as typed (line ends as the browser gives them).
struct CaixasEditor {
    std::string numero, disciplina, texto, alternativas, feedback;
    int gabarito = editor::kSemGabarito;  // 0..4 for "A".."E", -1 for none
};

// "Adicionar questão" with the form's boxes. The assembly's question "Confirma as alternativas [...]?"
// is the page's to ask: without `confirmacao` a run that would ask it changes nothing and returns the
// question in "pergunta"; with it, the assembly runs with that answer. JSON, UTF-8: {"pergunta": the
// question or "", "adicionada": bool, "caixas": [the texts of the boxes shown, in order], and the form
// after the run: "numero", "texto", "alternativas", "feedback", "gabarito", "mensagem" (the red result
// line), "questoes" (blocks in the quiz)}.
std::string Adicionar(editor::Editor& e, const CaixasEditor& caixas, std::optional<bool> confirmacao);

// The quiz of every question added, as "&Salvar" and "Salvar como…" write it (UTF-8, CR LF); empty
// before the first question.
std::string QuizDoEditor(const editor::Editor& e);

// The author saved that quiz: the count the result line gives starts again, as after "&Salvar".
void SalvarEditor(editor::Editor& e);

}  // namespace quizarno::web
