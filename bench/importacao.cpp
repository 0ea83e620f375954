// Import speed and memory of the command line, against one `iconv -f cp1252 -t utf-8` pass over the same
// bank measured in the same run: for each layout, banks of 10,000 and 100,000 realistic questions
// (bench/banco_questoes.h) are imported by quizarno-cli into a file, and the table shows the processor
// seconds (user + system) of both, the best of three runs each, their ratio, the same ratio on the
// wall clock, and the CLI's peak resident memory against the bank's size. Processor time is the main
// figure because it holds still on a machine shared with other work. Targets: time ≤ 4× iconv; 10×
// the questions ≤ 11× the time; peak ≤ 2× the file + 64 MB.
//
// Usage: importacao [--cli PROGRAMA] [--referencia PROGRAMA] [--pasta PASTA] [--questoes N,N…]
//   --cli         the quizarno-cli to measure (default: the one built beside this benchmark)
//   --referencia  a second quizarno-cli measured in the same run (an older build, say), shown beside
//   --pasta       where the banks and the quizzes are written (default: the temporary folder)
// Or: importacao --gerar padrao|html|texto N ARQUIVO, to write one bank (for profiling).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "argumentos.h"
#include "banco_questoes.h"
#include "importacao/layouts.h"

namespace {

namespace fs = std::filesystem;
using namespace quizarno;

constexpr int kRepeticoes = 3;

struct Medida {
    double segundos = 0;  // processor: user + system
    double relogio = 0;   // wall clock
    double picoMb = 0;
    bool ok = false;
};

// Runs `programa` with `args` (stdout to `saida`), waits for it and gives its wall time and peak
// resident memory. The program is started from a small process image of this benchmark (exec'ed anew)
// so that the peak the kernel reports is the program's and not the generator's.
Medida Rodar(const std::vector<std::string>& comando, const std::string& saida) {
    int canal[2];
    if (pipe(canal) != 0)
        return {};
    const pid_t lancador = fork();
    if (lancador == 0) {
        close(canal[0]);
        std::vector<const char*> argv = {"importacao", "--lancar", nullptr, saida.c_str()};
        const std::string fd = std::to_string(canal[1]);
        argv[2] = fd.c_str();
        for (const std::string& a : comando)
            argv.push_back(a.c_str());
        argv.push_back(nullptr);
        execv("/proc/self/exe", const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(canal[1]);
    Medida m;
    if (read(canal[0], &m, sizeof m) != sizeof m)
        m = {};
    close(canal[0]);
    waitpid(lancador, nullptr, 0);
    return m;
}

// The small process image: starts the command, waits for it, writes its Medida to `fd`.
int Lancar(int fd, const char* saida, char** comando) {
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t filho = fork();
    if (filho == 0) {
        const int destino = ::open(saida, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (destino < 0 || dup2(destino, STDOUT_FILENO) < 0)
            _exit(126);
        const int nulo = ::open("/dev/null", O_WRONLY);
        dup2(nulo, STDERR_FILENO);
        execvp(comando[0], comando);
        _exit(127);
    }
    int status = 0;
    rusage uso{};
    wait4(filho, &status, 0, &uso);
    auto segundos = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    Medida m;
    m.relogio = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    m.segundos = segundos(uso.ru_utime) + segundos(uso.ru_stime);
    m.picoMb = static_cast<double>(uso.ru_maxrss) / 1024.0;
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return write(fd, &m, sizeof m) == sizeof m ? 0 : 1;
}

// The best of a few runs: the machine is shared, and the least disturbed run is the fairest figure.
Medida Melhor(const std::vector<std::string>& comando, const std::string& saida) {
    Medida melhor;
    for (int i = 0; i < kRepeticoes; ++i) {
        const Medida m = Rodar(comando, saida);
        if (!m.ok)
            return m;
        if (i == 0 || m.segundos < melhor.segundos)
            melhor.segundos = m.segundos;
        if (i == 0 || m.relogio < melhor.relogio)
            melhor.relogio = m.relogio;
        melhor.picoMb = std::max(melhor.picoMb, m.picoMb);
        melhor.ok = true;
    }
    return melhor;
}

struct Linha {
    std::string layout;
    int questoes;
    double arquivoMb;
    Medida iconv, cli, referencia;
};

void Imprimir(const Linha& l, bool comReferencia) {
    const double limite = 2 * l.arquivoMb + 64;
    std::printf("%-7s %9d %8.1f %8.3f %8.3f %6.2fx %6.2fx %8.1f %8.1f", l.layout.c_str(), l.questoes,
                l.arquivoMb, l.iconv.segundos, l.cli.segundos, l.cli.segundos / l.iconv.segundos,
                l.cli.relogio / l.iconv.relogio, l.cli.picoMb, limite);
    if (comReferencia)
        std::printf("   %8.3f %6.2fx %6.2fx %8.1f", l.referencia.segundos,
                    l.referencia.segundos / l.iconv.segundos, l.referencia.relogio / l.iconv.relogio,
                    l.referencia.picoMb);
    std::printf("%s\n", l.cli.ok ? "" : "   FALHOU");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::string_view(argv[1]) == "--lancar")
        return Lancar(std::atoi(argv[2]), argv[3], argv + 4);
    if (argc == 5 && std::string_view(argv[1]) == "--gerar") {
        const importacao::DefinicaoLayout* l = importacao::LayoutDaPalavra(argv[2]);
        if (!l)
            return 2;
        std::ofstream(argv[4], std::ios::binary) << bench::Banco(l->tipo, std::atoi(argv[3]));
        return 0;
    }
    std::string cli = QUIZARNO_CLI, referencia;
    fs::path pasta = fs::temp_directory_path();
    std::vector<int> quantidades = {10000, 100000};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view opcao = argv[i];
        if (opcao == "--cli")
            cli = argv[i + 1];
        else if (opcao == "--referencia")
            referencia = argv[i + 1];
        else if (opcao == "--pasta")
            pasta = argv[i + 1];
        else if (opcao == "--questoes")
            quantidades = bench::Numeros(argv[i + 1]);
    }
    const bool comReferencia = !referencia.empty();
    const std::string prefixo = (pasta / ("quizarno-bench-" + std::to_string(getpid()))).string();
    const std::string banco = prefixo + "-banco.txt", quiz = prefixo + "-quiz.xml";

    std::printf("%-7s %9s %8s %8s %8s %7s %7s %8s %8s", "layout", "questoes", "banco MB", "iconv s", "cli s",
                "razao", "relogio", "pico MB", "limite");
    if (comReferencia)
        std::printf("   %8s %7s %7s %8s", "ref s", "razao", "relogio", "pico MB");
    std::printf("\n");
    std::vector<Linha> linhas;
    for (const importacao::DefinicaoLayout& layout : importacao::kLayouts) {
        for (int n : quantidades) {
            std::ofstream(banco, std::ios::binary) << bench::Banco(layout.tipo, n);
            Linha l{std::string(layout.palavra),
                    n,
                    static_cast<double>(fs::file_size(banco)) / (1024.0 * 1024.0),
                    {},
                    {},
                    {}};
            l.iconv = Melhor({"iconv", "-f", "cp1252", "-t", "utf-8", banco}, quiz);
            const std::vector<std::string> importar = {"importar", "--tipo", std::string(layout.palavra),
                                                       "-o",       quiz,     banco};
            std::vector<std::string> comando = {cli};
            comando.insert(comando.end(), importar.begin(), importar.end());
            l.cli = Melhor(comando, "/dev/null");
            if (comReferencia) {
                comando[0] = referencia;
                l.referencia = Melhor(comando, "/dev/null");
            }
            Imprimir(l, comReferencia);
            linhas.push_back(l);
        }
    }
    fs::remove(banco);
    fs::remove(quiz);

    // Growth: each layout's largest bank against its smallest.
    std::printf("\n%-7s %12s %12s", "layout", "questoes", "tempo");
    if (comReferencia)
        std::printf(" %12s", "tempo ref");
    std::printf("\n");
    for (std::size_t i = 0; i + 1 < linhas.size(); ++i) {
        const Linha& a = linhas[i];
        const Linha& b = linhas[i + 1];
        if (a.layout != b.layout)
            continue;
        std::printf("%-7s %11.1fx %11.2fx", a.layout.c_str(), static_cast<double>(b.questoes) / a.questoes,
                    b.cli.segundos / a.cli.segundos);
        if (comReferencia)
            std::printf(" %11.2fx", b.referencia.segundos / a.referencia.segundos);
        std::printf("\n");
    }
}
