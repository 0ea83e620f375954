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

struct Linha {
    std::string layout;
    int questoes;
    double arquivoMb;
    bench::Medida iconv, cli, referencia;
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
    if (const int lancado = bench::Lancamento(argc, argv); lancado >= 0)
        return lancado;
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
            l.iconv = bench::Melhor({"iconv", "-f", "cp1252", "-t", "utf-8", banco}, quiz);
            const std::vector<std::string> importar = {"importar", "--tipo", std::string(layout.palavra),
                                                       "-o",       quiz,     banco};
            std::vector<std::string> comando = {cli};
            comando.insert(comando.end(), importar.begin(), importar.end());
            l.cli = bench::Melhor(comando, "/dev/null");
            if (comReferencia) {
                comando[0] = referencia;
                l.referencia = bench::Melhor(comando, "/dev/null");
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
