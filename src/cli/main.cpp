#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>

#include "arquivo/erros.h"
#include "arquivo/interrupcao.h"
#include "cli/ajuda.h"
#include "cli/comum.h"
#include "cli/quiz.h"

namespace {

using namespace quizarno::cli;

struct Entrada {
    std::string_view nome;
    Subcomando executar;
};

// One subcommand per line.
// clang-format off
constexpr Entrada kSubcomandos[] = {
    {"texto", ExecutarTexto},
    {"importar", ExecutarImportar},
    {"questao", ExecutarQuestao},
    {"verificar", ExecutarVerificar},
    {"visualizar", ExecutarVisualizar},
};
// clang-format on

int Principal(int argc, char** argv) {
    Contexto ctx;
    std::string_view nome;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--cp1252") {
            // Taken out at any position, so no subcommand sees it among its arguments.
            ctx.cp1252 = true;
        } else if (nome.empty() && (a == "--help" || a == "-h")) {
            std::fputs(kAjuda, stdout);
            return 0;
        } else if (nome.empty()) {
            if (a.starts_with("-"))
                throw ErroDeUso("opção desconhecida: " + std::string(a));
            nome = a;
        } else {
            // Once the name is known, even --help and unknown options are passed on for the
            // subcommand to judge.
            ctx.argumentos.emplace_back(a);
        }
    }
    if (nome.empty())
        throw ErroDeUso("falta o subcomando (veja quizarno-cli --help)");
    for (const Entrada& e : kSubcomandos)
        if (e.nome == nome)
            return e.executar(ctx);
    throw ErroDeUso("subcomando desconhecido: " + std::string(nome));
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write fails with EFBIG instead of killing the program, so a save can
    // clean up its temporary file and say why.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ctrl-C, SIGTERM or SIGHUP during a save take its temporary file with them.
    quizarno::arquivo::InstalarLimpezaAoInterromper();
    try {
        return Principal(argc, argv);
    } catch (const ErroDeUso& e) {
        std::fprintf(stderr, "quizarno-cli: %s\n", e.what());
        return 2;
    } catch (const std::filesystem::filesystem_error& e) {
        // The library's own words are English: the cause is said as every other file failure is.
        std::fprintf(stderr, "quizarno-cli: erro: \"%s\": %s\n", e.path1().c_str(),
                     quizarno::arquivo::DescreverErro(e.code().value()).c_str());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fputs("quizarno-cli: erro: faltou memória\n", stderr);
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quizarno-cli: erro: %s\n", e.what());
        return 1;
    }
}
