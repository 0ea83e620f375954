#pragma once
// Imports as the tests run them, and what they read in the results.

#include <atomic>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "apoio.h"
#include "cp1252/conversao.h"
#include "importacao/execucao.h"
#include "importacao/layouts.h"

namespace quizarno::importacao {

// One import as the tests run it: the request's settings and subject as plain values, every progress
// report recorded, the result's texts at hand.
class ImportacaoTeste {
  public:
    // What a progress report said (its views do not outlive the call).
    struct Passo {
        long iteracao = 0;
        int posicao = 0;
        std::size_t linhasSaida = 0;
    };

    explicit ImportacaoTeste(std::string arquivo = {}, Texto disciplina = {})
        : disciplina(std::make_shared<DisciplinaAtual>(std::move(disciplina))),
          arquivo_(std::move(arquivo)) {}

    // Runs `layout` from a fresh start, as "&Localizar" does: stop flag cleared, output emptied.
    ResultadoImportacao Rodar(TipoLayout layout) { return Rodar(LayoutDe(layout).parte(), layout); }

    // The same with a layout made by the test, standing for `tipo`.
    ResultadoImportacao Rodar(const Layout& layout, TipoLayout tipo = TipoLayout::Padrao) {
        parar = false;
        andamentos.clear();
        progresso.clear();
        PedidoImportacao pedido;
        pedido.banco = Banco::DoArquivo(arquivo_);
        pedido.ajustes.layout = tipo;
        pedido.ajustes.marcadores = marcadores;
        pedido.ajustes.guardarBanco = guardarBanco;
        pedido.ajustes.entradaCp1252 = entradaCp1252;
        pedido.ajustes.disciplina = disciplina;
        pedido.parar = &parar;
        pedido.aoAvancar = [this](const Andamento& a) {
            andamentos.push_back({a.iteracao, a.posicao, a.linhasSaida});
            progresso.push_back(a.posicao);
            if (aoAvancar)
                aoAvancar(*this);
        };
        ResultadoImportacao r = ExecutarImportacao(pedido, layout);
        quiz = r.quiz.texto;
        relatorio = r.relatorio;
        conclusao = r.conclusao;
        mensagens = r.mensagens;
        erros.clear();
        if (!r.erroDeLeitura.empty())
            erros.push_back(r.erroDeLeitura);
        if (r.lido)
            progresso.push_back(100);  // where the window puts the bar at the end
        return r;
    }

    PadraoFormatacao marcadores = PadraoInicial();
    std::shared_ptr<DisciplinaAtual> disciplina;
    std::atomic<bool> parar = false;
    bool guardarBanco = false, entradaCp1252 = false;
    std::function<void(ImportacaoTeste&)> aoAvancar;
    std::vector<int> progresso;  // every position the bar was given, in order
    std::vector<Passo> andamentos;
    Texto quiz, relatorio, conclusao;
    std::vector<Texto> mensagens, erros;

  private:
    std::string arquivo_;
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
    return teste::ArquivoDoTeste(nome, bytes);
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
inline std::unique_ptr<ImportacaoTeste> Importado(TipoLayout layout, const std::string& banco,
                                                  const std::string& nome = "banco.txt") {
    auto importacao = std::make_unique<ImportacaoTeste>(ArquivoTemporario(nome, banco), "D");
    importacao->Rodar(layout);
    return importacao;
}

}  // namespace quizarno::importacao
