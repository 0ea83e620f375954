#pragma once
// A quiz written to a file as it is made: each piece converted in one pass (cp1252/saida.h) into one
// reused buffer, written out through an open writing (arquivo/gravacao.h) whenever some tens of
// kilobytes are waiting, so that no copy of the whole quiz is ever made and a large quiz costs few
// system calls. The same writer serves the command line and the windows' saves.
#include <optional>
#include <string>
#include <string_view>

#include "arquivo/gravacao.h"
#include "cp1252/saida.h"
#include "format/destino.h"

namespace quizarno::format {

class EscritorQuiz final : public DestinoQuiz {
  public:
    // `gravacao` is open. Once the quiz has been handed over, Concluir; or, to give up, abandon the
    // writing (arquivo::Gravacao::Abandonar), and what is still waiting here is dropped with it.
    explicit EscritorQuiz(arquivo::Gravacao& gravacao, cp1252::FormaSaida forma = cp1252::FormaSaida::Quiz)
        : gravacao_(gravacao), conversor_(forma) {}

    void Receber(const PedacoQuiz& pedaco) override { Escrever(pedaco.texto); }

    // Any stretch of a quiz's internal text; a long one is converted a few lines at a time.
    void Escrever(std::string_view texto);

    // Writes what is waiting and concludes the writing; the first failure, if any.
    arquivo::Falha Concluir();

    // The first failure; once there is one, nothing more is written.
    const arquivo::Falha& Falha() const { return falha_; }

  private:
    void Descarregar();

    arquivo::Gravacao& gravacao_;
    cp1252::ConversorSaida conversor_;
    arquivo::Falha falha_;
};

// Saves a whole quiz (internal text) to `caminho` in `forma`, replacing the file as arquivo::Gravacao
// does. Empty on success, otherwise the Portuguese message.
arquivo::Falha GravarQuiz(const std::string& caminho, std::string_view quiz,
                          cp1252::FormaSaida forma = cp1252::FormaSaida::Quiz);

}  // namespace quizarno::format
