/*
 * Writes a file so that the target keeps its old content until the new one is complete. Abrir
 * creates a temporary file beside the target, Escrever fills it, and Concluir syncs and closes it
 * through Preparar, then renames it over the target or, when noLugar_ is set, copies it into the
 * target. Stdout, devices and pipes are written directly, which an empty temporario_ marks.
 * Abandonar, also run by the destructor, drops an unfinished save, and vaga_ holds the temporary
 * name's place in the interruption registry.
 */
#include "arquivo/gravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <random>

#include "arquivo/erros.h"
#include "arquivo/interrupcao.h"

namespace quizarno::arquivo {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLigacoes = 40;
// Tries at a free temporary name before giving up with EEXIST.
constexpr int kTentativasTemporario = 100;

// Where a path leads once its links are followed. st describes the file only when existe is true.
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
            // A missing file is no failure, since the save will create it. For a link to nothing,
            // caminho already holds the name it points to, so the file is created there and the
            // link stays.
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
        // A relative link counts from the folder that holds it: "/a/b/atual" pointing to
        // "../c.html" becomes "/a/b/../c.html".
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
    // sizeof counts the closing null as well: 62 characters make 63, so the last valid index is
    // 61.
    std::uniform_int_distribution<std::size_t> letra(0, sizeof kLetras - 2);
    const fs::path destino(alvo);
    // The temporary file must be in the target's own folder, because rename cannot move a file
    // across file systems.
    const fs::path pasta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    for (int tentativa = 0; tentativa < kTentativasTemporario; ++tentativa) {
        std::string sufixo(6, ' ');
        for (char& c : sufixo)
            c = kLetras[letra(g)];
        // For "previa.html" this gives a hidden name such as ".previa.html.aB3xYz".
        nome = (pasta / ("." + destino.filename().string() + "." + sufixo)).string();
        // O_EXCL makes the open fail when the name exists, so another file is never opened or
        // overwritten by chance. Only that failure is worth a new name; any other goes back to the
        // caller through errno.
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

// Drops a save still open, then picks one of three ways: stdout for "-", a direct open for an
// existing target that is not a regular file, or a temporary file. aberta_ becomes true only once
// there is a descriptor to write to.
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
        // A device or pipe has to be opened itself: a rename would put a regular file in its
        // place.
        fd_ = ::open(alvo_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0)
            return Erro(errno);
        aberta_ = true;
        return std::nullopt;
    }
    // As ">" does: a file the user may not write is not replaced, whatever the folder allows.
    if (alvo.existe && ::faccessat(AT_FDCWD, alvo_.c_str(), W_OK, AT_EACCESS) != 0)
        return Erro(errno);
    // An existing file passes on its permission bits, including setuid, setgid and sticky; a new
    // one starts from 0666 less the umask.
    const mode_t modo = alvo.existe ? (alvo.st.st_mode & 07777) : 0666;
    fd_ = CriarTemporario(alvo_, modo, temporario_);
    if (fd_ < 0) {
        const int erro = errno;
        // The name was never created. Left in place, it would make a later save to stdout look
        // like one with a temporary file.
        temporario_.clear();
        return "não foi possível gravar \"" + caminho_ + "\": " + DescreverErroAoCriar(erro, alvo_);
    }
    aberta_ = true;
    vaga_ = RegistrarTemporario(temporario_.c_str());
    if (!alvo.existe)
        return std::nullopt;
    // The umask narrowed the mode of the file it created; a file replaced keeps its own, and its owner
    // and group. Where those cannot be kept, or other names lead to the same file, the file itself is
    // written once the content is complete.
    noLugar_ = alvo.st.st_nlink > 1;
    // Ownership is changed only where it differs from what this process gives. A refusal is not an
    // error: it switches to copying into the existing file, which keeps its owner.
    if (!noLugar_ && (alvo.st.st_uid != ::geteuid() || alvo.st.st_gid != ::getegid()) &&
        ::fchown(fd_, alvo.st.st_uid, alvo.st.st_gid) != 0)
        noLugar_ = true;
    // Comes after fchown, which can clear the setuid and setgid bits.
    if (!noLugar_ && ::fchmod(fd_, modo) != 0) {
        const int erro = errno;
        Abandonar();
        return Erro(erro);
    }
    return std::nullopt;
}

// The complete temporary file copied over the target's own bytes, so that the target stays the same
// file (its links, owner, group and mode); the temporary file goes.
Falha Gravacao::CopiarNoLugar() {
    // Preparar has closed the temporary file, so it is opened again here for reading.
    const int origem = ::open(temporario_.c_str(), O_RDONLY | O_CLOEXEC);
    if (origem < 0)
        return Erro(errno);
    // O_TRUNC empties the target at once, so this comes only after the temporary file is synced
    // and has been opened for reading.
    const int destino = ::open(alvo_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    int erro = destino < 0 ? errno : 0;
    static constexpr std::size_t kBloco = 1 << 20;
    const std::unique_ptr<char[]> bloco(erro == 0 ? new char[kBloco] : nullptr);
    while (erro == 0) {
        const ssize_t lidos = ::read(origem, bloco.get(), kBloco);
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos <= 0) {
            erro = lidos < 0 ? errno : 0;
            break;
        }
        // write may take only part of the block, so feitos marks where to go on. After EINTR the
        // same part is tried again.
        for (ssize_t feitos = 0; feitos < lidos && erro == 0;) {
            const ssize_t n =
                ::write(destino, bloco.get() + feitos, static_cast<std::size_t>(lidos - feitos));
            if (n < 0 && errno != EINTR)
                erro = errno;
            else if (n > 0)
                feitos += n;
        }
    }
    if (erro == 0 && ::fsync(destino) != 0)
        erro = errno;
    // Some file systems report a failed write only at close, so its result counts too, but it does
    // not replace an earlier error.
    if (destino >= 0 && ::close(destino) != 0 && erro == 0)
        erro = errno;
    ::close(origem);
    return erro == 0 ? std::nullopt : Erro(erro);
}

// Does nothing without a temporary file, so it may be called twice. The file is removed before its
// name is forgotten, so an interruption in between still finds the name registered.
void Gravacao::SoltarTemporario() {
    if (temporario_.empty())
        return;
    ::unlink(temporario_.c_str());
    EsquecerTemporario(vaga_);
    vaga_ = -1;
    temporario_.clear();
}

// Repeats until everything is written: if write takes 4 of 10 bytes, the remaining 6 go in the
// next round. After Preparar the descriptor is -1, so a further call fails with EBADF.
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

// Brings out disk errors while the target is still untouched. Repeating it does nothing, nor does
// it act on direct writes.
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
    // Cleared before Abandonar can run, which would otherwise close a number that may already
    // belong to another open file.
    fd_ = -1;
    if (erro != 0) {
        Abandonar();
        return Erro(erro);
    }
    preparada_ = true;
    return std::nullopt;
}

// Ends the save. Whatever the result, the object is then closed and Abrir can start another.
Falha Gravacao::Concluir() {
    if (!aberta_)
        return Erro(EBADF);
    if (temporario_.empty()) {
        // Stdout belongs to the whole program, so it is left open.
        const bool fechar = fd_ != STDOUT_FILENO;
        const int r = fechar ? ::close(fd_) : 0;
        const int erro = errno;
        fd_ = -1;
        aberta_ = false;
        return r == 0 ? std::nullopt : Erro(erro);
    }
    if (auto falha = Preparar())
        return falha;
    Falha falha;
    if (noLugar_)
        falha = CopiarNoLugar();
    else if (::rename(temporario_.c_str(), alvo_.c_str()) != 0)
        falha = Erro(errno);
    // After the rename the temporary name no longer exists. Emptying it makes the SoltarTemporario
    // below do nothing; after a copy or a failure that call removes the file.
    if (!falha && !noLugar_) {
        EsquecerTemporario(vaga_);  // renamed: the name is the target's now
        vaga_ = -1;
        temporario_.clear();
    }
    SoltarTemporario();
    aberta_ = false;
    preparada_ = false;
    noLugar_ = false;
    return falha;
}

// Also valid after Preparar, when fd_ is -1 and only the temporary file is left to remove.
void Gravacao::Abandonar() {
    if (!aberta_)
        return;
    if (fd_ >= 0 && fd_ != STDOUT_FILENO)
        ::close(fd_);
    SoltarTemporario();
    fd_ = -1;
    aberta_ = false;
    preparada_ = false;
    noLugar_ = false;
}

// Device and inode together identify a file, so hard links and symbolic links to it count as the
// same. If either path does not exist the answer is false.
bool MesmoArquivo(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Also compares targets not yet created, by the path each leads to: "novo.html" and "./novo.html"
// come out equal.
bool MesmoDestino(const std::string& a, const std::string& b) {
    if (MesmoArquivo(a, b))
        return true;
    const auto lugar = [](const std::string& caminho) {
        Alvo alvo;
        if (ResolverLigacoes(caminho, alvo) != 0)
            alvo.caminho = caminho;
        std::error_code ec;
        const fs::path p = fs::weakly_canonical(fs::absolute(alvo.caminho, ec), ec);
        // If the path cannot be made canonical, it is compared by its text, with "." and ".."
        // folded.
        return ec ? fs::path(alvo.caminho).lexically_normal() : p;
    };
    return lugar(a) == lugar(b);
}

// On an early return the destructor of g removes the temporary file, so a failed write leaves the
// target as it was.
Falha GravarAtomicamente(const std::string& caminho, std::string_view bytes) {
    Gravacao g;
    if (auto falha = g.Abrir(caminho))
        return falha;
    if (auto falha = g.Escrever(bytes))
        return falha;
    return g.Concluir();
}

}  // namespace quizarno::arquivo
