// quizarno-cli importar …: one import run as the import window would do it, the window's controls
// replaced by the options and the standard streams; the quiz is written as it is made.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "arquivo/gravacao.h"
#include "arquivo/leitura.h"
#include "cli/achados.h"
#include "cli/comum.h"
#include "cli/quiz.h"
#include "cp1252/conversao.h"
#include "format/escrita.h"
#include "format/plano_gravacao.h"
#include "importacao/execucao.h"
#include "importacao/layouts.h"
#include "importacao/padrao_formatacao.h"
#include "quiz/verificacao.h"

namespace quizarno::cli {
namespace {

struct Opcoes {
    const importacao::DefinicaoLayout* layout = nullptr;
    std::string disciplina, padrao, saida, arquivo;
    bool detalhes = false;           // each finding on stderr after the report and the completion text
    std::string json;                // the findings as JSON into this file ("-": stderr)
    bool omitirSemResposta = false;  // questions without an answer at 100 left out
    std::size_t dividir = 0;         // parts of at most this many bytes, 0 for one file
};

std::string PalavrasDosLayouts() {
    std::string r;
    for (const auto& l : importacao::kLayouts)
        r += (r.empty()                                    ? ""
              : l.tipo == importacao::kLayouts.back().tipo ? " ou "
                                                           : ", ") +
             std::string(l.palavra);
    return r;
}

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
            o.layout = importacao::LayoutDaPalavra(t);
            if (!o.layout)
                throw ErroDeUso("tipo desconhecido: " + t + " (use " + PalavrasDosLayouts() + ")");
        } else if (a == "--disciplina") {
            o.disciplina = valor(i);
        } else if (a == "--padrao") {
            o.padrao = valor(i);
        } else if (a == "-o") {
            o.saida = valor(i);
            if (o.saida.empty())
                throw ErroDeUso("-o precisa de um nome de arquivo (\"-\" é a saída padrão)");
        } else if (a == "--detalhes") {
            o.detalhes = true;
        } else if (a == "--json") {
            o.json = valor(i);
            if (o.json.empty())
                throw ErroDeUso("--json precisa de um nome de arquivo (\"-\" é a saída de erros)");
        } else if (a == "--omitir-sem-resposta") {
            o.omitirSemResposta = true;
        } else if (a == "--dividir") {
            const std::string& v = valor(i);
            const auto tamanho = LerTamanho(v);
            if (!tamanho)
                throw ErroDeUso("tamanho inválido para --dividir: " + v + " (exemplos: 2M, 512K, 8388608)");
            o.dividir = *tamanho;
        } else if (a.starts_with("-") && a != "-") {
            throw ErroDeUso("opção desconhecida para \"importar\": " + a);
        } else if (o.arquivo.empty()) {
            o.arquivo = a;
        } else {
            throw ErroDeUso("mais de um arquivo de origem: " + a);
        }
    }
    if (!o.layout)
        throw ErroDeUso("falta --tipo padrao|html|texto");
    if (o.arquivo.empty())
        throw ErroDeUso("falta o arquivo de origem");
    if (o.dividir && (o.saida.empty() || o.saida == "-"))
        throw ErroDeUso("--dividir precisa de -o SAIDA: as partes são SAIDA com -1, -2, … antes da extensão");
    return o;
}

// The terminal's share of the run: the progress a few times a second when stderr is a terminal, and
// the lines the window would show.
class Terminal {
  public:
    explicit Terminal(const Contexto& ctx) : ctx_(ctx), terminal_(::isatty(STDERR_FILENO) == 1) {}

    void Avancar(const importacao::Andamento& andamento) {
        if (!terminal_)
            return;
        const auto agora = std::chrono::steady_clock::now();
        if (agora - mostrado_ < kIntervalo)
            return;
        mostrado_ = agora;
        std::fprintf(stderr, "\r%3d%%", andamento.posicao);
    }

    // One line on stderr, in the context's encoding (internal text).
    void Linha(std::string_view texto) {
        if (terminal_)
            std::fputs("\r    \r", stderr);
        const std::string s = ParaSaida(ctx_, texto) + "\n";
        std::fwrite(s.data(), 1, s.size(), stderr);
    }

  private:
    static constexpr std::chrono::milliseconds kIntervalo{100};

    const Contexto& ctx_;
    bool terminal_;
    std::chrono::steady_clock::time_point mostrado_{};
};

// "Deixadas de fora por não terem resposta certa: questões 3, 7", or "… ou por o Moodle recusá-las: …"
// when some are there for that (internal text); a question without a number is named by its place.
Texto Omitidas(const importacao::QuizImportado& quiz, const format::PlanoDeGravacao& plano) {
    const std::vector<std::size_t>& deixadas = plano.DeixadasDeFora();
    const bool soSemResposta = deixadas == plano.SemResposta();
    std::string r = soSemResposta
                        ? "Deixadas de fora por não terem resposta certa: questões "
                        : "Deixadas de fora por não terem resposta certa ou por o Moodle recusá-las: "
                          "questões ";
    for (std::size_t k = 0; k < deixadas.size(); ++k) {
        const importacao::QuestaoImportada& q = quiz.questoes[deixadas[k]];
        r +=
            (k ? ", " : "") + (q.numero.empty() ? "#" + std::to_string(q.ordem) : cp1252::ParaUtf8(q.numero));
    }
    return cp1252::DeUtf8(r);
}

// "Parte 2: quiz-2.xml", and why it passes the limit when it does (internal text).
Texto Parte(const format::ParteGravada& parte, std::size_t n) {
    std::string r = "Parte " + std::to_string(n) + ": " + parte.caminho;
    if (parte.acimaDoLimite)
        r += " (acima do limite: uma questão sozinha passa dele)";
    return cp1252::DeUtf8(r);
}

// "Apagadas as partes de uma divisão anterior: quiz-4.xml, quiz-5.xml" (internal text).
Texto Removidas(const std::vector<std::string>& removidas) {
    std::string r = "Apagadas as partes de uma divisão anterior: ";
    for (std::size_t k = 0; k < removidas.size(); ++k)
        r += (k ? ", " : "") + removidas[k];
    return cp1252::DeUtf8(r);
}

// Writes the quiz as it comes, holding the opening line back until a question follows: a bank that
// cannot be read, or that gives no question, then writes nothing at all (standard output stays empty).
// A failed write stops the import before its next question.
class SaidaCli final : public format::DestinoQuiz {
  public:
    SaidaCli(format::EscritorQuiz& escritor, std::atomic<bool>& parar) : escritor_(escritor), parar_(parar) {}

    void Receber(const format::PedacoQuiz& pedaco) override {
        if (pedaco.tipo == format::TipoPedaco::Abertura) {
            abertura_ = Texto(pedaco.texto);
            return;
        }
        if (pedaco.tipo == format::TipoPedaco::Fechamento && !abertura_.empty())
            return;  // no question came: a quiz without one is not written
        if (!abertura_.empty()) {
            escritor_.Escrever(abertura_);
            abertura_.clear();
        }
        escritor_.Receber(pedaco);
        if (escritor_.Falha())
            parar_ = true;
    }

  private:
    format::EscritorQuiz& escritor_;
    std::atomic<bool>& parar_;
    Texto abertura_;
};

// The bank the options name: a file, or "-" for standard input (whose HTML pictures have no folder).
importacao::Banco BancoDasOpcoes(const Opcoes& o) {
    if (o.arquivo != "-")
        return importacao::Banco::DoArquivo(o.arquivo);
    arquivo::Lido lido = arquivo::LerDescritor(STDIN_FILENO, "a entrada padrão");
    if (!lido.bytes)
        throw ErroDeUso(lido.erro);
    return importacao::Banco::DosBytes(std::move(*lido.bytes), "a entrada padrão");
}

}  // namespace

int ExecutarImportar(const Contexto& ctx) {
    const Opcoes o = LerOpcoes(ctx.argumentos);

    Terminal terminal(ctx);
    std::atomic<bool> parar = false;
    importacao::PedidoImportacao pedido;
    pedido.banco = BancoDasOpcoes(o);
    pedido.ajustes.layout = o.layout->tipo;
    pedido.ajustes.disciplina = std::make_shared<importacao::DisciplinaAtual>(Argumento(ctx, o.disciplina));
    pedido.ajustes.entradaCp1252 = ctx.cp1252;
    // The pattern pane: the given file's lines, or the five lines the window starts with.
    if (!o.padrao.empty()) {
        pedido.ajustes.marcadores = {};
        importacao::LerPadraoFormatacao(LerArquivo(ctx, o.padrao), pedido.ajustes.marcadores);
    }
    pedido.aoAvancar = [&terminal](const importacao::Andamento& a) { terminal.Avancar(a); };
    pedido.parar = &parar;

    // Nothing is written over the bank, whatever path names it, nor the findings over the quiz.
    const std::string saida = o.saida.empty() ? "-" : o.saida;
    if (o.arquivo != "-") {
        if (auto falha = format::NaoEhAOrigem(saida, o.arquivo))
            throw ErroDeUso(*falha);
        if (o.json != "-" && !o.json.empty())
            if (auto falha = format::NaoEhAOrigem(o.json, o.arquivo))
                throw ErroDeUso(*falha);
    }
    if (!o.json.empty() && o.json != "-" && saida != "-" && arquivo::MesmoDestino(o.json, saida))
        throw ErroDeUso("--json e -o nomeiam o mesmo arquivo \"" + o.json + "\"; escolha nomes diferentes");

    // Without a choice of the save plan the quiz is written as it is made (standard output without -o,
    // "-o -" alike), never held whole; with one, the quiz is kept, checked and saved through the plan.
    const bool comPlano = o.omitirSemResposta || o.dividir != 0;
    arquivo::Gravacao gravacao;
    std::optional<format::EscritorQuiz> escritor;
    std::optional<SaidaCli> saidaUnica;
    if (!comPlano) {
        if (auto falha = gravacao.Abrir(saida))
            throw ErroDeUso(*falha);
        escritor.emplace(gravacao, FormaDoQuiz(ctx));
        saidaUnica.emplace(*escritor, parar);
        pedido.destino = &*saidaUnica;
    }
    const importacao::ResultadoImportacao resumo = importacao::Importar(pedido);
    if (!resumo.lido) {
        gravacao.Abandonar();
        // Messages on stderr are UTF-8 in both modes.
        throw ErroDeUso(
            std::string(cp1252::ConversorSaida(cp1252::FormaSaida::Utf8).Converter(resumo.erroDeLeitura)));
    }
    std::optional<format::GravacaoFeita> feita;
    Texto omitidas;
    if (!resumo.Gravavel())
        gravacao.Abandonar();
    else if (comPlano) {
        const format::PlanoDeGravacao plano(resumo.quiz.Repartido(),
                                            quiz::Verificar(cp1252::QuizParaSaida(resumo.quiz.texto)), saida,
                                            FormaDoQuiz(ctx));
        format::EscolhasGravacao escolhas;
        escolhas.deixarDeFora = o.omitirSemResposta;
        escolhas.dividir = o.dividir != 0;
        escolhas.limite = o.dividir != 0 ? o.dividir : format::kLimiteDeEnvioPadrao;
        // The findings never go over a part of the split either.
        if (!o.json.empty() && o.json != "-")
            for (const format::ParteGravada& parte : plano.Partes(escolhas))
                if (arquivo::MesmoDestino(o.json, parte.caminho))
                    throw ErroDeUso("--json e -o nomeiam o mesmo arquivo \"" + o.json +
                                    "\" (uma parte da divisão); escolha nomes diferentes");
        feita = plano.Gravar(escolhas, o.arquivo == "-" ? std::string() : o.arquivo);
        if (feita->falha)
            throw ErroDeUso(*feita->falha);
        if (escolhas.deixarDeFora && !plano.DeixadasDeFora().empty())
            omitidas = Omitidas(resumo.quiz, plano);
    } else if (auto falha = escritor->Concluir()) {
        throw ErroDeUso(*falha);
    }

    // What the window shows, in its order: a line for each box, the report, the completion text.
    for (const Texto& mensagem : resumo.mensagens)
        terminal.Linha(mensagem);
    if (!resumo.relatorio.empty())
        terminal.Linha(resumo.relatorio);
    terminal.Linha(resumo.conclusao);

    // Beside the lines above, only what was asked for.
    if (!omitidas.empty())
        terminal.Linha(omitidas);
    if (o.dividir && feita) {
        for (std::size_t n = 1; n <= feita->partes.size(); ++n)
            terminal.Linha(Parte(feita->partes[n - 1], n));
        if (!feita->removidas.empty())
            terminal.Linha(Removidas(feita->removidas));
    }
    if (o.detalhes)
        EscreverAchados(ctx, stderr, o.arquivo, resumo.achados);
    if (!o.json.empty()) {
        std::string json = "{\n\"arquivo\": " + TextoJson(o.arquivo) +
                           ",\n\"questoes\": " + std::to_string(resumo.Questoes()) +
                           ",\n\"falhas\": " + std::to_string(resumo.Falhas());
        if (!resumo.erro.empty())
            json += ",\n\"erro\": " + TextoJson(cp1252::ParaUtf8(resumo.erro));
        json += ",\n\"achados\": " + AchadosEmJson(resumo.achados) + "\n}\n";
        if (o.json == "-") {
            std::fwrite(json.data(), 1, json.size(), stderr);
        } else if (auto falha = arquivo::GravarAtomicamente(o.json, json)) {
            throw ErroDeUso(*falha);
        }
    }
    if (!resumo.erro.empty()) {
        // Nothing was written: told last, where the eye falls.
        const std::string linha =
            "quizarno-cli: " + (o.arquivo == "-" ? std::string("a entrada padrão") : o.arquivo) + ": " +
            cp1252::ParaUtf8(resumo.erro) + "\n";
        std::fwrite(linha.data(), 1, linha.size(), stderr);
        return 1;
    }
    return 0;
}

}  // namespace quizarno::cli
