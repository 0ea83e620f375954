/*
 * Reads a regular file in pieces by offset, through one descriptor and one reused buffer. Abrir
 * fixes the size at opening and Ler keeps within it, so bytes appended later are not seen. The
 * first read error is kept, and every later Ler then returns nothing, so callers check Erro()
 * after a short read.
 */
#include "arquivo/fonte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "arquivo/erros.h"

namespace quizarno::arquivo {

FonteDeArquivo::~FonteDeArquivo() {
    ::close(descritor_);
}

// The constructor is private, so an object exists only once the file is open and known to be
// regular, and its destructor closes the descriptor. On failure the descriptor is closed here.
std::unique_ptr<FonteDeArquivo> FonteDeArquivo::Abrir(const std::string& caminho, std::string& erro) {
    std::string origem = "o arquivo \"" + caminho + "\"";
    const int descritor = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (descritor < 0) {
        erro = "não foi possível ler " + origem + ": " + DescreverErro(errno);
        return nullptr;
    }
    struct stat st {};
    // Folders can be opened for reading, so the type is checked here. If fstat fails, st is still
    // zeroed and the message is the one for a file that is not regular.
    if (::fstat(descritor, &st) != 0 || !S_ISREG(st.st_mode)) {
        erro = "não foi possível ler " + origem + ": " +
               (S_ISDIR(st.st_mode) ? std::string("é uma pasta") : std::string("não é um arquivo comum"));
        ::close(descritor);
        return nullptr;
    }
    return std::unique_ptr<FonteDeArquivo>(
        new FonteDeArquivo(descritor, static_cast<std::size_t>(st.st_size), std::move(origem)));
}

std::string_view FonteDeArquivo::Ler(std::size_t offset, std::size_t n) {
    if (offset >= tamanho_ || !erro_.empty())
        return {};
    // With a size of 1000, an offset of 900 and n of 256, this asks for 100 bytes. The test above
    // keeps the subtraction from wrapping.
    n = std::min(n, tamanho_ - offset);
    buffer_.resize(n);
    std::size_t lidos = 0;
    // pread may return fewer bytes than asked, so it repeats from where it stopped. It takes its
    // own offset, so no file position is shared between calls.
    while (lidos < n) {
        const ssize_t r =
            ::pread(descritor_, buffer_.data() + lidos, n - lidos, static_cast<off_t>(offset + lidos));
        if (r < 0 && errno == EINTR)
            continue;
        // Zero before n bytes means the file is now shorter than at opening, which is an error and
        // not a normal end. The bytes already read are still returned.
        if (r <= 0) {
            erro_ = "não foi possível ler " + origem_ + ": " +
                    (r < 0 ? DescreverErro(errno) : std::string("o arquivo encolheu durante a leitura"));
            break;
        }
        lidos += static_cast<std::size_t>(r);
    }
    return std::string_view(buffer_.data(), lidos);
}

}  // namespace quizarno::arquivo
