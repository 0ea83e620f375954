// Import speed and memory of the command line, against one `iconv -f cp1252 -t utf-8` pass over the same
// bank, both whole processes run in turn in the same run (bench/processo.h): for each layout, banks of
// 10,000 and 100,000 realistic questions (bench/banco_questoes.h) are imported by quizarno-cli into a
// file, as a user runs it. The table shows the median processor seconds (user + system) of both, the
// median pair-by-pair ratio of processor time and of wall time, and the CLI's peak resident memory
// against the bank's size; then how the time grows from the smallest bank to the largest. Goals: time
// ≤ 2.5× iconv; peak ≤ 1.2× the bank + 32 MiB; 10× the questions ≤ 10.5× the time.
//
// Usage: importacao [--cli PROGRAMA] [--referencia PROGRAMA] [--pasta PASTA] [--questoes N,N…] [--vezes N]
//   --cli         the quizarno-cli to measure (default: the one built beside this benchmark)
//   --referencia  a second quizarno-cli measured in the same run (an older build, say), shown beside
//   --pasta       where the banks and the quizzes are written (default: the temporary folder)
//   --vezes       runs of each command after the warm-up (default 5)
// Or: importacao --gerar padrao|html|texto N ARQUIVO, to write one bank (for profiling).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "argumentos.h"
#include "banco_questoes.h"
#include "importacao/layouts.h"
#include "processo.h"

namespace {

namespace fs = std::filesystem;
using namespace quizarno;
using bench::Medida;

struct Linha {
    std::string layout;
    int questoes;
    double bancoMb;
    bench::Par cli, referencia;  // each against iconv
};

void Imprimir(const Linha& l, bool comReferencia) {
    const double limite = 1.2 * l.bancoMb + 32;
    std::printf("%-7s %9d %8.1f %8.3f %8.3f %6.2fx %6.2fx %8.1f %5.2fx %8.1f", l.layout.c_str(), l.questoes,
                l.bancoMb, l.cli.CpuB(), l.cli.CpuA(), l.cli.Razao(&Medida::cpu),
                l.cli.Razao(&Medida::relogio), l.cli.PicoA(), l.cli.PicoA() / l.bancoMb, limite);
    if (comReferencia)
        std::printf("   %8.3f %6.2fx %6.2fx %8.1f", l.referencia.CpuA(), l.referencia.Razao(&Medida::cpu),
                    l.referencia.Razao(&Medida::relogio), l.referencia.PicoA());
    std::printf("%s\n", l.cli.ok && (!comReferencia || l.referencia.ok) ? "" : "   FALHOU");
}

}  // namespace

int main(int argc, char** argv) {
    if (auto r = bench::LancarSePedido(argc, argv))
        return *r;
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
    int vezes = 5;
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
        else if (opcao == "--vezes")
            vezes = std::max(1, std::atoi(argv[i + 1]));
    }
    const bool comReferencia = !referencia.empty();
    const std::string prefixo = (pasta / ("quizarno-bench-" + std::to_string(getpid()))).string();
    const std::string banco = prefixo + "-banco.txt", quiz = prefixo + "-quiz.xml";

    std::printf("Processos inteiros em turnos, %d rodadas de cada depois de um aquecimento; medianas.\n",
                vezes);
    std::printf("%-7s %9s %8s %8s %8s %7s %7s %8s %6s %8s", "layout", "questoes", "banco MB", "iconv s",
                "cli s", "razao", "relogio", "pico MB", "/banco", "limite");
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
                    {}};
            // iconv's output goes to a file, as the quiz does.
            const bench::Comando iconv{{"iconv", "-f", "cp1252", "-t", "utf-8", banco}, quiz + ".iconv"};
            bench::Comando importar{
                {cli, "importar", "--tipo", std::string(layout.palavra), "-o", quiz, banco}};
            l.cli = bench::EmTurnos(importar, iconv, vezes);
            if (comReferencia) {
                importar.argv[0] = referencia;
                l.referencia = bench::EmTurnos(importar, iconv, vezes);
            }
            Imprimir(l, comReferencia);
            linhas.push_back(l);
        }
    }
    fs::remove(banco);
    fs::remove(quiz);
    fs::remove(quiz + ".iconv");

    // Growth: each layout's largest bank against its smallest.
    std::printf("\n%-7s %12s %12s", "layout", "questoes", "tempo");
    if (comReferencia)
        std::printf(" %12s", "tempo ref");
    std::printf("   (meta: 10x as questoes, ate 10,5x o tempo)\n");
    for (std::size_t i = 0; i + 1 < linhas.size(); ++i) {
        const Linha& a = linhas[i];
        const Linha& b = linhas[i + 1];
        if (a.layout != b.layout)
            continue;
        std::printf("%-7s %11.1fx %11.2fx", a.layout.c_str(), static_cast<double>(b.questoes) / a.questoes,
                    b.cli.CpuA() / a.cli.CpuA());
        if (comReferencia)
            std::printf(" %11.2fx", b.referencia.CpuA() / a.referencia.CpuA());
        std::printf("\n");
    }
}
