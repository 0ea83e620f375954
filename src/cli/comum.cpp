#include "cli/comum.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "cp1252/conversao.h"

namespace quizarno::cli {

Texto LerEntradaPadrao(const Contexto& ctx) {
    std::ostringstream dados;
    dados << std::cin.rdbuf();
    const std::string bytes = dados.str();
    return ctx.cp1252 ? bytes : cp1252::DeEntrada(bytes);
}

Texto LerArquivo(const Contexto& ctx, const std::string& caminho) {
    std::error_code erro;
    if (std::filesystem::is_directory(caminho, erro))
        throw ErroDeUso("\"" + caminho + "\" é uma pasta, não um arquivo");
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo)
        throw ErroDeUso("não foi possível ler o arquivo \"" + caminho + "\"");
    std::string bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    if (arquivo.bad())
        throw ErroDeUso("erro ao ler o arquivo \"" + caminho + "\"");
    return ctx.cp1252 ? bytes : cp1252::DeEntrada(bytes);
}

std::string ParaSaida(const Contexto& ctx, std::string_view texto) {
    return ctx.cp1252 ? std::string(texto) : cp1252::ParaUtf8(texto);
}

void EscreverSaidaPadrao(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

}  // namespace quizarno::cli
