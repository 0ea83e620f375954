#pragma once
// Test helpers: write expected texts in readable UTF-8 and compare them as the Windows-1252 bytes the
// core works on; make random texts for comparing a fast form with its plain reference; files a test
// writes, gone when its process ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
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

// A folder of this test process's own (CTest runs tests in parallel processes), removed with
// everything in it when the process ends; a child forked by a test leaves it to its parent.
inline const std::string& PastaDoProcesso() {
    struct Pasta {
        pid_t dono = ::getpid();
        std::string caminho = testing::TempDir() + "quizarno_" + std::to_string(dono) + "/";
        Pasta() { std::filesystem::create_directories(caminho); }
        ~Pasta() {
            std::error_code erro;
            if (::getpid() == dono)
                std::filesystem::remove_all(caminho, erro);
        }
    };
    static const Pasta pasta;
    return pasta.caminho;
}

// Writes `bytes` to the file `nome` of the process's folder and gives its path.
inline std::string ArquivoDoTeste(const std::string& nome, const std::string& bytes) {
    const std::string caminho = PastaDoProcesso() + nome;
    std::ofstream(caminho, std::ios::binary) << bytes;
    return caminho;
}

}  // namespace quizarno::teste
