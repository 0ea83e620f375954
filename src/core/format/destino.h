#pragma once
// A quiz handed over piece by piece as it is made: the "<quiz>" line, each question block, the
// "</quiz>" line. The pieces joined in order are the quiz. A destination decides what to keep: a file
// writer converts each piece and keeps nothing, a window keeps what it shows, a later step may leave
// pieces out or spread them over several files (each question piece says what such a step needs).
#include <cstddef>
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::format {

using cp1252::Texto;

enum class TipoPedaco {
    Abertura,    // "<quiz>" and CR LF
    Questao,     // one question block and the CR LF after it
    Fechamento,  // "</quiz>" and CR LF
};

// One piece. The views are valid during the call that hands the piece over; keep a copy to keep them.
struct PedacoQuiz {
    TipoPedaco tipo = TipoPedaco::Questao;
    std::string_view texto;  // Windows-1252, whole lines, each ending in CR LF; a picture stays as its
                             // mark in the field that holds it (import/imagem.h)
    // Question pieces only.
    std::size_t ordem = 0;          // 1-based place among the questions of this quiz
    std::string_view numero;        // the number as the bank writes it (Windows-1252); may be empty
    bool temRespostaCerta = false;  // at least one answer carries the fraction "100"
};

class DestinoQuiz {
  public:
    virtual ~DestinoQuiz() = default;
    // Receives the next piece, in the order of the quiz.
    virtual void Receber(const PedacoQuiz& pedaco) = 0;
};

// The two lines around the questions.
PedacoQuiz PedacoAbertura();
PedacoQuiz PedacoFechamento();

// A destination that keeps the whole quiz as internal text (tests, and callers that need the text).
class QuizEmTexto : public DestinoQuiz {
  public:
    void Receber(const PedacoQuiz& pedaco) override { quiz += pedaco.texto; }
    Texto quiz;
};

}  // namespace quizarno::format
