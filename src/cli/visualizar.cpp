// quizarno-cli visualizar QUIZ.xml -o PREVIA.html: the quiz as a student sees it in Moodle, one HTML page.
#include <cstdio>
#include <memory>

#include "arquivo/fonte.h"
#include "arquivo/gravacao.h"
#include "cli/achados.h"
#include "cli/quiz.h"
#include "quiz/previa.h"

namespace quizarno::cli {

namespace {

// The page into the file (or standard output) as it is made, in large writes.
class PaginaGravada final : public quiz::DestinoDaPagina {
  public:
    explicit PaginaGravada(arquivo::Gravacao& g) : g_(g) {}
    void Escrever(std::string_view html) override {
        buffer_ += html;
        if (buffer_.size() >= (1 << 20))
            Esvaziar();
    }
    void Esvaziar() {
        if (!falha_ && !buffer_.empty())
            falha_ = g_.Escrever(buffer_);
        buffer_.clear();
    }
    const arquivo::Falha& Falhou() const { return falha_; }

  private:
    arquivo::Gravacao& g_;
    std::string buffer_;
    arquivo::Falha falha_;
};

}  // namespace

int ExecutarVisualizar(const Contexto& ctx) {
    const OpcoesDeQuiz o = LerOpcoesDeQuiz(ctx.argumentos, "visualizar", false, {"-o"});
    const std::string& saida = o.valores[0];
    // The page never replaces the quiz it shows, whatever path names it.
    if (!saida.empty() && saida != "-" && arquivo::MesmoDestino(saida, o.arquivo))
        throw ErroDeUso("não foi possível gravar \"" + saida +
                        "\": é o próprio quiz que a prévia mostra, que ficaria perdido; escolha outro nome");
    // Read as a stream and written as it is read: memory for one question at a time.
    std::string erro;
    const std::unique_ptr<arquivo::FonteDeArquivo> fonte = arquivo::FonteDeArquivo::Abrir(o.arquivo, erro);
    if (!fonte)
        throw ErroDeUso(erro);
    arquivo::Gravacao gravacao;
    if (auto falha = gravacao.Abrir(saida.empty() ? "-" : saida))
        throw ErroDeUso(*falha);
    PaginaGravada pagina(gravacao);
    const std::size_t barra = o.arquivo.find_last_of('/');
    const quiz::Quiz q = quiz::EscreverPrevia(
        *fonte, barra == std::string::npos ? o.arquivo : o.arquivo.substr(barra + 1), pagina, o.verificacao);
    pagina.Esvaziar();
    if (!fonte->Erro().empty()) {
        gravacao.Abandonar();
        throw ErroDeUso(fonte->Erro());
    }
    if (pagina.Falhou()) {
        gravacao.Abandonar();
        throw ErroDeUso(*pagina.Falhou());
    }
    if (auto falha = gravacao.Concluir())
        throw ErroDeUso(*falha);
    const std::string resumo = o.arquivo + ": " + ParaSaida(ctx, quiz::ResumoDaVerificacao(q)) + "\n";
    std::fwrite(resumo.data(), 1, resumo.size(), stderr);
    return 0;
}

}  // namespace quizarno::cli
