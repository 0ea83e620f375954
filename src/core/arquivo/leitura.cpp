#include "arquivo/leitura.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "arquivo/erros.h"
#include "cp1252/reserva.h"

namespace quizarno::arquivo {

Lido LerBytes(const std::string& caminho) {
    auto falha = [&caminho](const std::string& causa) {
        return Lido{std::nullopt, "não foi possível ler o arquivo \"" + caminho + "\": " + causa};
    };
    std::error_code ec;
    if (std::filesystem::is_directory(caminho, ec))
        return falha("é uma pasta");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(caminho.c_str(), "rb"), std::fclose);
    if (!f)
        return falha(DescreverErro(errno));
    std::string bytes;
    const auto tamanho = std::filesystem::file_size(caminho, ec);
    if (!ec)
        cp1252::ReservarTexto(bytes, static_cast<std::size_t>(tamanho));
    char bloco[1 << 16];
    std::size_t n;
    while ((n = std::fread(bloco, 1, sizeof bloco, f.get())) > 0)
        bytes.append(bloco, n);
    if (std::ferror(f.get()))
        return falha(DescreverErro(errno));
    return {std::move(bytes), {}};
}

}  // namespace quizarno::arquivo
