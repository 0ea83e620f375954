#pragma once
// The import window as the tests see it: every control a plain value, every call recorded.
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cp1252/conversao.h"
#include "importacao/janela_em_memoria.h"
#include "importacao/layouts.h"

namespace quizarno::importacao {

class JanelaTeste final : public JanelaEmMemoria {
  public:
    explicit JanelaTeste(std::string arquivo = {}, Texto disciplina = {})
        : JanelaEmMemoria(std::move(arquivo), std::move(disciplina)) {}

    Texto Disciplina() override {
        ++leiturasDisciplina;
        if (aoLerDisciplina)
            aoLerDisciplina(*this);
        return disciplina;
    }
    void DefinirProgressoMaximo(int m) override { maximo = m; }
    void DefinirProgresso(int p) override { progresso.push_back(p); }
    void Avancar(const Andamento& a) override {
        andamentos.push_back(a);
        progresso.push_back(a.posicao);
        if (aoAvancar)
            aoAvancar(*this);
    }
    void Mensagem(std::string_view t) override { mensagens.emplace_back(t); }
    void MostrarErro(std::string_view t) override { erros.emplace_back(t); }
    void HabilitarSaida() override { saidaHabilitada = true; }

    // Runs `layout` from a fresh start, as "&Localizar" does: stop flag cleared, output emptied.
    ResumoImportacao Rodar(TipoLayout layout) {
        quiz.clear();
        estado.parar = false;
        return Importar(LayoutDe(layout));
    }

    std::function<void(JanelaTeste&)> aoLerDisciplina, aoAvancar;
    int leiturasDisciplina = 0, maximo = 0;
    std::vector<int> progresso;  // every position the bar was given, in order
    std::vector<Andamento> andamentos;
    std::vector<Texto> mensagens, erros;
    bool saidaHabilitada = false;
};

inline std::string Dados(const std::string& nome) {
    return std::string(QUIZARNO_TEST_DATA) + "/importar/" + nome;
}

inline std::string LerBytes(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Writes `bytes` to a fresh file in the temporary folder and gives its path.
inline std::string ArquivoTemporario(const std::string& nome, const std::string& bytes) {
    // CTest runs tests in parallel processes: the process id keeps their files apart.
    const std::string caminho = testing::TempDir() + "quizarno_" + std::to_string(::getpid()) + "_" + nome;
    std::ofstream(caminho, std::ios::binary) << bytes;
    return caminho;
}

// Number of `<question` blocks in an output.
inline int Questoes(std::string_view saida) {
    int n = 0;
    for (std::size_t p = saida.find("<question "); p != std::string_view::npos;
         p = saida.find("<question ", p + 1))
        ++n;
    return n;
}

}  // namespace quizarno::importacao

namespace quizarno::importacao {

// The fractions of every answer line of an output, in order, one text per question ("0,100,0,0").
inline std::vector<std::string> Fracoes(std::string_view saida) {
    std::vector<std::string> r;
    for (std::size_t q = saida.find("<question "); q != std::string_view::npos;
         q = saida.find("<question ", q + 1)) {
        const std::size_t fim = saida.find("</question>", q);
        std::string f;
        for (std::size_t p = saida.find("fraction=\"", q); p < fim; p = saida.find("fraction=\"", p + 1)) {
            const std::size_t a = p + 10;
            if (!f.empty())
                f += ",";
            f += std::string(saida.substr(a, saida.find('"', a) - a));
        }
        r.push_back(f);
    }
    return r;
}

// Imports `banco` (internal text) with `layout` and the default pattern set.
inline std::unique_ptr<JanelaTeste> Importado(TipoLayout layout, const std::string& banco,
                                              const std::string& nome = "banco.txt") {
    auto janela = std::make_unique<JanelaTeste>(ArquivoTemporario(nome, banco), "D");
    janela->Rodar(layout);
    return janela;
}

}  // namespace quizarno::importacao
