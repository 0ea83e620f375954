#pragma once
// A large realistic quiz for the quiz benchmarks: the program's own question template filled with the
// import benchmark's texts (bench/banco_questoes.h), about 2 KB a question, in the program's text
// (Windows-1252), handed out block by block so that no benchmark holds more of it than it wants.
#include <string>
#include <vector>

#include "banco_questoes.h"
#include "cp1252/texto.h"
#include "format/preenchimento.h"

namespace quizarno::bench {

// Calls `bloco(texto, questao)` with the quiz's opening line, each of its `n` questions (questao = true)
// and its closing line, in order, each ending in CR LF.
template <typename F>
void GerarQuiz(int n, F&& bloco) {
    using namespace banco;
    const std::vector<std::string> enunciados = Cp1252(kEnunciados);
    const std::vector<std::string> alternativas = Cp1252(kAlternativas);
    const std::vector<std::string> explicacoes = Cp1252(kExplicacoes);
    bloco(cp1252::Texto("<quiz>\r\n"), false);
    for (int i = 1; i <= n; ++i) {
        std::vector<cp1252::Texto> linhas;
        for (int a = 0; a < 4; ++a)
            linhas.push_back(format::PreencherAlternativa(
                a == i % 4 ? "100" : "0", "<p>" + alternativas[(i + a) % alternativas.size()] + "</p>"));
        bloco(format::PreencherQuestao(std::to_string(i) + " - Direito Administrativo",
                                       "<p>" + enunciados[i % enunciados.size()] + "</p>",
                                       explicacoes[i % explicacoes.size()],
                                       format::JuntarAlternativas(linhas)) +
                  "\r\n",
              true);
    }
    bloco(cp1252::Texto("</quiz>\r\n"), false);
}

}  // namespace quizarno::bench
