// The preview window on large quizzes: for quizzes of 10,000 and 100,000 realistic questions
// (bench/quiz_grande.h, held in memory as the import window holds its result), each measured in a process
// of its own (offscreen): the seconds the window's constructor holds the interface thread, until the first
// page is in the view (first paint), until the whole file is checked, and until the last page is shown
// once asked for; and the memory the preview adds to the process and to the web engine's processes
// (their proportional shares, Pss, sampled every 20 ms), against the quiz's size + 200 MB. Beside it,
// `quizarno-cli visualizar` on the same quiz (UTF-8 file) in the same run: its seconds and the ratio of the
// first paint to them.
//
// Usage: previa [--questoes N,N…] [--pasta PASTA]
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../argumentos.h"
#include "../quiz_grande.h"
#include "cp1252/saida.h"
#include "windows/form_previa.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace quizarno;

// The memory a process holds, in MiB: its proportional share of every page it maps (Pss), so that the
// libraries the web engine's processes share are counted once among them; 0 when the process is gone.
double PssMb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string linha;
    while (std::getline(f, linha))
        if (linha.starts_with("Pss:"))
            return std::atof(linha.c_str() + 4) / 1024.0;
    return 0;
}

// Every process descended from this one (the web engine's).
std::vector<pid_t> Descendentes() {
    std::map<pid_t, pid_t> pais;
    if (DIR* d = opendir("/proc")) {
        while (dirent* e = readdir(d)) {
            const pid_t pid = std::atoi(e->d_name);
            if (pid <= 0)
                continue;
            std::ifstream f(std::string("/proc/") + e->d_name + "/stat");
            std::string stat;
            std::getline(f, stat);
            const std::size_t fecha = stat.rfind(')');
            if (fecha == std::string::npos)
                continue;
            std::istringstream resto(stat.substr(fecha + 2));
            char estado = 0;
            pid_t pai = 0;
            resto >> estado >> pai;
            pais[pid] = pai;
        }
        closedir(d);
    }
    std::vector<pid_t> r;
    for (const auto& [pid, pai] : pais) {
        for (pid_t p = pai; p > 1; p = pais.count(p) ? pais[p] : 0)
            if (p == getpid()) {
                r.push_back(pid);
                break;
            }
    }
    return r;
}

// In a process of its own: the quiz of `n` questions in memory, the window over it, the figures on
// standard output as "nome=valor" lines.
int Medir(int argc, char** argv, int n) {
    QApplication aplicacao(argc, argv);
    cp1252::Texto quiz;
    bench::GerarQuiz(n, [&](const cp1252::Texto& bloco, bool) { quiz += bloco; });
    const double base = PssMb(getpid());
    double pico = base;
    QTimer amostra;
    QObject::connect(&amostra, &QTimer::timeout, [&] {
        double total = PssMb(getpid());
        for (const pid_t p : Descendentes())
            total += PssMb(p);
        pico = std::max(pico, total);
    });
    amostra.start(20);

    QElapsedTimer relogio;
    relogio.start();
    QPointer<gui::TFormPrevia> previa = new gui::TFormPrevia({quiz}, QStringLiteral("quiz.xml"));
    const double construtor = relogio.nsecsElapsed() / 1e9;
    previa->show();
    double primeira = -1, verificado = -1, ultima = -1;
    QObject::connect(previa, &gui::TFormPrevia::EstadoMudou, [&] {
        const double agora = relogio.nsecsElapsed() / 1e9;
        if (primeira < 0 && previa->PaginaAtual() == 1)
            primeira = agora;
        if (verificado < 0 && previa->Verificada() && !previa->Ocupada()) {
            verificado = agora;
            relogio.restart();
            previa->IrParaPagina(previa->Paginas());
        } else if (verificado >= 0 && ultima < 0 && !previa->Ocupada() &&
                   previa->PaginaAtual() == previa->Paginas()) {
            ultima = agora;
            aplicacao.quit();
        }
    });
    QTimer::singleShot(600000, &aplicacao, &QApplication::quit);
    aplicacao.exec();
    std::printf("construtor=%f\nprimeira=%f\nverificado=%f\nultima=%f\nquiz=%f\npico=%f\n", construtor,
                primeira, verificado, ultima, static_cast<double>(quiz.size()) / (1024.0 * 1024.0),
                pico - base);
    std::fflush(stdout);
    delete previa.data();  // still there unless quitting closed it
    return ultima >= 0 ? 0 : 1;
}

// Runs `argv` with its standard output to `saida`; its wall seconds, -1 when it failed.
double Rodar(const std::vector<std::string>& comando, const std::string& saida) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : comando)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t filho = 0;
    int estado = -1;
    const bool iniciou = posix_spawn(&filho, argv[0], &acoes, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&acoes);
    if (!iniciou || waitpid(filho, &estado, 0) != filho)
        return -1;
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? s : -1;
}

std::map<std::string, double> Valores(const std::string& arquivo) {
    std::map<std::string, double> r;
    std::ifstream f(arquivo);
    std::string linha;
    while (std::getline(f, linha))
        if (const std::size_t igual = linha.find('='); igual != std::string::npos)
            r[linha.substr(0, igual)] = std::atof(linha.c_str() + igual + 1);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--medir")
        return Medir(argc, argv, std::atoi(argv[2]));
    std::vector<int> quantidades = {10000, 100000};
    fs::path pasta = fs::temp_directory_path();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opcao = argv[i];
        if (opcao == "--questoes")
            quantidades = bench::Numeros(argv[i + 1]);
        else if (opcao == "--pasta")
            pasta = argv[i + 1];
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (geteuid() == 0 && getenv("QTWEBENGINE_CHROMIUM_FLAGS") == nullptr)
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox", 1);  // the engine refuses root otherwise
    const std::string eu = fs::canonical("/proc/self/exe");
    std::printf(
        "Prévia de um quiz grande: segundos (relógio) e memória acrescentada, ao lado de quizarno-cli "
        "visualizar\n");
    bool metas = true;
    for (const int n : quantidades) {
        const std::string xml = (pasta / ("previa-" + std::to_string(n) + ".xml")).string();
        {
            std::ofstream f(xml, std::ios::binary);
            bench::GerarQuiz(n, [&](const cp1252::Texto& bloco, bool) { f << cp1252::QuizParaSaida(bloco); });
        }
        const std::string saida = (pasta / ("previa-" + std::to_string(n) + ".txt")).string();
        if (Rodar({eu, "--medir", std::to_string(n)}, saida) < 0) {
            std::printf("%d questões: a medida falhou\n", n);
            metas = false;
            continue;
        }
        const double cli = Rodar({QUIZARNO_CLI, "visualizar", xml, "-o", "/dev/null"}, "/dev/null");
        std::map<std::string, double> v = Valores(saida);
        // The quiz's size is its file's, as the author sees it.
        const double arquivoMb = static_cast<double>(fs::file_size(xml)) / (1024.0 * 1024.0);
        const double limite = arquivoMb + 200;
        std::printf("%d questões (arquivo de %.1f MB; %.1f MB no programa):\n", n, arquivoMb, v["quiz"]);
        std::printf("  construtor (fio da interface)  %7.3f s\n", v["construtor"]);
        std::printf("  primeira página na tela        %7.3f s   %5.2f× o visualizar inteiro (%.3f s)\n",
                    v["primeira"], cli > 0 ? v["primeira"] / cli : 0.0, cli);
        std::printf("  arquivo inteiro conferido      %7.3f s\n", v["verificado"]);
        std::printf("  última página, depois          %7.3f s\n", v["ultima"]);
        std::printf("  memória acrescentada (pico)    %7.1f MB   meta: o quiz + 200 MB = %.1f MB\n",
                    v["pico"], limite);
        const bool ok = v["primeira"] <= 1 && v["pico"] <= limite;
        std::printf("  %s\n", ok ? "dentro das metas" : "FORA DAS METAS");
        metas = metas && ok;
        fs::remove(xml);
    }
    return metas ? 0 : 1;
}
