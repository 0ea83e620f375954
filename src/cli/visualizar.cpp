// quizarno-cli visualizar QUIZ.xml -o PREVIA.html: the quiz as a student sees it in Moodle, one HTML page.
#include <cstdio>

#include "arquivo/gravacao.h"
#include "arquivo/leitura.h"
#include "cli/achados.h"
#include "cli/quiz.h"
#include "quiz/previa.h"

namespace quizarno::cli {

int ExecutarVisualizar(const Contexto& ctx) {
    const OpcoesDeQuiz o = LerOpcoesDeQuiz(ctx.argumentos, "visualizar", false, {"-o"});
    const std::string& saida = o.valores[0];
    // The page never replaces the quiz it shows, whatever path names it.
    if (!saida.empty() && saida != "-" && arquivo::MesmoDestino(saida, o.arquivo))
        throw ErroDeUso("não foi possível gravar \"" + saida +
                        "\": é o próprio quiz que a prévia mostra, que ficaria perdido; escolha outro nome");
    const arquivo::Lido lido = arquivo::LerBytes(o.arquivo);
    if (!lido.bytes)
        throw ErroDeUso(lido.erro);
    const std::size_t barra = o.arquivo.find_last_of('/');
    const quiz::Previa p = quiz::MontarPrevia(
        *lido.bytes, barra == std::string::npos ? o.arquivo : o.arquivo.substr(barra + 1), o.verificacao);
    if (saida.empty() || saida == "-") {
        EscreverSaidaPadrao(p.pagina);
    } else if (auto erro = arquivo::GravarAtomicamente(saida, p.pagina)) {
        throw ErroDeUso(*erro);
    }
    const std::string resumo = o.arquivo + ": " + ParaSaida(ctx, p.resumo) + "\n";
    std::fwrite(resumo.data(), 1, resumo.size(), stderr);
    return 0;
}

}  // namespace quizarno::cli
