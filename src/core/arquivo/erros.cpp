/*
 * Turns errno values into Portuguese messages by searching a fixed table, with the bare number as
 * the fallback. Failures to create a file go through a second function, which looks at the folder
 * when the cause is ENOENT and otherwise uses the same table. Nothing is kept between calls, and
 * the caller passes the errno value in, so it must save it before another call changes it.
 */
#include "arquivo/erros.h"

#include <cerrno>
#include <filesystem>
#include <string>

namespace quizarno::arquivo {
namespace {

// One row of the table: an errno value and its message in UTF-8.
struct Causa {
    int erro;
    const char* texto;
};

// Searched from the top, so the first row with a value wins. On Linux some names share a number,
// such as EAGAIN with EWOULDBLOCK and ENOTSUP with EOPNOTSUPP, and one row serves both.
constexpr Causa kCausas[] = {
    {ENOENT, "o arquivo ou a pasta não existe"},
    {ENOTDIR, "uma parte do caminho não é uma pasta"},
    {EISDIR, "é uma pasta, não um arquivo"},
    {EACCES, "permissão negada"},
    {EPERM, "operação não permitida"},
    {EROFS, "o disco é somente leitura"},
    {ENOSPC, "não há espaço no disco"},
    {EDQUOT, "a cota de disco foi excedida"},
    {EFBIG, "o arquivo excede o tamanho permitido"},
    {ENAMETOOLONG, "o nome do arquivo é longo demais"},
    {EIO, "erro de leitura ou gravação no disco"},
    {EMFILE, "arquivos abertos demais"},
    {ENOMEM, "memória insuficiente"},
    {ELOOP, "há ligações simbólicas demais no caminho (talvez uma leve a outra em círculo)"},
    {ENFILE, "arquivos abertos demais no sistema"},
    {EBUSY, "o arquivo ou o dispositivo está em uso"},
    {ETXTBSY, "o arquivo está em uso por um programa"},
    {EEXIST, "o arquivo já existe"},
    {EXDEV, "o arquivo está em outro disco"},
    {ENXIO, "o dispositivo não existe ou não está pronto"},
    {ENODEV, "o dispositivo não existe"},
    {EINVAL, "o sistema não aceita esta operação neste arquivo"},
    {ENOTSUP, "o sistema de arquivos não aceita esta operação"},
    {EAGAIN, "o recurso está ocupado; tente de novo"},
    {EINTR, "a operação foi interrompida"},
    {EBADF, "o arquivo não está aberto"},
    {EPIPE, "o programa que lia a saída foi encerrado"},
    {EOVERFLOW, "o arquivo é grande demais para ser lido"},
    {ESTALE, "o arquivo de rede não está mais disponível"},
    {ETIMEDOUT, "o tempo de espera se esgotou"},
    {ENOTEMPTY, "a pasta não está vazia"},
    {EMLINK, "o arquivo tem ligações demais"},
};

}  // namespace

std::string DescreverErro(int erro) {
    for (const Causa& c : kCausas)
        if (c.erro == erro)
            return c.texto;
    // Never the system's own English words: the number lets the cause be looked up.
    return "erro do sistema número " + std::to_string(erro);
}

// For "novo/previa.html" with no folder "novo", the message names "novo" as missing, where the
// plain ENOENT text would leave open whether the file or the folder is meant.
std::string DescreverErroAoCriar(int erro, const std::string& arquivo) {
    if (erro != ENOENT)
        return DescreverErro(erro);
    namespace fs = std::filesystem;
    const fs::path caminho(arquivo);
    // A bare name such as "previa.html" has no parent path, so the current folder is the one to
    // check.
    const fs::path pasta = caminho.has_parent_path() ? caminho.parent_path() : fs::path(".");
    std::error_code ec;
    // The error_code form does not throw, so a failed check also counts as no folder and a message
    // still comes out.
    if (fs::is_directory(pasta, ec))
        return "a pasta \"" + pasta.string() + "\" não aceita a criação de arquivos";
    return "a pasta \"" + pasta.string() + "\" não existe";
}

}  // namespace quizarno::arquivo
