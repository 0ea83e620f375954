// A bank saved as .docx against the same bank as plain text: 2,000 "Padrão" questions, the alternatives
// an automatically numbered list (one restarted numbering instance per question, as a word processor
// saves it) and every paragraph in runs with their formatting, as Word writes them. The goal (the .docx
// within 3 times the text's time) is measured as a user meets it: quizarno-cli importing each file into a
// quiz, whole processes in turn (bench/processo.h), the median of the pair-by-pair ratios of processor
// time. Inside this process, for finding where the time goes: the best of several runs of reading each
// file into the bank's lines and of importing it whole.
// Usage: documentos [QUESTOES] (default 2000)
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "banco_docx.h"
#include "cp1252/conversao.h"
#include "importacao/execucao.h"
#include "importacao/layouts.h"
#include "leitura/carregamento.h"
#include "processo.h"

namespace {

using namespace quizarno;

// The processor time this process has used, in milliseconds: on a machine shared with other work it
// varies far less than the clock on the wall.
double Cpu() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The best of `vezes` runs of each of two tasks, taken in turns so both see the same machine.
template <typename A, typename B>
std::pair<double, double> Melhores(int vezes, A&& a, B&& b) {
    double ma = 1e300, mb = 1e300;
    for (int i = 0; i < vezes; ++i) {
        double t0 = Cpu();
        a();
        ma = std::min(ma, Cpu() - t0);
        t0 = Cpu();
        b();
        mb = std::min(mb, Cpu() - t0);
    }
    return {ma, mb};
}

}  // namespace

int main(int argc, char** argv) {
    if (auto r = bench::LancarSePedido(argc, argv))
        return *r;
    const int questoes = argc > 1 ? std::atoi(argv[1]) : 2000;
    const bench::BancoDocx b = bench::GerarBancoDocx(questoes);
    const auto pasta = std::filesystem::temp_directory_path();
    const std::string txt = (pasta / ("quizarno_bench_" + std::to_string(questoes) + ".txt")).string();
    const std::string docx = (pasta / ("quizarno_bench_" + std::to_string(questoes) + ".docx")).string();
    std::ofstream(txt, std::ios::binary) << b.texto;
    std::ofstream(docx, std::ios::binary) << b.docx;

    // Both files must be the same bank, or the comparison means nothing.
    const leitura::ArquivoCarregado lidoTxt = leitura::CarregarArquivo(txt, true);
    const leitura::ArquivoCarregado lidoDocx = leitura::CarregarArquivo(docx);
    if (!lidoTxt.texto || !lidoDocx.texto || *lidoTxt.texto != *lidoDocx.texto) {
        std::fprintf(stderr, "the .docx does not give the text bank's lines (%s, %s)\n", txt.c_str(),
                     docx.c_str());
        return 1;
    }
    auto importar = [](const std::string& arquivo, bool cp1252) {
        importacao::PedidoImportacao pedido;
        pedido.banco = importacao::Banco::DoArquivo(arquivo);
        pedido.ajustes.disciplina = std::make_shared<importacao::DisciplinaAtual>("Direito Administrativo");
        pedido.ajustes.entradaCp1252 = cp1252;
        return importacao::Importar(pedido).Questoes();
    };
    if (importar(txt, true) != static_cast<std::size_t>(questoes) ||
        importar(docx, false) != static_cast<std::size_t>(questoes)) {
        std::fprintf(stderr, "an import lost questions\n");
        return 1;
    }

    constexpr int kVezes = 15;
    const auto [lerTxt, lerDocx] = Melhores(
        kVezes, [&] { leitura::CarregarArquivo(txt, true); }, [&] { leitura::CarregarArquivo(docx); });
    const auto [impTxt, impDocx] = Melhores(
        kVezes, [&] { importar(txt, true); }, [&] { importar(docx, false); });
    std::printf(
        "%d questões: texto %.1f MB; .docx %.2f MB, document.xml %.1f MB. Tempo de processador, o melhor "
        "de %d:\n",
        questoes, static_cast<double>(b.texto.size()) / 1e6, static_cast<double>(b.docx.size()) / 1e6,
        static_cast<double>(b.documento) / 1e6, kVezes);
    std::printf("%-9s %10s %10s %8s\n", "", "texto ms", ".docx ms", "razão");
    std::printf("%-9s %10.1f %10.1f %7.2fx\n", "ler", lerTxt, lerDocx, lerDocx / lerTxt);
    std::printf("%-9s %10.1f %10.1f %7.2fx\n", "importar", impTxt, impDocx, impDocx / impTxt);

    const std::string quiz = (pasta / ("quizarno_bench_" + std::to_string(questoes) + ".xml")).string();
    auto comando = [&](const std::string& banco) {
        return bench::Comando{{QUIZARNO_CLI, "importar", "--tipo", "padrao", "-o", quiz, banco}};
    };
    constexpr int kProcessos = 9;
    const bench::Par p = bench::EmTurnos(comando(docx), comando(txt), kProcessos);
    std::printf(
        "%-9s %10.1f %10.1f %7.2fx   (quizarno-cli, processos inteiros em turnos, medianas de %d; "
        "meta: até 3x)\n",
        "processo", 1e3 * p.CpuB(), 1e3 * p.CpuA(), p.Razao(&bench::Medida::cpu), kProcessos);
    if (std::getenv("QUIZARNO_BENCH_MANTER") == nullptr)
        for (const std::string& arquivo : {txt, docx, quiz})
            std::filesystem::remove(arquivo);
    if (!p.ok) {
        std::fprintf(stderr, "quizarno-cli failed on a bank\n");
        return 1;
    }
    return p.Razao(&bench::Medida::cpu) <= 3 ? 0 : 2;
}
