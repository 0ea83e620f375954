#include "arquivo/interrupcao.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstddef>

namespace quizarno::arquivo {
namespace {

// A split writes all its parts before renaming any: room for that many at once.
constexpr std::size_t kVagas = 1024;
std::atomic<const char*> vagas[kVagas];

constexpr int kSinais[] = {SIGINT, SIGTERM, SIGHUP};

// Only async-signal-safe calls here: unlink, and raise once the default action is back.
extern "C" void AoInterromper(int sinal) {
    for (std::atomic<const char*>& vaga : vagas)
        if (const char* caminho = vaga.load(std::memory_order_acquire))
            ::unlink(caminho);
    struct sigaction padrao {};
    padrao.sa_handler = SIG_DFL;
    sigemptyset(&padrao.sa_mask);
    ::sigaction(sinal, &padrao, nullptr);
    std::raise(sinal);  // delivered on return, with the default action: the program ends by the signal
}

}  // namespace

void InstalarLimpezaAoInterromper() {
    for (const int sinal : kSinais) {
        struct sigaction atual {};
        if (::sigaction(sinal, nullptr, &atual) != 0 || atual.sa_handler == SIG_IGN)
            continue;
        struct sigaction nova {};
        nova.sa_handler = AoInterromper;
        sigemptyset(&nova.sa_mask);
        for (const int outro : kSinais)
            sigaddset(&nova.sa_mask, outro);  // one cleanup at a time
        ::sigaction(sinal, &nova, nullptr);
    }
}

int RegistrarTemporario(const char* caminho) {
    for (std::size_t i = 0; i < kVagas; ++i) {
        const char* livre = nullptr;
        if (vagas[i].compare_exchange_strong(livre, caminho, std::memory_order_acq_rel))
            return static_cast<int>(i);
    }
    return -1;
}

void EsquecerTemporario(int slot) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < kVagas)
        vagas[slot].store(nullptr, std::memory_order_release);
}

}  // namespace quizarno::arquivo
