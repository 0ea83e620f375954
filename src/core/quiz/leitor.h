#pragma once
// A quiz file read as a stream, one question at a time, as Moodle's import reads it: memory for the
// question being read and a small summary of each one before it, whatever the file's size. Each question
// comes with its own findings (the checks that concern it alone); the file's verdict, which may refuse a
// sound question for another one's sake, comes at the end.
#include <cstddef>
#include <memory>
#include <optional>

#include "arquivo/fonte.h"
#include "quiz/modelo.h"
#include "quiz/verificacao.h"

namespace quizarno::quiz {

class LeitorDeQuiz {
  public:
    // Reads `fonte` (kept alive by the caller) from its start.
    explicit LeitorDeQuiz(arquivo::Fonte& fonte, const OpcoesVerificacao& opcoes = {});
    ~LeitorDeQuiz();
    LeitorDeQuiz(const LeitorDeQuiz&) = delete;
    LeitorDeQuiz& operator=(const LeitorDeQuiz&) = delete;

    // The next <question> of the file, read and checked on its own; nothing once there is none left (or
    // once the file turned out to be one Moodle never parses: not UTF-8, malformed XML; Fim says so).
    std::optional<QuestaoLida> Proxima();
    // The next `n` questions are skipped: counted, but neither read nor checked (a page further on).
    // Fim is then about the questions read only.
    void Pular(std::size_t n);
    // Bytes of the file read so far.
    std::size_t Lidos() const;

    // The file's verdict with every question's (the rest of the file is read first). A file Moodle
    // refuses before parsing it, or cannot parse, lists its questions as found in the raw text, with
    // the reason among the file's findings.
    Quiz Fim();

    struct Estado;  // the file's pieces, the parser and what is known of the questions (leitor.cpp)

  private:
    std::unique_ptr<Estado> e_;
};

}  // namespace quizarno::quiz
