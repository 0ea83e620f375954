#pragma once
// The subject box as an import run reads it: anew for every question, so that a subject typed while the
// run goes on reaches the questions converted after it. One thread (a window's) writes it while the run's
// thread reads it.
#include <mutex>

#include "cp1252/texto.h"

namespace quizarno::importacao {

class DisciplinaAtual {
  public:
    explicit DisciplinaAtual(cp1252::Texto texto = {}) : texto_(std::move(texto)) {}

    // The subject now (Windows-1252).
    cp1252::Texto Ler() const {
        const std::lock_guard trava(mutex_);
        return texto_;
    }
    void Definir(cp1252::Texto texto) {
        const std::lock_guard trava(mutex_);
        texto_ = std::move(texto);
    }

  private:
    mutable std::mutex mutex_;
    cp1252::Texto texto_;
};

}  // namespace quizarno::importacao
