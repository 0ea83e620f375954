#pragma once
// Whole processes timed as the system accounts for them, two commands in turn: one warm-up run of each,
// then A B A B …, each run's processor seconds (user + system), wall seconds and peak resident memory
// read from the finished process (wait4). A ratio is taken pair by pair, so that it holds when the
// machine's speed drifts, and the median of the pairs is the figure to quote.
//
// Each command is started from a small process image of the benchmark itself (exec'ed anew with
// --lancar), so that the peak the kernel reports is the command's and not the generator's: a benchmark
// that uses this begins its main with `if (auto r = bench::LancarSePedido(argc, argv)) return *r;`.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quizarno::bench {

struct Medida {
    double cpu = 0;      // processor seconds: user + system
    double relogio = 0;  // wall seconds
    double picoMb = 0;   // peak resident memory, MiB
    bool ok = false;     // started, and ended with status 0
};

struct Comando {
    std::vector<std::string> argv;
    std::string saida = "/dev/null";  // where its standard output goes
};

namespace processo {

// In the small process image: starts the command, waits for it, writes its Medida to `fd`.
inline int Lancar(int fd, const char* saida, char** comando) {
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
    m.cpu = segundos(uso.ru_utime) + segundos(uso.ru_stime);
    m.picoMb = static_cast<double>(uso.ru_maxrss) / 1024.0;
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return write(fd, &m, sizeof m) == sizeof m ? 0 : 1;
}

}  // namespace processo

inline std::optional<int> LancarSePedido(int argc, char** argv) {
    if (argc >= 5 && std::string_view(argv[1]) == "--lancar")
        return processo::Lancar(std::atoi(argv[2]), argv[3], argv + 4);
    return std::nullopt;
}

// One run of `c`.
inline Medida Rodar(const Comando& c) {
    int canal[2];
    if (pipe(canal) != 0)
        return {};
    const pid_t lancador = fork();
    if (lancador == 0) {
        close(canal[0]);
        const std::string fd = std::to_string(canal[1]);
        std::vector<const char*> argv = {"bench", "--lancar", fd.c_str(), c.saida.c_str()};
        for (const std::string& a : c.argv)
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

inline double Mediana(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// A against B, in turn.
struct Par {
    std::vector<Medida> a, b;
    bool ok = false;  // every run of both ended well

    double CpuA() const { return Mediana(Coluna(a, &Medida::cpu)); }
    double CpuB() const { return Mediana(Coluna(b, &Medida::cpu)); }
    double PicoA() const { return Maior(a, &Medida::picoMb); }
    double PicoB() const { return Maior(b, &Medida::picoMb); }
    // Median over the pairs of A's figure over B's.
    double Razao(double Medida::*campo) const {
        std::vector<double> r;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            r.push_back(a[i].*campo / b[i].*campo);
        return Mediana(r);
    }

  private:
    static std::vector<double> Coluna(const std::vector<Medida>& v, double Medida::*campo) {
        std::vector<double> r;
        for (const Medida& m : v)
            r.push_back(m.*campo);
        return r;
    }
    static double Maior(const std::vector<Medida>& v, double Medida::*campo) {
        double r = 0;
        for (const Medida& m : v)
            r = std::max(r, m.*campo);
        return r;
    }
};

// One warm-up run of each (the files in the page cache), then `vezes` runs of each in turn.
inline Par EmTurnos(const Comando& a, const Comando& b, int vezes) {
    Par p;
    p.ok = Rodar(a).ok && Rodar(b).ok;
    for (int i = 0; i < vezes && p.ok; ++i) {
        p.a.push_back(Rodar(a));
        p.b.push_back(Rodar(b));
        p.ok = p.a.back().ok && p.b.back().ok;
    }
    return p;
}

}  // namespace quizarno::bench
