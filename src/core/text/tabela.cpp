#include "text/tabela.h"

#include <array>
#include <cstring>

namespace quizarno::text {
namespace {

using Contagem = std::array<std::size_t, 256>;

// Reserved beyond the text's size for what the rows insert; pages untouched by a write cost nothing.
constexpr std::size_t kFolga = 64;

std::size_t Byte(char c) {
    return static_cast<unsigned char>(c);
}

Contagem Conta(std::string_view s) {
    Contagem c{};
    for (char ch : s)
        ++c[Byte(ch)];
    return c;
}

// The counts are kept exact while rows run, so "a byte the row needs is missing" is a proof that the
// row cannot match.
bool PodeOcorrer(const Contagem& texto, std::string_view busca) {
    const Contagem precisa = Conta(busca);
    for (std::size_t b = 0; b < 256; ++b)
        if (precisa[b] > texto[b])
            return false;
    return true;
}

std::size_t IndiceMaisRaro(const Contagem& texto, std::string_view busca) {
    std::size_t melhor = 0;
    for (std::size_t i = 1; i < busca.size(); ++i)
        if (texto[Byte(busca[i])] < texto[Byte(busca[melhor])])
            melhor = i;
    return melhor;
}

// First occurrence of `busca` starting at or after `de`, found by scanning for busca[k] with memchr.
std::size_t Acha(std::string_view texto, std::string_view busca, std::size_t k, std::size_t de) {
    const std::size_t n = busca.size();
    if (texto.size() < n)
        return std::string_view::npos;
    const std::size_t ultimoInicio = texto.size() - n;
    std::size_t p = de + k;
    while (p - k <= ultimoInicio) {
        const void* achado = std::memchr(texto.data() + p, busca[k], ultimoInicio + k + 1 - p);
        if (achado == nullptr)
            return std::string_view::npos;
        const std::size_t q = static_cast<std::size_t>(static_cast<const char*>(achado) - texto.data());
        const std::size_t inicio = q - k;
        if (std::memcmp(texto.data() + inicio, busca.data(), n) == 0)
            return inicio;
        p = q + 1;
    }
    return std::string_view::npos;
}

}  // namespace

Texto AplicaTabela(Texto texto, Tabela tabela) {
    Texto rascunho;
    AplicaTabela(texto, tabela, rascunho);
    return texto;
}

void AplicaTabela(Texto& texto, Tabela tabela, Texto& saida) {
    // Counting the bytes costs a pass of its own; for a few rows every row is simply searched.
    const bool contando = tabela.size() > kLinhasSemContagem;
    Contagem contagem{};
    if (contando)
        contagem = Conta(texto);
    // Each row that matches writes the whole text into the other buffer, and the two swap. Room for
    // the rows' growth is reserved once, so that rows after the first reuse both buffers.
    for (const Substituicao& linha : tabela) {
        if (linha.busca.empty() || (contando && !PodeOcorrer(contagem, linha.busca)))
            continue;
        const std::size_t k = contando ? IndiceMaisRaro(contagem, linha.busca) : 0;
        std::size_t p = Acha(texto, linha.busca, k, 0);
        if (p == std::string_view::npos)
            continue;
        saida.clear();
        if (saida.capacity() < texto.size() + kFolga)
            saida.reserve(texto.size() + texto.size() / 4 + kFolga);
        std::size_t de = 0, trocas = 0;
        while (p != std::string_view::npos) {
            saida.append(texto, de, p - de);
            saida.append(linha.troca);
            de = p + linha.busca.size();
            ++trocas;
            p = Acha(texto, linha.busca, k, de);
        }
        saida.append(texto, de, Texto::npos);
        texto.swap(saida);
        if (!contando)
            continue;
        for (char c : linha.busca)
            contagem[Byte(c)] -= trocas;
        for (char c : linha.troca)
            contagem[Byte(c)] += trocas;
    }
}

Texto AplicaTabelaLiteral(Texto texto, Tabela tabela) {
    for (const Substituicao& linha : tabela)
        cp1252::SubstituiTodos(texto, linha.busca, linha.troca);
    return texto;
}

}  // namespace quizarno::text
