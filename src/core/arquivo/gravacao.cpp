#include "arquivo/gravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "arquivo/erros.h"

namespace quizarno::arquivo {
namespace {

std::string Falha(const std::string& caminho, int erro) {
    return "não foi possível gravar \"" + caminho + "\": " + DescreverErro(erro);
}

}  // namespace

std::optional<std::string> GravarAtomicamente(const std::string& caminho, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path destino(caminho);
    std::error_code ec;
    if (fs::is_directory(destino, ec))
        return "não foi possível gravar \"" + caminho + "\": é uma pasta";
    const fs::path pasta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    std::string modelo = (pasta / ("." + destino.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(modelo.data());
    if (fd < 0)
        return Falha(caminho, errno);

    auto desiste = [&](int erro) {
        ::close(fd);
        ::unlink(modelo.c_str());
        return Falha(caminho, erro);
    };
    std::size_t escrito = 0;
    while (escrito < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + escrito, bytes.size() - escrito);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return desiste(errno);
        }
        escrito += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        return desiste(errno);
    // mkstemp creates the file readable by its owner only; a saved quiz gets the usual rights.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    ::fchmod(fd, 0666 & ~mascara);
    if (::close(fd) != 0) {
        const int erro = errno;
        ::unlink(modelo.c_str());
        return Falha(caminho, erro);
    }
    if (::rename(modelo.c_str(), caminho.c_str()) != 0) {
        const int erro = errno;
        ::unlink(modelo.c_str());
        return Falha(caminho, erro);
    }
    return std::nullopt;
}

}  // namespace quizarno::arquivo
