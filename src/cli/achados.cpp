/*
 * Builds each finding's line in two stages: the file name and line number are copied as they are,
 * while the rest is gathered as internal text and converted once, by ParaSaida.
 */
#include "cli/achados.h"

#include <cstdio>

#include "cp1252/conversao.h"

namespace quizarno::cli {

std::string LinhaDeAchado(const Contexto& ctx, std::string_view arquivo, const comum::Achado& a) {
    std::string r(arquivo);
    r += ':';
    if (a.linha > 0)
        r += std::to_string(a.linha) + ":";
    r += ' ';
    Texto resto;
    // Only this literal needs DeUtf8, for its "ã"; the severity words are plain ASCII.
    if (!a.questao.empty())
        resto += cp1252::DeUtf8("questão ") + a.questao + ": ";
    resto += a.gravidade == comum::Gravidade::Erro ? "erro: " : "aviso: ";
    resto += a.mensagem;
    return r + ParaSaida(ctx, resto);
}

void EscreverAchados(const Contexto& ctx, std::FILE* saida, std::string_view arquivo,
                     const comum::Achados& achados) {
    for (const comum::Achado& a : achados) {
        const std::string linha = LinhaDeAchado(ctx, arquivo, a) + "\n";
        std::fwrite(linha.data(), 1, linha.size(), saida);
    }
}

}  // namespace quizarno::cli
