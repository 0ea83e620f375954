#include "arquivo/gravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "arquivo/erros.h"

namespace quizarno::arquivo {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLigacoes = 40;
constexpr int kTentativasTemporario = 100;

struct Alvo {
    std::string caminho;
    bool existe = false;
    struct stat st {};
};

// Follows `caminho` through its symbolic links to the file they lead to, which need not exist yet.
int ResolverLigacoes(const std::string& caminho, Alvo& alvo) {
    alvo.caminho = caminho;
    for (int i = 0; i < kMaxLigacoes; ++i) {
        if (::lstat(alvo.caminho.c_str(), &alvo.st) != 0) {
            alvo.existe = false;
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(alvo.st.st_mode)) {
            alvo.existe = true;
            return 0;
        }
        std::error_code ec;
        const fs::path destino = fs::read_symlink(alvo.caminho, ec);
        if (ec)
            return ec.value();
        alvo.caminho = destino.is_absolute() ? destino.string()
                                             : (fs::path(alvo.caminho).parent_path() / destino).string();
    }
    return ELOOP;
}

// A name beside `alvo` that is not taken, created with `modo` (less the umask), opened for writing.
int CriarTemporario(const std::string& alvo, mode_t modo, std::string& nome) {
    static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device semente;
    std::mt19937 g(semente());
    std::uniform_int_distribution<std::size_t> letra(0, sizeof kLetras - 2);
    const fs::path destino(alvo);
    const fs::path pasta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    for (int tentativa = 0; tentativa < kTentativasTemporario; ++tentativa) {
        std::string sufixo(6, ' ');
        for (char& c : sufixo)
            c = kLetras[letra(g)];
        nome = (pasta / ("." + destino.filename().string() + "." + sufixo)).string();
        const int fd = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

Gravacao::~Gravacao() {
    Abandonar();
}

Falha Gravacao::Erro(int erro) const {
    return "não foi possível gravar \"" + caminho_ + "\": " + DescreverErro(erro);
}

Falha Gravacao::Abrir(const std::string& caminho) {
    Abandonar();
    caminho_ = caminho;
    if (caminho == "-") {
        fd_ = STDOUT_FILENO;
        aberta_ = true;
        return std::nullopt;
    }
    Alvo alvo;
    if (const int erro = ResolverLigacoes(caminho, alvo))
        return Erro(erro);
    alvo_ = alvo.caminho;
    if (alvo.existe && S_ISDIR(alvo.st.st_mode))
        return "não foi possível gravar \"" + caminho + "\": é uma pasta";
    if (alvo.existe && !S_ISREG(alvo.st.st_mode)) {
        fd_ = ::open(alvo_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0)
            return Erro(errno);
        aberta_ = true;
        return std::nullopt;
    }
    const mode_t modo = alvo.existe ? (alvo.st.st_mode & 07777) : 0666;
    fd_ = CriarTemporario(alvo_, modo, temporario_);
    if (fd_ < 0) {
        const int erro = errno;
        temporario_.clear();
        return "não foi possível gravar \"" + caminho_ + "\": " + DescreverErroAoCriar(erro, alvo_);
    }
    aberta_ = true;
    // The umask narrowed the mode of the file it created; a file replaced keeps its own.
    if (alvo.existe && ::fchmod(fd_, modo) != 0) {
        const int erro = errno;
        Abandonar();
        return Erro(erro);
    }
    return std::nullopt;
}

Falha Gravacao::Escrever(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Erro(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

Falha Gravacao::Preparar() {
    if (!aberta_)
        return Erro(EBADF);
    if (temporario_.empty() || preparada_)
        return std::nullopt;
    int erro = 0;
    if (::fsync(fd_) != 0)
        erro = errno;
    if (::close(fd_) != 0 && erro == 0)
        erro = errno;
    fd_ = -1;
    if (erro != 0) {
        Abandonar();
        return Erro(erro);
    }
    preparada_ = true;
    return std::nullopt;
}

Falha Gravacao::Concluir() {
    if (!aberta_)
        return Erro(EBADF);
    if (temporario_.empty()) {
        const bool fechar = fd_ != STDOUT_FILENO;
        const int r = fechar ? ::close(fd_) : 0;
        const int erro = errno;
        fd_ = -1;
        aberta_ = false;
        return r == 0 ? std::nullopt : Erro(erro);
    }
    if (auto falha = Preparar())
        return falha;
    int erro = 0;
    if (::rename(temporario_.c_str(), alvo_.c_str()) != 0) {
        erro = errno;
        ::unlink(temporario_.c_str());
    }
    temporario_.clear();
    aberta_ = false;
    preparada_ = false;
    return erro == 0 ? std::nullopt : Erro(erro);
}

void Gravacao::Abandonar() {
    if (!aberta_)
        return;
    if (fd_ >= 0 && fd_ != STDOUT_FILENO)
        ::close(fd_);
    if (!temporario_.empty())
        ::unlink(temporario_.c_str());
    fd_ = -1;
    temporario_.clear();
    aberta_ = false;
    preparada_ = false;
}

bool MesmoArquivo(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

Falha GravarAtomicamente(const std::string& caminho, std::string_view bytes) {
    Gravacao g;
    if (auto falha = g.Abrir(caminho))
        return falha;
    if (auto falha = g.Escrever(bytes))
        return falha;
    return g.Concluir();
}

}  // namespace quizarno::arquivo
