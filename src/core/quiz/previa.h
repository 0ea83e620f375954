#pragma once
// The quiz as Moodle shows it to a student, made from the quiz file's bytes (read back as Moodle reads
// them): each question's name, text, lettered alternatives with the correct one marked, and general
// feedback, beside the findings of the check. One standalone HTML page (UTF-8, pictures as data: URIs,
// nothing loaded from anywhere; when some question holds TeX, KaTeX and its fonts embedded to typeset it
// as Moodle's filter does, quiz/katex.h), and the same content question by question for a window (whose
// page puts quiz::KatexParaPagina() in its head for the TeX of its questions).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "comum/achado.h"
#include "quiz/verificacao.h"

namespace quizarno::quiz {

struct QuestaoPrevia {
    std::size_t numero = 0;  // 1-based, in file order
    std::size_t linha = 0;   // of <question> in the file
    std::string nome;        // as Moodle stores it (UTF-8)
    bool importada = false;  // Moodle saves this question
    std::string html;        // the question's section of the page: an HTML fragment, UTF-8
    comum::Achados achados;  // the findings about this question (Windows-1252, as every finding)
};

struct Previa {
    cp1252::Texto resumo;             // what Moodle does with the file (ResumoDaVerificacao)
    comum::Achados achadosDoArquivo;  // findings about the whole file
    std::vector<QuestaoPrevia> questoes;
    std::string pagina;  // the whole page, UTF-8 HTML
};

// `titulo` names the quiz on the page (the file's name; UTF-8).
Previa MontarPrevia(std::string_view quiz, std::string_view titulo, const OpcoesVerificacao& opcoes = {});

// How Moodle numbers the alternative at 0-based position k in the style of <answernumbering>:
// "A. " for ABCD, "a. " for abc, "1. ", "i. ", "I. "; "" for none; "ERR" for an unknown style.
std::string NumeroDaAlternativa(std::size_t k, std::string_view estilo);

}  // namespace quizarno::quiz
