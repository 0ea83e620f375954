#include "arquivo/gravacao.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>

#include "arquivo/interrupcao.h"

namespace quizarno::arquivo {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as stored. A file that cannot be opened reads as an empty string, so
// matching non-empty text also proves that it exists.
std::string Ler(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

mode_t Modo(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

class GravacaoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at once apart; tests within one process reuse
        // the same path, so TearDown has to empty it.
        pasta_ = fs::temp_directory_path() / ("quizarno-gravacao-" + std::to_string(::getpid()));
        fs::create_directories(pasta_);
    }
    void TearDown() override {
        // Comes before the removal because a test may have taken the owner's write permission
        // away, and without it the entries could not be deleted.
        fs::permissions(pasta_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(pasta_);
    }
    // Entries of the folder: a temporary file left behind shows here.
    long Entradas() const { return std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()); }

    fs::path pasta_;
};

TEST_F(GravacaoTest, WritesAndReplacesAnExistingFile) {
    const fs::path alvo = pasta_ / "quiz.xml";
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "antigo"));
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "<quiz>\r\n</quiz>\r\n"));
    EXPECT_EQ(Ler(alvo), "<quiz>\r\n</quiz>\r\n");
    EXPECT_EQ(Entradas(), 1);
}

TEST_F(GravacaoTest, WritingInChunksTouchesTheTargetOnlyWhenConcluded) {
    const fs::path alvo = pasta_ / "quiz.xml";
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "antigo"));
    Gravacao g;
    ASSERT_FALSE(g.Abrir(alvo.string()));
    EXPECT_FALSE(g.Direta());
    ASSERT_FALSE(g.Escrever("<quiz>\r\n"));
    ASSERT_FALSE(g.Escrever("</quiz>\r\n"));
    // Both pieces have been accepted, yet a reader of the target still sees the old text; Concluir
    // is the step that swaps it.
    EXPECT_EQ(Ler(alvo), "antigo");
    ASSERT_FALSE(g.Concluir());
    EXPECT_EQ(Ler(alvo), "<quiz>\r\n</quiz>\r\n");
    EXPECT_EQ(Entradas(), 1);
}

TEST_F(GravacaoTest, AbandonedWritingLeavesTheFileAsItWasAndNoTemporaryFile) {
    const fs::path alvo = pasta_ / "quiz.xml";
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "antigo"));
    {
        // The inner scopes end the life of each Gravacao before the checks, so its destructor has
        // run when the entries are counted.
        Gravacao g;
        ASSERT_FALSE(g.Abrir(alvo.string()));
        ASSERT_FALSE(g.Escrever("novo"));
        g.Abandonar();
    }
    {
        Gravacao g;  // dropped without a word: the same
        ASSERT_FALSE(g.Abrir((pasta_ / "novo.xml").string()));
        ASSERT_FALSE(g.Escrever("novo"));
    }
    EXPECT_EQ(Ler(alvo), "antigo");
    EXPECT_EQ(Entradas(), 1);
}

TEST_F(GravacaoTest, NewFileGetsTheModeTheUmaskLeaves) {
    for (const mode_t mascara : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        // The mask belongs to the whole process, so it is put back before any assertion can leave
        // the test.
        const mode_t antes = ::umask(mascara);
        const fs::path alvo = pasta_ / ("novo-" + std::to_string(mascara) + ".xml");
        const auto falha = GravarAtomicamente(alvo.string(), "x");
        ::umask(antes);
        ASSERT_FALSE(falha);
        // For a mask of 022 this is 0644, for 077 it is 0600 and for 002 it is 0664.
        EXPECT_EQ(Modo(alvo), 0666 & ~mascara) << mascara;
    }
}

TEST_F(GravacaoTest, ReplacedFileKeepsItsMode) {
    const fs::path alvo = pasta_ / "quiz.xml";
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "antigo"));
    // No single umask would yield these three modes on a new file, so they have to come from the
    // replaced one.
    for (const mode_t modo : {mode_t{0600}, mode_t{0644}, mode_t{0664}}) {
        ASSERT_EQ(::chmod(alvo.c_str(), modo), 0);
        ASSERT_FALSE(GravarAtomicamente(alvo.string(), "novo"));
        EXPECT_EQ(Modo(alvo), modo);
    }
}

TEST_F(GravacaoTest, SymbolicLinkStaysALinkAndItsTargetIsReplaced) {
    fs::create_directories(pasta_ / "alvos");
    const fs::path alvo = pasta_ / "alvos" / "quiz.xml";
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "antigo"));
    fs::create_symlink("alvos/quiz.xml", pasta_ / "ligacao.xml");         // relative to the link's folder
    fs::create_symlink(pasta_ / "ligacao.xml", pasta_ / "ligacao2.xml");  // a link to a link
    // Two hops: ligacao2.xml leads to ligacao.xml, which leads to alvos/quiz.xml. Renaming over
    // the given path would destroy the link instead.
    ASSERT_FALSE(GravarAtomicamente((pasta_ / "ligacao2.xml").string(), "novo"));
    EXPECT_TRUE(fs::is_symlink(pasta_ / "ligacao.xml"));
    EXPECT_TRUE(fs::is_symlink(pasta_ / "ligacao2.xml"));
    EXPECT_EQ(Ler(alvo), "novo");
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta_ / "alvos"), fs::directory_iterator()), 1);

    // A link to a file not there yet: the file is made where the link points.
    fs::create_symlink("alvos/futuro.xml", pasta_ / "pendente.xml");
    ASSERT_FALSE(GravarAtomicamente((pasta_ / "pendente.xml").string(), "futuro"));
    EXPECT_TRUE(fs::is_symlink(pasta_ / "pendente.xml"));
    EXPECT_EQ(Ler(pasta_ / "alvos" / "futuro.xml"), "futuro");

    // The two links point at each other, so following them never reaches a file; the call has to
    // end with an error.
    fs::create_symlink("laco-b", pasta_ / "laco-a");
    fs::create_symlink("laco-a", pasta_ / "laco-b");
    EXPECT_TRUE(GravarAtomicamente((pasta_ / "laco-a").string(), "x"));
}

TEST_F(GravacaoTest, CharacterDeviceIsWrittenDirectlyAndStaysADevice) {
    // /dev/null as root too: renaming a file over it would make it a plain file for the whole system.
    Gravacao g;
    ASSERT_FALSE(g.Abrir("/dev/null"));
    EXPECT_TRUE(g.Direta());
    ASSERT_FALSE(g.Escrever("<quiz>\r\n</quiz>\r\n"));
    ASSERT_FALSE(g.Concluir());
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // A device that refuses the bytes: the failure is told.
    const auto falha = GravarAtomicamente("/dev/full", "x");
    ASSERT_TRUE(falha);
    EXPECT_NE(falha->find("não há espaço no disco"), std::string::npos) << *falha;
}

TEST_F(GravacaoTest, FifoIsWrittenDirectlyToItsReader) {
    const fs::path fifo = pasta_ / "canal";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing waits until someone opens it for reading, so a reader on the same
    // thread would hang the test. Ler returns once the writer closes its end.
    auto leitor = std::async(std::launch::async, [&] { return Ler(fifo); });
    ASSERT_FALSE(GravarAtomicamente(fifo.string(), "<quiz>\r\n</quiz>\r\n"));
    EXPECT_EQ(leitor.get(), "<quiz>\r\n</quiz>\r\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Entradas(), 1);
}

TEST_F(GravacaoTest, MissingFolderIsReportedAndNothingIsWritten) {
    const fs::path falta = pasta_ / "nao-existe";
    const auto erro = GravarAtomicamente((falta / "quiz.xml").string(), "x");
    ASSERT_TRUE(erro);
    EXPECT_NE(erro->find("quiz.xml"), std::string::npos);
    EXPECT_NE(erro->find("a pasta \"" + falta.string() + "\" não existe"), std::string::npos) << *erro;
    EXPECT_FALSE(fs::exists(falta));
}

// /proc exists but takes no new file: the cause is that, not a missing file or folder.
TEST_F(GravacaoTest, FolderThatTakesNoFileIsToldAsSuch) {
    if (!fs::is_directory("/proc/self"))
        GTEST_SKIP() << "no /proc here";
    const auto erro = GravarAtomicamente("/proc/quiz.xml", "x");
    ASSERT_TRUE(erro);
    EXPECT_NE(erro->find("a pasta \"/proc\" não aceita a criação de arquivos"), std::string::npos) << *erro;
    EXPECT_EQ(erro->find("não existe"), std::string::npos) << *erro;
}

TEST_F(GravacaoTest, DirectoryAsTargetIsRefused) {
    const auto erro = GravarAtomicamente(pasta_.string(), "x");
    ASSERT_TRUE(erro);
    EXPECT_NE(erro->find("é uma pasta"), std::string::npos);
}

// A write that fails half-way (here: past a file-size limit, as a full disk would) leaves the existing
// file whole and no temporary file. Run in a child process, which alone gets the limit.
TEST_F(GravacaoTest, FailedWriteKeepsTheExistingFileIntact) {
    const fs::path alvo = pasta_ / "quiz.xml";
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "original"));
    const pid_t filho = ::fork();
    if (filho == 0) {
        // By default SIGXFSZ kills a process that writes past the limit; ignored, the write fails
        // with EFBIG and the error path runs.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        const auto falha = GravarAtomicamente(alvo.string(), std::string(100000, 'x'));
        // Leaves at once, so the child never returns into the test framework, whose TearDown would
        // delete the folder the parent still checks. Exit code 0 means the expected error came.
        _exit(falha && falha->find("excede o tamanho permitido") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(filho, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Ler(alvo), "original");
    EXPECT_EQ(Entradas(), 1);
}

// In `pasta`, the user's own folder: a file written, the folder made read-only, the file written again.
// Empty when the second write was refused and the file stayed as it was; else what went wrong.
std::string GravarEmPastaSomenteLeitura(const fs::path& pasta) {
    const fs::path alvo = pasta / "quiz.xml";
    if (const auto falha = GravarAtomicamente(alvo.string(), "original"))
        return "the first write failed: " + *falha;
    fs::permissions(pasta, fs::perms::owner_write, fs::perm_options::remove);
    const bool recusada = GravarAtomicamente(alvo.string(), "novo").has_value();
    const std::string depois = Ler(alvo);
    fs::permissions(pasta, fs::perms::owner_write, fs::perm_options::add);
    if (!recusada)
        return "the write into a read-only folder was told as done";
    if (depois != "original")
        return "the existing file became \"" + depois + "\"";
    return "";
}

// What `escrever` says (empty: all went as expected), run as an ordinary user: as root, by a child process
// that has become nobody (as `setpriv --reuid=nobody --regid=nogroup --clear-groups` makes it), with
// `pasta` given to nobody; root writes into read-only folders and over read-only files.
std::string ComoUsuarioComum(const fs::path& pasta, const std::function<std::string()>& escrever) {
    if (::geteuid() != 0)
        return escrever();
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        return "no user nobody to run the writes as";
    if (::chown(pasta.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
        return "could not give the folder to nobody";
    int canal[2];
    if (::pipe(canal) != 0)
        return "no pipe";
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        std::string resultado;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0 ||
            ::geteuid() == 0)
            resultado = std::string("could not become nobody: ") + std::strerror(errno);
        else
            resultado = escrever();
        const ssize_t escritos = ::write(canal[1], resultado.data(), resultado.size());
        _exit(escritos == static_cast<ssize_t>(resultado.size()) ? 0 : 1);
    }
    ::close(canal[1]);
    std::string resultado;
    char bloco[512];
    for (ssize_t n; (n = ::read(canal[0], bloco, sizeof bloco)) > 0;)
        resultado.append(bloco, static_cast<std::size_t>(n));
    ::close(canal[0]);
    int status = 0;
    ::waitpid(filho, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child did not end well: " + resultado;
    return resultado;
}

TEST_F(GravacaoTest, ReadOnlyFolderKeepsTheExistingFileIntact) {
    EXPECT_EQ(ComoUsuarioComum(pasta_, [&] { return GravarEmPastaSomenteLeitura(pasta_); }), "");
}

// A file the user may not write (mode 444) is refused, as the shell's ">" refuses it, though the folder
// would let a new file be renamed over it; the file stays as it was and no temporary file is left.
TEST_F(GravacaoTest, ReadOnlyFileIsRefusedAsTheShellRefusesIt) {
    EXPECT_EQ(ComoUsuarioComum(pasta_,
                               [&]() -> std::string {
                                   const fs::path alvo = pasta_ / "quiz.xml";
                                   if (GravarAtomicamente(alvo.string(), "original"))
                                       return "the first write failed";
                                   ::chmod(alvo.c_str(), 0444);
                                   const auto falha = GravarAtomicamente(alvo.string(), "novo");
                                   if (!falha)
                                       return "a read-only file was replaced";
                                   if (falha->find("\"" + alvo.string() + "\": permissão negada") ==
                                       std::string::npos)
                                       return "the refusal says: " + *falha;
                                   if (Ler(alvo) != "original" || Modo(alvo) != 0444)
                                       return "the file changed";
                                   if (Entradas() != 1)
                                       return "a temporary file was left";
                                   return "";
                               }),
              "");
}

// A file with other hard links is written in place once the new content is complete: every name still
// leads to the one file, which holds the new content.
TEST_F(GravacaoTest, HardLinkedFileIsWrittenInPlaceAndKeepsItsLinks) {
    const fs::path alvo = pasta_ / "quiz.xml";
    const fs::path outro = pasta_ / "copia.xml";
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "antigo"));
    fs::create_hard_link(alvo, outro);
    ASSERT_EQ(::chmod(alvo.c_str(), 0640), 0);
    struct stat antes {};
    ::stat(alvo.c_str(), &antes);
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "<quiz>\r\n</quiz>\r\n"));
    struct stat depois {};
    ::stat(alvo.c_str(), &depois);
    EXPECT_EQ(depois.st_ino, antes.st_ino);
    EXPECT_EQ(depois.st_nlink, 2u);
    EXPECT_EQ(Ler(outro), "<quiz>\r\n</quiz>\r\n");
    EXPECT_EQ(Modo(alvo), 0640u);
    EXPECT_EQ(Entradas(), 2);
    // Abandoned, the file stays as it was.
    {
        Gravacao g;
        ASSERT_FALSE(g.Abrir(outro.string()));
        ASSERT_FALSE(g.Escrever("pela metade"));
    }
    EXPECT_EQ(Ler(alvo), "<quiz>\r\n</quiz>\r\n");
    EXPECT_EQ(Entradas(), 2);
}

// A replaced file keeps its owner and group: root replacing a user's file gives the new one to that
// user; a user who may write someone else's file (but not give a file away) writes it in place.
TEST_F(GravacaoTest, ReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make files of another owner";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const fs::path alvo = pasta_ / "quiz.xml";
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "antigo"));
    ASSERT_EQ(::chown(alvo.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "novo"));
    struct stat st {};
    ::stat(alvo.c_str(), &st);
    EXPECT_EQ(st.st_uid, nobody->pw_uid);
    EXPECT_EQ(st.st_gid, nobody->pw_gid);
    EXPECT_EQ(Ler(alvo), "novo");

    const fs::path deRoot = pasta_ / "de-root.xml";
    ASSERT_FALSE(GravarAtomicamente(deRoot.string(), "antigo"));
    ASSERT_EQ(::chmod(deRoot.c_str(), 0666), 0);
    EXPECT_EQ(ComoUsuarioComum(pasta_,
                               [&]() -> std::string {
                                   if (const auto falha = GravarAtomicamente(deRoot.string(), "novo"))
                                       return *falha;
                                   return "";
                               }),
              "");
    ::stat(deRoot.c_str(), &st);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(Ler(deRoot), "novo");
    EXPECT_EQ(Entradas(), 2);
}

// Ctrl-C, SIGTERM and SIGHUP in the middle of a save (here raised by the saving process itself, between
// two writes, in a child process) remove the temporary files and end the program by the signal; the
// existing file stays as it was.
TEST_F(GravacaoTest, InterruptedSaveLeavesNoTemporaryFile) {
    const fs::path alvo = pasta_ / "quiz.xml";
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "original"));
    for (const int sinal : {SIGINT, SIGTERM, SIGHUP}) {
        const pid_t filho = ::fork();
        if (filho == 0) {
            InstalarLimpezaAoInterromper();
            Gravacao parte1, parte2;  // two parts of a split, both written before any is renamed
            if (parte1.Abrir(alvo.string()) || parte1.Escrever("<quiz>\r\n") ||
                parte2.Abrir((pasta_ / "quiz-2.xml").string()) || parte2.Escrever("<quiz>\r\n"))
                _exit(1);
            std::raise(sinal);
            _exit(2);
        }
        int status = 0;
        ::waitpid(filho, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sinal) << sinal << ": status " << status;
        EXPECT_EQ(Ler(alvo), "original") << sinal;
        EXPECT_EQ(Entradas(), 1) << sinal;
    }
}

}  // namespace
}  // namespace quizarno::arquivo
