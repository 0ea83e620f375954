#pragma once
// A destination in front of another that leaves out the questions without a correct answer (no answer
// at "100": Moodle imports them as they are, and no student can answer them right), passing every other
// piece on with its place among the questions counted anew. Which questions went is kept for telling the
// author.
#include <cstddef>
#include <vector>

#include "format/destino.h"

namespace quizarno::format {

struct QuestaoOmitida {
    std::size_t ordem = 0;  // 1-based place among the questions handed in
    Texto numero;           // the number as the bank writes it; may be empty
};

class SemQuestoesSemResposta final : public DestinoQuiz {
  public:
    explicit SemQuestoesSemResposta(DestinoQuiz& destino) : destino_(destino) {}
    void Receber(const PedacoQuiz& pedaco) override;
    const std::vector<QuestaoOmitida>& Omitidas() const { return omitidas_; }

  private:
    DestinoQuiz& destino_;
    std::vector<QuestaoOmitida> omitidas_;
    std::size_t passadas_ = 0;
};

}  // namespace quizarno::format
