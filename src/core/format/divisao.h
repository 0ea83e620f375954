#pragma once
// A quiz spread over numbered files of whole questions, each under a size limit (a site's upload
// limit): "quiz.xml" gives "quiz-1.xml", "quiz-2.xml", … Each part is a quiz of its own: the quiz's
// opening piece ("<quiz>" and what came before it), some questions, "</quiz>" (the last part: the quiz's
// closing piece), and the parts' questions, in order, are the quiz's. A question is never cut: one that
// alone passes the limit gets a part of its own, which then passes it.
#include <cstddef>
#include <string>
#include <vector>

#include "arquivo/gravacao.h"
#include "cp1252/saida.h"
#include "format/destino.h"

namespace quizarno::format {

class DivisaoQuiz final : public DestinoQuiz {
  public:
    // `base` names the parts; `limite` is in bytes of the file as written in `forma`.
    DivisaoQuiz(std::string base, std::size_t limite, cp1252::FormaSaida forma = cp1252::FormaSaida::Quiz);
    void Receber(const PedacoQuiz& pedaco) override;
    // Writes the last part; the first failure, if any. Without it nothing of the last part is written.
    arquivo::Falha Concluir();
    // The first failure; once there is one, nothing more is written.
    const arquivo::Falha& Falha() const { return falha_; }
    // The files written so far, in order.
    const std::vector<std::string>& Partes() const { return partes_; }
    // The 1-based numbers of the parts over the limit (a question larger than the limit alone).
    const std::vector<std::size_t>& AcimaDoLimite() const { return acima_; }

    // The name of part `n` (1-based): `base` with "-n" before its extension.
    static std::string NomeDaParte(const std::string& base, std::size_t n);

  private:
    void Fechar();

    std::string base_;
    std::size_t limite_;
    cp1252::ConversorSaida conversor_;
    std::string abertura_, fechamento_;  // the pieces around the questions, converted
    std::string parte_;                  // the part being filled: its opening line and questions
    std::size_t questoesNaParte_ = 0;
    std::vector<std::string> partes_;
    std::vector<std::size_t> acima_;
    arquivo::Falha falha_;
};

}  // namespace quizarno::format
