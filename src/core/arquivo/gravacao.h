#pragma once
// Writing a file so that a failure never leaves a half-written file nor destroys the one already there.
//
// A regular file — new, existing, or the one a symbolic link leads to (the link stays a link) — is
// written into a temporary file in the same folder, created with the mode the file will have (a new
// file: 0666 less the umask; an existing one keeps its own mode, owner and group), flushed to disk and
// renamed over the file when the writing is concluded; abandoned, or the program interrupted
// (arquivo/interrupcao.h), the temporary file goes and the file stays as it was. An existing file is
// treated as the shell's ">" treats it: one the user may not write is refused; one with other hard
// links, or whose owner or group the replacement could not keep, is written in place (the same file,
// links and owner kept) once the new content is complete in the temporary file.
// Anything else — standard output ("-"), a character or block device, a FIFO — is written directly:
// there is nothing there to replace, and renaming over it would turn it into a plain file.
//
// Every failure is a value: a Portuguese message (UTF-8) that names the file and the cause.
#include <optional>
#include <string>
#include <string_view>

namespace quizarno::arquivo {

using Falha = std::optional<std::string>;  // empty on success

class Gravacao {
  public:
    Gravacao() = default;
    Gravacao(const Gravacao&) = delete;
    Gravacao& operator=(const Gravacao&) = delete;
    ~Gravacao();  // abandons a writing that was opened and not concluded

    // Starts writing `caminho` ("-" is standard output). Nothing of the target changes yet.
    Falha Abrir(const std::string& caminho);
    // Appends bytes (all of them, or a failure).
    Falha Escrever(std::string_view bytes);
    // Flushes the temporary file to disk and closes it, leaving the target untouched: after this only
    // the rename of Concluir is left, so several files can be made complete before any is renamed.
    Falha Preparar();
    // Ends the writing: the temporary file is flushed (if Preparar did not) and renamed over the
    // target. A failure here leaves the target as it was.
    Falha Concluir();
    // Ends the writing without touching the target (bytes written directly stay written).
    void Abandonar();

    // True when the bytes go straight into the target (standard output, a device, a FIFO).
    bool Direta() const { return aberta_ && temporario_.empty(); }

  private:
    Falha Erro(int erro) const;
    Falha CopiarNoLugar();
    void SoltarTemporario();  // removes the temporary file and forgets it

    std::string caminho_;     // as given, for the messages
    std::string alvo_;        // the file that is replaced: the end of a chain of symbolic links
    std::string temporario_;  // empty when writing directly
    int vaga_ = -1;           // the temporary file's registration for an interruption
    bool noLugar_ = false;    // concluded by copying into the target, not by renaming over it
    int fd_ = -1;
    bool aberta_ = false;
    bool preparada_ = false;
};

// Whether the two paths name one file (the same device and inode, links followed); false when either
// cannot be looked at.
bool MesmoArquivo(const std::string& a, const std::string& b);

// Whether writing `a` and writing `b` would end in the same file: MesmoArquivo, or, for a file not there
// yet, the same place once symbolic links, "." and ".." are followed ("x.xml", "./x.xml", a link to it).
bool MesmoDestino(const std::string& a, const std::string& b);

// Opens, writes and concludes in one call.
Falha GravarAtomicamente(const std::string& caminho, std::string_view bytes);

}  // namespace quizarno::arquivo
