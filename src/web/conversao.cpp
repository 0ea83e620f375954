#include "web/conversao.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "arquivo/gravacao.h"
#include "arquivo/leitura.h"
#include "comum/json.h"
#include "cp1252/conversao.h"
#include "format/divisao.h"
#include "format/escrita.h"
#include "format/omissao.h"
#include "importacao/janela_em_memoria.h"
#include "importacao/padrao_formatacao.h"
#include "quiz/previa.h"
#include "quiz/verificacao.h"

namespace quizarno::web {
namespace {

using cp1252::Texto;

constexpr std::string_view kNomeQuiz = "quiz.xml";

// The import window without a screen, as the command line has it, telling the page how far the run is
// and keeping the boxes it would show.
class JanelaPagina final : public importacao::JanelaEmMemoria {
  public:
    JanelaPagina(const Pedido& pedido)
        : JanelaEmMemoria(pedido.banco, cp1252::DeUtf8(pedido.disciplina)), progresso_(pedido.progresso) {
        // The pane's lines alone: a marker no line names stays empty, as in a new window.
        estado.marcadores = {};
        importacao::LerPadraoFormatacao(cp1252::DeUtf8(pedido.padrao), estado.marcadores);
    }

    void Avancar(const importacao::Andamento& andamento) override {
        if (!progresso_)
            return;
        if (andamento.iteracao == 1)
            total_ = andamento.fila.size() + 1;
        // A few hundred steps are enough for a bar.
        const double feito = 1.0 - static_cast<double>(andamento.fila.size()) / static_cast<double>(total_);
        if (feito - contado_ >= 0.005) {
            contado_ = feito;
            progresso_(feito);
        }
    }
    void Mensagem(std::string_view texto) override { mensagens.emplace_back(texto); }

    std::vector<Texto> mensagens;

  private:
    std::function<void(double)> progresso_;
    std::size_t total_ = 1;
    double contado_ = 0;
};

// In front of the rest of the chain: notes the questions "Deixar de fora" would leave out.
class SemRespostaNotadas final : public format::DestinoQuiz {
  public:
    explicit SemRespostaNotadas(format::DestinoQuiz& destino) : destino_(destino) {}
    void Receber(const format::PedacoQuiz& pedaco) override {
        if (pedaco.tipo == format::TipoPedaco::Questao && !pedaco.temRespostaCerta)
            notadas.push_back({pedaco.ordem, Texto(pedaco.numero)});
        destino_.Receber(pedaco);
    }
    std::vector<format::QuestaoOmitida> notadas;

  private:
    format::DestinoQuiz& destino_;
};

std::string Numeros(const std::vector<format::QuestaoOmitida>& questoes) {
    std::string r = "[";
    for (std::size_t i = 0; i < questoes.size(); ++i)
        r += (i ? ", " : "") + comum::TextoJson(questoes[i].numero.empty()
                                                    ? "#" + std::to_string(questoes[i].ordem)
                                                    : cp1252::ParaUtf8(questoes[i].numero));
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
    JanelaPagina janela(pedido);
    std::filesystem::create_directories(pedido.pastaSaida);
    const std::string caminho = (std::filesystem::path(pedido.pastaSaida) / kNomeQuiz).string();

    // The command line's chain: leave out, then split or write.
    arquivo::Gravacao gravacao;
    std::optional<format::EscritorQuiz> escritor;
    std::optional<format::DivisaoQuiz> divisao;
    format::DestinoQuiz* destino = nullptr;
    arquivo::Falha falha;
    if (pedido.dividir) {
        divisao.emplace(caminho, pedido.dividir);
        destino = &*divisao;
    } else {
        falha = gravacao.Abrir(caminho);
        escritor.emplace(gravacao);
        destino = &*escritor;
    }
    std::optional<format::SemQuestoesSemResposta> filtro;
    if (pedido.omitirSemResposta) {
        filtro.emplace(*destino);
        destino = &*filtro;
    }
    SemRespostaNotadas notadas(*destino);
    const importacao::ResumoImportacao resumo = importacao::LayoutDe(pedido.tipo).Importar(janela, notadas);

    Resultado r;
    std::string erro;
    if (!resumo.arquivoLido) {
        gravacao.Abandonar();
        erro = cp1252::ParaUtf8(resumo.erroDeLeitura);
    } else if (!falha) {
        falha = divisao ? divisao->Concluir() : escritor->Concluir();
    }
    if (resumo.arquivoLido && falha)
        erro = *falha;
    if (erro.empty()) {
        const std::vector<std::string> nomes =
            divisao ? divisao->Partes() : std::vector<std::string>{caminho};
        for (const std::string& nome : nomes) {
            arquivo::Lido lido = arquivo::LerBytes(nome);
            r.arquivos.push_back({std::filesystem::path(nome).filename().string(), std::move(*lido.bytes)});
            std::filesystem::remove(nome);
        }
    }

    std::string acima = "[";
    if (divisao)
        for (std::size_t i = 0; i < divisao->AcimaDoLimite().size(); ++i)
            acima += (i ? ", " : "") + std::to_string(divisao->AcimaDoLimite()[i]);
    r.resumo =
        "{\"lido\": " + std::string(erro.empty() ? "true" : "false") +
        ",\n\"erro\": " + comum::TextoJson(erro) + ",\n\"questoes\": " + std::to_string(resumo.questoes) +
        ",\n\"falhas\": " + std::to_string(resumo.falhas) +
        ",\n\"achados\": " + comum::AchadosEmJson(resumo.achados) +
        ",\n\"relatorio\": " + comum::TextoJson(cp1252::ParaUtf8(janela.relatorio)) +
        ",\n\"conclusao\": " + comum::TextoJson(cp1252::ParaUtf8(janela.conclusao)) +
        ",\n\"mensagens\": " + Lista(janela.mensagens) + ",\n\"semResposta\": " + Numeros(notadas.notadas) +
        ",\n\"omitidas\": " + Numeros(filtro ? filtro->Omitidas() : std::vector<format::QuestaoOmitida>{}) +
        ",\n\"acimaDoLimite\": " + acima + "]}\n";
    return r;
}

Exame Examinar(const std::string& quiz, std::string_view nome, std::size_t limiteEnvio) {
    quiz::OpcoesVerificacao opcoes;
    opcoes.limiteEnvio = limiteEnvio;
    opcoes.nomeArquivo = std::string(nome);
    const quiz::Quiz verificado = quiz::Verificar(quiz, opcoes);
    Exame e;
    e.pagina = quiz::MontarPrevia(quiz, nome, opcoes).pagina;
    e.resumo = "{\"aceito\": " + std::string(verificado.aceito ? "true" : "false") +
               ", \"resumo\": " + comum::TextoJson(cp1252::ParaUtf8(quiz::ResumoDaVerificacao(verificado))) +
               ", \"tamanho\": " + std::to_string(verificado.tamanho) + "}\n";
    return e;
}

}  // namespace quizarno::web
