// quizarno-cli importar …: one import run as the import window would do it, the window's controls
// replaced by the options and the standard streams.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "arquivo/gravacao.h"
#include "cli/comum.h"
#include "cp1252/conversao.h"
#include "format/modelo.h"
#include "import/janela_importacao.h"
#include "import/layout_html.h"
#include "import/layout_padrao.h"
#include "import/layout_texto.h"
#include "import/padrao_formatacao.h"

namespace quizarno::cli {
namespace {

using import::ResumoImportacao;

enum class Tipo { Padrao, Html, Texto };

struct Opcoes {
    Tipo tipo = Tipo::Padrao;
    bool temTipo = false;
    std::string disciplina, padrao, saida, arquivo;
};

Opcoes LerOpcoes(const std::vector<std::string>& args) {
    Opcoes o;
    auto valor = [&](std::size_t& i) -> const std::string& {
        if (i + 1 >= args.size())
            throw ErroDeUso("falta o valor de " + args[i]);
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--tipo") {
            const std::string& t = valor(i);
            if (t == "padrao")
                o.tipo = Tipo::Padrao;
            else if (t == "html")
                o.tipo = Tipo::Html;
            else if (t == "texto")
                o.tipo = Tipo::Texto;
            else
                throw ErroDeUso("tipo desconhecido: " + t + " (use padrao, html ou texto)");
            o.temTipo = true;
        } else if (a == "--disciplina") {
            o.disciplina = valor(i);
        } else if (a == "--padrao") {
            o.padrao = valor(i);
        } else if (a == "-o") {
            o.saida = valor(i);
        } else if (a.starts_with("-") && a != "-") {
            throw ErroDeUso("opção desconhecida para \"importar\": " + a);
        } else if (o.arquivo.empty()) {
            o.arquivo = a;
        } else {
            throw ErroDeUso("mais de um arquivo de origem: " + a);
        }
    }
    if (!o.temTipo)
        throw ErroDeUso("falta --tipo padrao|html|texto");
    if (o.arquivo.empty())
        throw ErroDeUso("falta o arquivo de origem");
    return o;
}

// The window's controls as plain values; messages go to stderr, one per line.
class JanelaCli final : public import::JanelaImportacao {
  public:
    JanelaCli(const Contexto& ctx, std::string arquivo, Texto disciplina)
        : ctx_(ctx),
          arquivo_(std::move(arquivo)),
          disciplina_(std::move(disciplina)),
          terminal_(::isatty(STDERR_FILENO) == 1) {}

    quizarno::import::EstadoImportacao& Estado() override { return estado_; }
    std::string ArquivoEscolhido() override { return arquivo_; }
    Texto Disciplina() override { return disciplina_; }
    void DefinirDisciplina(std::string_view d) override { disciplina_ = Texto(d); }
    void DefinirProgressoMaximo(int maximo) override { maximo_ = maximo; }
    void DefinirProgresso(int posicao) override {
        if (terminal_ && posicao < maximo_)
            std::fprintf(stderr, "\r%3d%%", posicao);
    }
    void DefinirStatus(std::string_view) override {}
    void ProcessarEventos() override {}
    void Mensagem(std::string_view texto) override { Linha(texto); }
    void MostrarErro(std::string_view texto) override { erro_ = Texto(texto); }
    void DefinirConclusao(std::string_view texto) override { Linha(texto); }
    void MostrarRelatorio(std::string_view relatorio) override {
        if (!relatorio.empty())
            Linha(relatorio);
    }
    void AcrescentarSaida(std::string_view texto) override {
        saida_ += texto;
        saida_ += cp1252::kCrLf;
    }
    void LimparSaida() override { saida_.clear(); }
    void HabilitarSaida() override {}

    const Texto& Saida() const { return saida_; }

  private:
    void Linha(std::string_view texto) {
        if (terminal_)
            std::fputs("\r    \r", stderr);
        const std::string s = ParaSaida(ctx_, texto) + "\n";
        std::fwrite(s.data(), 1, s.size(), stderr);
    }

    const Contexto& ctx_;
    quizarno::import::EstadoImportacao estado_;
    std::string arquivo_;
    Texto disciplina_, erro_, saida_;
    bool terminal_;
    int maximo_ = 100;
};

Texto DeArgumento(const Contexto& ctx, const std::string& valor) {
    return ctx.cp1252 ? valor : cp1252::DeUtf8(valor);
}

}  // namespace

int ExecutarImportar(const Contexto& ctx) {
    const Opcoes o = LerOpcoes(ctx.argumentos);

    JanelaCli janela(ctx, o.arquivo, DeArgumento(ctx, o.disciplina));
    import::EstadoImportacao& estado = janela.Estado();
    estado.entradaCp1252 = ctx.cp1252;
    // The pattern pane: the given file's lines, or the five lines the window starts with.
    import::LerPadraoFormatacao(o.padrao.empty() ? Texto(import::kPadraoInicial) : LerArquivo(ctx, o.padrao),
                                estado.marcadores);

    janela.LimparSaida();
    using Importar = ResumoImportacao (*)(import::JanelaImportacao&, std::string_view, std::string_view,
                                          std::string_view, std::string_view);
    const Importar importar = o.tipo == Tipo::Html    ? import::ImportarHtml
                              : o.tipo == Tipo::Texto ? import::ImportarTexto
                                                      : import::ImportarPadrao;
    const ResumoImportacao resumo = importar(janela, format::ModeloAlternativa, estado.modeloQuestao,
                                             format::kAbreQuiz, format::kFechaQuiz);
    if (!resumo.arquivoLido)
        throw ErroDeUso(cp1252::ParaUtf8(resumo.erroDeLeitura));

    const std::string bytes = ctx.cp1252 ? janela.Saida() : cp1252::QuizParaSaida(janela.Saida());
    if (o.saida.empty()) {
        EscreverSaidaPadrao(bytes);
    } else if (auto erro = arquivo::GravarAtomicamente(o.saida, bytes)) {
        throw ErroDeUso(*erro);
    }
    return 0;
}

}  // namespace quizarno::cli
