#pragma once
// Test helpers: write expected texts in readable UTF-8 and compare them as the Windows-1252 bytes the
// core works on; make random texts for comparing a fast form with its plain reference.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cp1252/conversao.h"

namespace quizarno::teste {

// A UTF-8 literal as internal Windows-1252 text.
inline std::string W(std::string_view utf8) {
    return cp1252::DeUtf8(utf8);
}

// Random texts made of the given pieces (bytes as the core sees them), the same ones for the same seed,
// so that a failing text can be found again. They reach the corners a table of cases misses.
class TextosAleatorios {
  public:
    TextosAleatorios(std::vector<std::string> pecas, std::uint32_t semente)
        : pecas_(std::move(pecas)), gerador_(semente), peca_(0, pecas_.size() - 1) {}

    // From `minimo` to `maximo` pieces, each drawn anew.
    std::string Gerar(int minimo, int maximo) {
        std::string texto;
        for (int n = std::uniform_int_distribution<int>(minimo, maximo)(gerador_); n > 0; --n)
            texto += pecas_[peca_(gerador_)];
        return texto;
    }
    std::string Gerar(int pecas) { return Gerar(pecas, pecas); }

  private:
    std::vector<std::string> pecas_;
    std::mt19937 gerador_;
    std::uniform_int_distribution<std::size_t> peca_;
};

// Each byte of `bytes` as a piece of its own.
inline std::vector<std::string> Bytes(std::string_view bytes) {
    std::vector<std::string> pecas;
    for (char c : bytes)
        pecas.emplace_back(1, c);
    return pecas;
}

}  // namespace quizarno::teste
