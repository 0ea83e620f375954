#pragma once
// A program run as the user runs it, as a whole process: its processor and wall time and its peak
// resident memory, the best of a few runs. A benchmark's main starts with Lancamento, since each run is
// started from a small process image of the benchmark itself (exec'ed anew), so that the peak the kernel
// reports is the program's and not the generator's.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace quizarno::bench {

struct Medida {
    double segundos = 0;  // processor: user + system
    double relogio = 0;   // wall clock
    double picoMb = 0;
    bool ok = false;  // ended with exit status 0
};

// Runs `comando` (stdout to `saida`, stderr thrown away), waits for it and measures it.
inline Medida Rodar(const std::vector<std::string>& comando, const std::string& saida) {
    int canal[2];
    if (pipe(canal) != 0)
        return {};
    const pid_t lancador = fork();
    if (lancador == 0) {
        close(canal[0]);
        std::vector<const char*> argv = {"bench", "--lancar", nullptr, saida.c_str()};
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
    m.segundos = segundos(uso.ru_utime) + segundos(uso.ru_stime);
    m.picoMb = static_cast<double>(uso.ru_maxrss) / 1024.0;
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return write(fd, &m, sizeof m) == sizeof m ? 0 : 1;
}

// When this process is the small image Rodar starts, does its work and gives its exit status; else -1.
inline int Lancamento(int argc, char** argv) {
    if (argc >= 5 && std::string_view(argv[1]) == "--lancar")
        return Lancar(std::atoi(argv[2]), argv[3], argv + 4);
    return -1;
}

// The best of a few runs: the machine is shared, and the least disturbed run is the fairest figure.
inline Medida Melhor(const std::vector<std::string>& comando, const std::string& saida, int vezes = 3) {
    Medida melhor;
    for (int i = 0; i < vezes; ++i) {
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

}  // namespace quizarno::bench
