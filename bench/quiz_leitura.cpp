// Reading a quiz file, as `quizarno-cli verificar` and `visualizar` do, against `xmllint --stream --noout`
// on the same file in the same run: quizzes of 10,000 and 100,000 realistic questions (the program's own
// question template filled with the import benchmark's texts, about 2 KB each) are written to files,
// and the table shows the processor seconds (user + system) of each command, the best of three runs, its
// ratio to xmllint, the wall clock, and the peak resident memory against the quiz's size and its largest
// question. Targets: verificar ≤ 2× xmllint's time; verificar and visualizar ≤ 64 MB + the largest
// question of memory, whatever the quiz's size.
//
// Usage: quiz_leitura [--cli PROGRAMA] [--pasta PASTA] [--questoes N,N…]
// Or: quiz_leitura --gerar N ARQUIVO, to write one quiz (for profiling).
#include <fcntl.h>
#include <spawn.h>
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
#include "cp1252/saida.h"
#include "format/preenchimento.h"
#include "quiz_grande.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace quizarno;

constexpr int kRepeticoes = 3;

struct Medida {
    double segundos = 0;  // processor: user + system
    double relogio = 0;
    double picoMb = 0;
    bool ok = false;
};

// Runs the command with its output to `saida` and gives its own processor time and peak memory (the
// kernel's accounting of that child alone: spawned, it never shares this process's pages).
Medida Rodar(const std::vector<std::string>& comando, const std::string& saida) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : comando)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto inicio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Medida m;
    if (posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&acoes);
        return m;
    }
    posix_spawn_file_actions_destroy(&acoes);
    int status = 0;
    rusage uso{};
    wait4(pid, &status, 0, &uso);
    m.relogio = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    m.segundos = static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
                 static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
    m.picoMb = static_cast<double>(uso.ru_maxrss) / 1024.0;
    // verificar says 1 for a quiz Moodle refuses; only a crash or a usage error counts as a failure.
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
    return m;
}

Medida Melhor(const std::vector<std::string>& comando, const std::string& saida) {
    Medida melhor;
    for (int i = 0; i < kRepeticoes; ++i) {
        const Medida m = Rodar(comando, saida);
        if (!m.ok)
            return m;
        if (!melhor.ok || m.segundos < melhor.segundos)
            melhor = m;
    }
    return melhor;
}

// A quiz of `n` questions, written block by block; gives the size of its largest question in bytes.
std::size_t EscreverQuiz(const std::string& caminho, int n) {
    std::ofstream f(caminho, std::ios::binary);
    std::size_t maior = 0;
    bench::GerarQuiz(n, [&](const cp1252::Texto& bloco, bool questao) {
        const std::string utf8 = cp1252::QuizParaSaida(bloco);
        if (questao)
            maior = std::max(maior, utf8.size());
        f << utf8;
    });
    return maior;
}

void Linha(const char* nome, const Medida& m, const Medida& ref, double mbQuiz, double mbQuestao) {
    std::printf(
        "  %-26s %8.3f s %6.2f×  %8.3f s  %8.1f MB  (quiz %.1f MB; 64 MB + maior questão = %.1f MB)\n", nome,
        m.segundos, ref.segundos > 0 ? m.segundos / ref.segundos : 0.0, m.relogio, m.picoMb, mbQuiz,
        64 + mbQuestao);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--gerar") {
        EscreverQuiz(argv[3], std::atoi(argv[2]));
        return 0;
    }
    std::string cli = QUIZARNO_CLI;
    fs::path pasta = fs::temp_directory_path();
    std::vector<int> tamanhos = {10000, 100000};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--cli")
            cli = argv[i + 1];
        else if (a == "--pasta")
            pasta = argv[i + 1];
        else if (a == "--questoes")
            tamanhos = bench::Numeros(argv[i + 1]);
    }
    std::printf(
        "Leitura de um quiz: processador (usuário + sistema, melhor de %d), razão ao xmllint --stream, "
        "relógio, pico de memória\n",
        kRepeticoes);
    bool dentro = true;
    for (const int n : tamanhos) {
        const std::string quiz = (pasta / ("quizarno-bench-" + std::to_string(n) + ".xml")).string();
        const std::size_t maior = EscreverQuiz(quiz, n);
        const double mbQuiz = static_cast<double>(fs::file_size(quiz)) / (1024.0 * 1024.0);
        const double mbQuestao = static_cast<double>(maior) / (1024.0 * 1024.0);
        const std::string nada = "/dev/null";
        const std::string pagina = (pasta / ("quizarno-bench-" + std::to_string(n) + ".html")).string();
        const Medida xmllint = Melhor({"xmllint", "--stream", "--noout", quiz}, nada);
        const Medida verificar = Melhor({cli, "verificar", quiz}, nada);
        const Medida json = Melhor({cli, "verificar", "--json", quiz}, nada);
        const Medida visualizar = Melhor({cli, "visualizar", "-o", pagina, quiz}, nada);
        std::printf("%d questões (%.1f MB):\n", n, mbQuiz);
        Linha("xmllint --stream --noout", xmllint, xmllint, mbQuiz, mbQuestao);
        Linha("verificar", verificar, xmllint, mbQuiz, mbQuestao);
        Linha("verificar --json", json, xmllint, mbQuiz, mbQuestao);
        Linha("visualizar -o", visualizar, xmllint, mbQuiz, mbQuestao);
        const bool ok = xmllint.ok && verificar.ok && visualizar.ok &&
                        verificar.segundos <= 2 * xmllint.segundos && verificar.picoMb <= 64 + mbQuestao &&
                        visualizar.picoMb <= 64 + mbQuestao;
        std::printf("  %s\n", ok ? "dentro das metas" : "FORA das metas");
        dentro = dentro && ok;
        fs::remove(quiz);
        fs::remove(pagina);
    }
    return dentro ? 0 : 1;
}
