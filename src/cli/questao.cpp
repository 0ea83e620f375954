// quizarno-cli questao …: "&Adicionar Questão" on an editor whose boxes hold the given files.
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "cli/comum.h"
#include "cp1252/conversao.h"
#include "editor/adicionar.h"

namespace quizarno::cli {
namespace {

constexpr const char* kUso =
    "uso: quizarno-cli questao --numero N --disciplina S --gabarito A|B|C|D|E [--confirmar] --texto ARQ "
    "--alternativas ARQ [--feedback ARQ]";

struct Opcoes {
    // Keyed by the option as typed, dashes included, as in "--numero".
    std::map<std::string, std::string> valores;
    bool confirmar = false;

    // The reference points into the map, so it lasts only as long as this Opcoes.
    const std::string& Obrigatoria(const std::string& nome) const {
        const auto it = valores.find(nome);
        if (it == valores.end())
            throw ErroDeUso("falta a opção " + nome + " (" + kUso + ")");
        return it->second;
    }
};

// Accepts the options in any order. Repeating --confirmar changes nothing, but repeating an option
// that has a value is an error. Whether a required one is missing is found out later, by
// Obrigatoria.
Opcoes LerOpcoes(const std::vector<std::string>& args) {
    static const char* const kComValor[] = {"--numero", "--disciplina",   "--gabarito",
                                            "--texto",  "--alternativas", "--feedback"};
    Opcoes o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--confirmar") {
            o.confirmar = true;
            continue;
        }
        bool conhecida = false;
        for (const char* nome : kComValor)
            conhecida = conhecida || a == nome;
        if (!conhecida)
            throw ErroDeUso("opção inesperada para \"questao\": " + a);
        if (i + 1 >= args.size())
            throw ErroDeUso("falta o valor de " + a);
        // The argument after the name is taken as it is, even if it starts with dashes: "--texto
        // --confirmar" reads a file called "--confirmar". emplace refuses a key already present,
        // which is how a repetition is noticed.
        if (!o.valores.emplace(a, args[++i]).second)
            throw ErroDeUso("opção repetida: " + a);
    }
    return o;
}

// A command-line value as internal text.
Texto Argumento(const Contexto& ctx, const std::string& valor) {
    // With --cp1252 the bytes already count as internal text and must not be converted again.
    return ctx.cp1252 ? valor : cp1252::DeEntrada(valor);
}

// A box's text: "-" leaves it empty; a file's line ends become CR LF, as a box holds them.
Texto Caixa(const Contexto& ctx, const std::string& caminho) {
    if (caminho == "-")
        return {};
    return cp1252::NormalizaCrLf(LerArquivo(ctx, caminho));
}

// The result is the letter's position in kLetrasGabarito, which is what Editor::gabarito receives.
// The comparison is exact, with no folding of case.
int IndiceGabarito(const std::string& letra) {
    for (int i = 0; i < static_cast<int>(std::size(editor::kLetrasGabarito)); ++i)
        if (letra == editor::kLetrasGabarito[i])
            return i;
    throw ErroDeUso("gabarito inválido: " + letra + " (use A, B, C, D ou E)");
}

// Prints every box the assembly showed, one per line, on stderr.
class DialogosNaSaidaDeErro final : public editor::Dialogos {
  public:
    DialogosNaSaidaDeErro(const Contexto& ctx, bool confirmar) : ctx_(ctx), confirmar_(confirmar) {}
    void Mensagem(std::string_view t) override { Linha(t); }
    void Informacao(std::string_view t) override { Linha(t); }
    // Nobody is asked anything: the question is printed and the answer is the one fixed by
    // --confirmar, so without that option each question is answered no.
    bool Confirmar(std::string_view t) override {
        Linha(t);
        return confirmar_;
    }
    void Linha(std::string_view t) const {
        const std::string bytes = ParaSaida(ctx_, t) + "\n";
        std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    }

  private:
    // Held by reference, so the Contexto must outlive this object.
    const Contexto& ctx_;
    bool confirmar_;
};

}  // namespace

int ExecutarQuestao(const Contexto& ctx) {
    const Opcoes o = LerOpcoes(ctx.argumentos);
    editor::Editor e;
    e.numero = Argumento(ctx, o.Obrigatoria("--numero"));
    e.disciplina = Argumento(ctx, o.Obrigatoria("--disciplina"));
    // The letter is checked before the files of the boxes are read, so a wrong one fails without
    // touching them.
    e.gabarito = IndiceGabarito(o.Obrigatoria("--gabarito"));
    e.texto = Caixa(ctx, o.Obrigatoria("--texto"));
    e.alternativas = Caixa(ctx, o.Obrigatoria("--alternativas"));
    // The one optional box, hence the direct lookup instead of Obrigatoria, which would throw.
    if (const auto it = o.valores.find("--feedback"); it != o.valores.end())
        e.feedback = Caixa(ctx, it->second);

    DialogosNaSaidaDeErro dialogos(ctx, o.confirmar);
    const std::optional<Texto> bloco = editor::ClicarAdicionar(e, dialogos);
    // No block means the question was not added. The reason is whatever the dialogs printed, and
    // nothing goes to the output.
    if (!bloco)
        return 1;
    EscreverSaida(ctx, *bloco);
    // The label goes to stderr, apart from the block, and is read only after ClicarAdicionar has
    // run.
    dialogos.Linha(e.LabelMsg);
    return 0;
}

}  // namespace quizarno::cli
