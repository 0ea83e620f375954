/*
 * Looks an errno value up in a small table of Portuguese causes and, for a failed creation,
 * examines the folder to tell apart two situations that share ENOENT. Both functions take the
 * value as an argument, so callers must save errno before another call can overwrite it.
 */
#include "arquivo/erros.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace quizarno::arquivo {
namespace {

struct Causa {
    int erro;
    const char* texto;
};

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
};

}  // namespace

std::string DescreverErro(int erro) {
    for (const Causa& c : kCausas)
        if (c.erro == erro)
            return c.texto;
    return std::strerror(erro);
}

std::string DescreverErroAoCriar(int erro, const std::string& arquivo) {
    if (erro != ENOENT)
        return DescreverErro(erro);
    namespace fs = std::filesystem;
    const fs::path caminho(arquivo);
    // A bare name such as "prova.xml" has no parent path, so the folder to examine is the current
    // one.
    const fs::path pasta = caminho.has_parent_path() ? caminho.parent_path() : fs::path(".");
    std::error_code ec;
    // The overload with an error code returns false on failure instead of throwing, so describing
    // one error can't raise another.
    if (fs::is_directory(pasta, ec))
        return "a pasta \"" + pasta.string() + "\" não aceita a criação de arquivos";
    return "a pasta \"" + pasta.string() + "\" não existe";
}

}  // namespace quizarno::arquivo
