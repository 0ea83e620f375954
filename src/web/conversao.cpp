/*
 * Turns a bank into quiz files and a JSON summary, and examines a quiz already made. Converter
 * fills an import request, runs it, and then takes one of three ways: an error without files, the
 * whole quiz straight from memory, or a save plan whose parts are written to disk, read back and
 * removed. Its result carries the imported quiz, which Examinar takes to produce the verdict, the
 * preview page and the questions a save would leave out.
 */
#include "web/conversao.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "arquivo/gravacao.h"
#include "arquivo/leitura.h"
#include "comum/json.h"
#include "cp1252/conversao.h"
#include "format/plano_gravacao.h"
#include "importacao/execucao.h"
#include "importacao/padrao_formatacao.h"
#include "quiz/previa.h"
#include "quiz/verificacao.h"

namespace quizarno::web {
namespace {

using cp1252::Texto;

constexpr std::string_view kNomeQuiz = "quiz.xml";

// The questions at `indices` by their numbers, "#N" for one without a number.
std::string Numeros(const importacao::QuizImportado& quiz, const std::vector<std::size_t>& indices) {
    // The indices must be valid positions in quiz.questoes, as they are not checked. A question
    // numbered 3 followed by an unnumbered one of order 7 gives ["3", "#7"].
    std::string r = "[";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const importacao::QuestaoImportada& q = quiz.questoes[indices[i]];
        r += (i ? ", " : "") +
             comum::TextoJson(q.numero.empty() ? "#" + std::to_string(q.ordem) : cp1252::ParaUtf8(q.numero));
    }
    return r + "]";
}

std::string Lista(const std::vector<Texto>& textos) {
    std::string r = "[";
    for (std::size_t i = 0; i < textos.size(); ++i)
        r += (i ? ", " : "") + comum::TextoJson(cp1252::ParaUtf8(textos[i]));
    return r + "]";
}

}  // namespace

Resultado Converter(const Pedido& pedido) {
    importacao::PedidoImportacao importacao;
    importacao.banco = importacao::Banco::DoArquivo(pedido.banco);
    importacao.ajustes.layout = pedido.tipo;
    importacao.ajustes.disciplina =
        std::make_shared<importacao::DisciplinaAtual>(cp1252::DeUtf8(pedido.disciplina));
    // The pane's lines alone: a marker no line names stays empty, as in a new window.
    importacao.ajustes.marcadores = {};
    importacao::LerPadraoFormatacao(cp1252::DeUtf8(pedido.padrao), importacao.ajustes.marcadores);
    // Starts at 1 so that the division below has a nonzero divisor even before the first iteration
    // sets the real total.
    std::size_t total = 1;
    double contado = 0;
    if (pedido.progresso) {
        // The callback holds total and contado by reference, so it must not be kept beyond this
        // call. With 99 entries queued at iteration 1 the total is 100, and the share done is
        // 0.01, then 0.02 with 98 left.
        importacao.aoAvancar = [&](const importacao::Andamento& andamento) {
            if (andamento.iteracao == 1)
                total = andamento.fila.size() + 1;
            // A few hundred steps are enough for a bar.
            const double feito =
                1.0 - static_cast<double>(andamento.fila.size()) / static_cast<double>(total);
            // contado moves just when a step is reported, so smaller steps add up until they reach
            // half a percent.
            if (feito - contado >= 0.005) {
                contado = feito;
                pedido.progresso(feito);
            }
        };
    }
    importacao::ResultadoImportacao resumo = importacao::Importar(importacao);

    Resultado r;
    std::string erro;
    std::string omitidas = "[]", acima = "[";
    // The read failure is tested first, then the import's own error. Both leave r.arquivos empty,
    // and the summary is still built below.
    if (!resumo.lido) {
        erro = cp1252::ParaUtf8(resumo.erroDeLeitura);
    } else if (!resumo.erro.empty()) {
        erro = cp1252::ParaUtf8(resumo.erro);  // no question: nothing to save, the findings say why
    } else if (!pedido.omitirSemResposta && pedido.dividir == 0) {
        // The whole quiz, as `importar` writes it without its plan's options: nothing checked first.
        r.arquivos.push_back({std::string(kNomeQuiz), cp1252::QuizParaSaida(resumo.quiz.texto)});
    } else {
        // The command line's save plan, with the command line's choices.
        std::filesystem::create_directories(pedido.pastaSaida);
        const std::string caminho = (std::filesystem::path(pedido.pastaSaida) / kNomeQuiz).string();
        // The plan combines the quiz divided into its questions with the verdict on the whole
        // text, which is how it can tell which questions to leave out.
        const format::PlanoDeGravacao plano(
            resumo.quiz.Repartido(), quiz::Verificar(cp1252::QuizParaSaida(resumo.quiz.texto)), caminho);
        format::EscolhasGravacao escolhas;
        escolhas.deixarDeFora = pedido.omitirSemResposta;
        escolhas.dividir = pedido.dividir != 0;
        // Leaving questions out without a split also comes here, with dividir at 0; the limit is
        // then the default one rather than zero.
        escolhas.limite = pedido.dividir != 0 ? pedido.dividir : format::kLimiteDeEnvioPadrao;
        const format::GravacaoFeita feita = plano.Gravar(escolhas);
        if (escolhas.deixarDeFora)
            omitidas = Numeros(resumo.quiz, plano.DeixadasDeFora());
        // A failure does not skip the loop below: the parts listed in feita.partes are still
        // collected, and the message goes into the summary.
        if (feita.falha)
            erro = *feita.falha;
        // n counts from 1 because it is the part number reported. acima already holds "[", so a
        // size above 1 means a number precedes: parts 2 and 5 give "[2, 5", closed when the
        // summary is put together.
        for (std::size_t n = 1; n <= feita.partes.size(); ++n) {
            const std::string& nome = feita.partes[n - 1].caminho;
            if (feita.partes[n - 1].acimaDoLimite)
                acima += (acima.size() > 1 ? ", " : "") + std::to_string(n);
            arquivo::Lido lido = arquivo::LerBytes(nome);
            r.arquivos.push_back({std::filesystem::path(nome).filename().string(), std::move(*lido.bytes)});
            // The part's bytes are in r.arquivos by now, so its file on disk is no longer needed.
            std::filesystem::remove(nome);
        }
    }

    // "lido" follows erro, not resumo.lido: it is also false when the bank was read but the import
    // or the save reported an error.
    r.resumo = "{\"lido\": " + std::string(erro.empty() ? "true" : "false") +
               ",\n\"erro\": " + comum::TextoJson(erro) +
               ",\n\"questoes\": " + std::to_string(resumo.Questoes()) +
               ",\n\"falhas\": " + std::to_string(resumo.Falhas()) +
               ",\n\"achados\": " + comum::AchadosEmJson(resumo.achados) +
               ",\n\"relatorio\": " + comum::TextoJson(cp1252::ParaUtf8(resumo.relatorio)) +
               ",\n\"conclusao\": " + comum::TextoJson(cp1252::ParaUtf8(resumo.conclusao)) +
               ",\n\"mensagens\": " + Lista(resumo.mensagens) + ",\n\"omitidas\": " + omitidas +
               ",\n\"acimaDoLimite\": " + acima + "]}\n";
    // Moved last, because the plan, the question numbers and the summary above still read from
    // resumo.
    r.quiz = std::move(resumo.quiz);
    return r;
}

// The verdict and the preview use the same bytes and the same options, so the size limit and the
// file name count alike in both. The list of questions left out comes from the plan, without
// saving anything.
Exame Examinar(const importacao::QuizImportado& importado, std::string_view nome, std::size_t limiteEnvio) {
    const std::string quiz = cp1252::QuizParaSaida(importado.texto);
    quiz::OpcoesVerificacao opcoes;
    opcoes.limiteEnvio = limiteEnvio;
    opcoes.nomeArquivo = std::string(nome);
    const quiz::Quiz verificado = quiz::Verificar(quiz, opcoes);
    // "Deixar de fora" as the save plan sees it; its target is never written here.
    const format::PlanoDeGravacao plano(importado.Repartido(), verificado, std::string(nome));
    Exame e;
    e.pagina = quiz::MontarPrevia(quiz, nome, opcoes).pagina;
    e.resumo = "{\"aceito\": " + std::string(verificado.aceito ? "true" : "false") +
               ", \"resumo\": " + comum::TextoJson(cp1252::ParaUtf8(quiz::ResumoDaVerificacao(verificado))) +
               ", \"tamanho\": " + std::to_string(verificado.tamanho) +
               ", \"semResposta\": " + Numeros(importado, plano.DeixadasDeFora()) + "}\n";
    return e;
}

}  // namespace quizarno::web
