#include "arquivo/leitura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "arquivo/erros.h"
#include "cp1252/reserva.h"

namespace quizarno::arquivo {
namespace {

// A stream of unknown size, or a file that outgrows the size it gave (those of /proc say 0), grows its
// buffer from here, doubling.
constexpr std::size_t kBlocoInicial = std::size_t{1} << 20;
// The most one read asks for, so that a stop request is seen while a large file comes in.
constexpr std::size_t kMaiorLeitura = std::size_t{64} << 20;

// 1073741825 as "1.073.741.825", the way a Brazilian reader groups digits.
std::string ComPontos(std::uint64_t n) {
    std::string digitos = std::to_string(n);
    for (std::size_t i = digitos.size(); i > 3; i -= 3)
        digitos.insert(i - 3, 1, '.');
    return digitos;
}

const std::string kLimite = "1 GiB";  // kTamanhoMaximo as the message says it

Lido Falha(const std::string& origem, const std::string& causa) {
    return {std::nullopt, "não foi possível ler " + origem + ": " + causa};
}

// What is left to read on `descritor` when it is a regular file; nothing for a pipe or a terminal.
std::optional<std::uint64_t> Restante(int descritor) {
    struct stat st {};
    if (::fstat(descritor, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const off_t posicao = ::lseek(descritor, 0, SEEK_CUR);
    const auto tamanho = static_cast<std::uint64_t>(st.st_size);
    const auto lido = posicao > 0 ? static_cast<std::uint64_t>(posicao) : 0;
    return tamanho > lido ? tamanho - lido : 0;
}

}  // namespace

Lido LerDescritor(int descritor, const std::string& origem, const std::atomic<bool>* parar) {
    const std::optional<std::uint64_t> restante = Restante(descritor);
    if (restante && *restante > kTamanhoMaximo)
        return Falha(origem, "tem " + ComPontos(*restante) + " bytes, mais que o limite de " + kLimite);
    // A regular file fits in one buffer (one byte more to see its end); a stream doubles it as it
    // comes, up to one byte past the limit, which is how a stream too large is seen. A quarter more
    // is reserved for the passes that lengthen the text to go on in this buffer: pages never written
    // cost no memory.
    const std::size_t tamanho = restante ? static_cast<std::size_t>(*restante) + 1 : kBlocoInicial;
    std::string bytes;
    cp1252::ReservarTexto(bytes, tamanho + tamanho / 4);
    bytes.resize(tamanho);
    std::size_t usado = 0;
    for (;;) {
        if (usado == bytes.size()) {
            if (usado > kTamanhoMaximo)
                return Falha(origem, "passa do limite de " + kLimite);
            bytes.resize(std::min<std::size_t>(std::max(2 * usado, kBlocoInicial), kTamanhoMaximo + 1));
        }
        if (parar != nullptr && parar->load(std::memory_order_relaxed))
            return {};
        const ssize_t n =
            ::read(descritor, bytes.data() + usado, std::min(bytes.size() - usado, kMaiorLeitura));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Falha(origem, DescreverErro(errno));
        }
        if (n == 0)
            break;
        usado += static_cast<std::size_t>(n);
    }
    if (usado > kTamanhoMaximo)
        return Falha(origem, "passa do limite de " + kLimite);
    bytes.resize(usado);
    return {std::move(bytes), {}};
}

Lido LerBytes(const std::string& caminho, const std::atomic<bool>* parar) {
    const std::string origem = "o arquivo \"" + caminho + "\"";
    const int descritor = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (descritor < 0)
        return Falha(origem, DescreverErro(errno));
    struct stat st {};
    Lido lido = ::fstat(descritor, &st) == 0 && S_ISDIR(st.st_mode) ? Falha(origem, "é uma pasta")
                                                                    : LerDescritor(descritor, origem, parar);
    ::close(descritor);
    return lido;
}

}  // namespace quizarno::arquivo
