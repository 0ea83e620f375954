#pragma once
// What an import tells the author about one question it wrote: read from what the layout took apart
// (the key, the alternatives by letter, the question text), each finding at the question's line.
#include <cstddef>
#include <string>
#include <vector>

#include "comum/achado.h"
#include "cp1252/texto.h"

namespace quizarno::importacao {

using comum::Achados;

using cp1252::Texto;

struct AlternativaLida {
    char letra = 'a';  // as the bank writes it, small or capital
    Texto texto;       // trimmed; empty for an alternative left blank (a hole)
};

// One question as a layout read it.
struct QuestaoLida {
    Texto enunciado;
    Texto chave;  // the answer key as read, trimmed; empty when none was found
    std::vector<AlternativaLida> alternativas;
    bool temRespostaCerta = false;  // some answer carries "100"
};

// Appends to `achados`, each at `linha` with the question's `numero`: no answer key, or a key that
// names no alternative (errors: Moodle imports such a question, and no student can answer it right); no
// alternatives, or a count other than 4 naming those found (warning); an alternative left blank (error);
// two alternatives alike (warning); an empty question text (error).
void AnalisarQuestao(const QuestaoLida& q, std::size_t linha, const Texto& numero, Achados& achados);

// "linha 7", "linhas 7 a 12" (UTF-8).
std::string LinhasDe(std::size_t de, std::size_t ate);

// "1 alternativa", "3 alternativas" (UTF-8).
std::string QuantasAlternativas(std::size_t n);

// The letters, small, joined by ", ": "a, b, c" (UTF-8).
std::string ListaDeLetras(const std::vector<AlternativaLida>& alternativas);

}  // namespace quizarno::importacao
