// quizarno-cli texto …: one normaliser over the whole of stdin, written to stdout.
#include <string>

#include "cli/comum.h"
#include "importacao/varredura.h"
#include "text/formatar_artigos.h"
#include "text/formatar_paragrafos.h"
#include "text/formatar_texto.h"
#include "text/limpar_caracteres.h"

namespace quizarno::cli {
namespace {

// Which of the two tables the operations "formatar" and "limpar" use; the other operations take no
// configuration.
enum class Config { Editor, Importacao };

// Reads args[0], so the caller must have checked that args is not empty. Exactly three words are
// accepted, as in "formatar --config editor"; a missing or extra word gives the usage line, and a
// wrong value gets a message of its own.
Config LerConfig(const std::vector<std::string>& args) {
    if (args.size() != 3 || args[1] != "--config")
        throw ErroDeUso("uso: quizarno-cli texto " + args[0] + " --config editor|importacao");
    if (args[2] == "editor")
        return Config::Editor;
    if (args[2] == "importacao")
        return Config::Importacao;
    throw ErroDeUso("configuração desconhecida: " + args[2] + " (use editor ou importacao)");
}

// For operations that stand alone: the first word after the operation is named in the error.
void SemOpcoes(const std::vector<std::string>& args) {
    if (args.size() != 1)
        throw ErroDeUso("opção inesperada para \"texto " + args[0] + "\": " + args[1]);
}

}  // namespace

// The first argument picks the operation and its branch checks the remaining words before
// LerEntradaPadrao is called, so a usage error is told without waiting for input. Errors leave as
// ErroDeUso, which main turns into exit status 2.
int ExecutarTexto(const Contexto& ctx) {
    const auto& args = ctx.argumentos;
    if (args.empty())
        throw ErroDeUso("falta a operação: formatar, limpar, paragrafos, artigos ou remover-marcacao");
    const std::string& op = args[0];
    Texto saida;
    if (op == "formatar") {
        // Must come before the read of stdin in the next statement, so that a wrong --config ends
        // the run at once.
        const Config c = LerConfig(args);
        saida = text::FormatarTexto(LerEntradaPadrao(ctx), c == Config::Editor ? text::TabelaTextoEditor
                                                                               : text::TabelaTextoImportacao);
    } else if (op == "limpar") {
        const Config c = LerConfig(args);
        saida = text::LimparCaracteres(LerEntradaPadrao(ctx), c == Config::Editor
                                                                  ? text::TabelaLimpezaEditor
                                                                  : text::TabelaLimpezaImportacao);
    } else if (op == "paragrafos") {
        SemOpcoes(args);
        saida = text::FormatarParagrafos(LerEntradaPadrao(ctx), text::RomanosPreenchidos());
    } else if (op == "artigos") {
        SemOpcoes(args);
        saida = text::FormatarArtigos(LerEntradaPadrao(ctx));
    } else if (op == "remover-marcacao") {
        SemOpcoes(args);
        saida = importacao::RemoverMarcacao(LerEntradaPadrao(ctx));
    } else {
        throw ErroDeUso("operação desconhecida: texto " + op);
    }
    // The one place that writes: each branch only fills saida, and a branch that throws leaves
    // stdout without output from here.
    EscreverSaida(ctx, saida);
    return 0;
}

}  // namespace quizarno::cli
