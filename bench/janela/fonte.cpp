// Opening the source view on a large bank: for banks of 100,000 and 400,000 realistic questions
// (bench/banco_questoes.h, Windows-1252), the wall time from handing the bank to a TFormFonte until the
// view has drawn itself at a line in the bank's middle (offscreen), the best of a few runs, against one
// `iconv -f CP1252 -t UTF-8` pass over the same file (a plain pass over every byte) in the same run, and
// their ratio. The highlighted line's text is checked against the bank's line. Target: the view opens
// in less time than the iconv pass.
//
// Usage: QT_QPA_PLATFORM=offscreen fonte [--questoes N,N…] [--repeticoes N] [--pasta PASTA]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../argumentos.h"
#include "../banco_questoes.h"
#include "comum/texto_qt.h"
#include "comum/visor_texto.h"
#include "importacao/fila_origem.h"
#include "windows/form_fonte.h"

namespace {

namespace fs = std::filesystem;
using namespace quizarno;

// One iconv pass over the bank into /dev/null, run directly (no shell: the folder comes from the
// command line); its seconds, -1 when it failed.
double Iconv(const std::string& banco) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string a0 = "iconv", a1 = "-f", a2 = "CP1252", a3 = "-t", a4 = "UTF-8", a5 = banco;
    char* argumentos[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    pid_t filho = 0;
    int estado = -1;
    const bool iniciou = posix_spawnp(&filho, "iconv", &acoes, nullptr, argumentos, environ) == 0;
    posix_spawn_file_actions_destroy(&acoes);
    if (!iniciou || waitpid(filho, &estado, 0) != filho)
        return -1;
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? s : -1;
}

// Line `n` (1-based) of a text joined by CR LF.
std::string_view LinhaN(std::string_view t, std::size_t n) {
    std::size_t inicio = 0;
    for (; n > 1; --n)
        inicio = t.find("\r\n", inicio) + 2;
    return t.substr(inicio, t.find("\r\n", inicio) - inicio);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    std::vector<int> quantidades = {100000, 400000};
    int repeticoes = 3;
    fs::path pasta = fs::temp_directory_path();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view opcao = argv[i];
        if (opcao == "--questoes")
            quantidades = bench::Numeros(argv[i + 1]);
        else if (opcao == "--repeticoes")
            repeticoes = std::max(1, std::atoi(argv[i + 1]));
        else if (opcao == "--pasta")
            pasta = argv[i + 1];
    }
    const std::string banco = (pasta / ("quizarno-fonte-" + std::to_string(getpid()) + ".txt")).string();
    std::printf("%9s %8s %9s %8s %8s %7s %6s\n", "questoes", "banco MB", "linhas", "iconv s", "fonte s",
                "razao", "igual");
    bool ok = true;
    for (int n : quantidades) {
        auto texto = std::make_shared<std::string>(bench::Banco(importacao::TipoLayout::Texto, n));
        std::ofstream(banco, std::ios::binary) << *texto;
        const std::size_t linhas = importacao::NormalizarQuebras(*texto);
        const std::size_t meio = linhas / 2 + 1;
        double iconv = -1;
        double fonte = -1;
        bool igual = true;
        for (int r = 0; r < repeticoes; ++r) {
            const double i = Iconv(banco);
            if (i >= 0 && (iconv < 0 || i < iconv))
                iconv = i;
            gui::TFormFonte janela;
            QElapsedTimer relogio;
            relogio.start();
            janela.DefinirBanco(texto, QStringLiteral("banco.txt"));
            janela.MostrarLinha(meio, QStringLiteral("Linha do meio"));
            janela.show();
            janela.repaint();
            const double s = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
            if (fonte < 0 || s < fonte)
                fonte = s;
            auto* visor = janela.findChild<gui::VisorTexto*>(QStringLiteral("VisorFonte"));
            igual = igual && visor->LinhaDestacada() == meio - 1 &&
                    visor->Linha(meio - 1) == gui::ParaQString(LinhaN(*texto, meio));
        }
        std::printf("%9d %8.1f %9zu %8.3f %8.3f %6.2fx %6s\n", n,
                    static_cast<double>(texto->size()) / (1024.0 * 1024.0), linhas, iconv, fonte,
                    fonte / iconv, igual ? "sim" : "NAO");
        std::fflush(stdout);
        ok = ok && igual && iconv >= 0;
    }
    fs::remove(banco);
    return ok ? 0 : 1;
}
