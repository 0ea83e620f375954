#include "import/carregamento.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "arquivo/erros.h"
#include "cp1252/conversao.h"
#include "import/rtf.h"

namespace quizarno::import {
namespace {

ArquivoCarregado Falha(const std::string& caminho, const std::string& causa) {
    return {std::nullopt,
            "n\xE3o foi poss\xEDvel ler o arquivo \"" + cp1252::DeUtf8(caminho) + "\": " + causa};
}

}  // namespace

ArquivoCarregado CarregarArquivo(const std::string& caminho, bool bytesExatos) {
    std::error_code ec;
    if (std::filesystem::is_directory(caminho, ec))
        return Falha(caminho, "\xE9 uma pasta");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(caminho.c_str(), "rb"), std::fclose);
    if (!f)
        return Falha(caminho, cp1252::DeUtf8(arquivo::DescreverErro(errno)));
    std::string bytes;
    const auto tamanho = std::filesystem::file_size(caminho, ec);
    if (!ec)
        bytes.reserve(static_cast<std::size_t>(tamanho));
    char bloco[1 << 16];
    std::size_t n;
    while ((n = std::fread(bloco, 1, sizeof bloco, f.get())) > 0)
        bytes.append(bloco, n);
    if (std::ferror(f.get()))
        return Falha(caminho, cp1252::DeUtf8(arquivo::DescreverErro(errno)));
    if (EhRtf(bytes))
        return {RtfParaTexto(bytes), {}};
    // A text file holds no NUL byte in any encoding read here but UTF-16: such a file is not a bank.
    const auto codificacao = cp1252::Detecta(bytes);
    const bool utf16 =
        codificacao == cp1252::Codificacao::Utf16LE || codificacao == cp1252::Codificacao::Utf16BE;
    if (bytes.find('\0') != std::string::npos && (bytesExatos || !utf16))
        return Falha(caminho, "o arquivo n\xE3o \xE9 texto (cont\xE9m bytes nulos)");
    if (bytesExatos)
        return {std::move(bytes), {}};
    return {cp1252::DeEntrada(bytes), {}};
}

}  // namespace quizarno::import
