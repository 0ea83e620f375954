#include "cli/achados.h"

#include <cstdio>

#include "cp1252/conversao.h"
#include "quiz/utf8.h"

namespace quizarno::cli {

std::string LinhaDeAchado(const Contexto& ctx, std::string_view arquivo, const comum::Achado& a) {
    std::string r(arquivo);
    r += ':';
    if (a.linha > 0)
        r += std::to_string(a.linha) + ":";
    r += ' ';
    Texto resto;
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

std::string TextoJson(std::string_view utf8) {
    std::string r = "\"";
    // A byte that is not UTF-8 (a file name given in another encoding) becomes U+FFFD.
    std::string valido;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t ruim = quiz::PrimeiroByteForaDeUtf8(utf8.substr(i));
        if (ruim == std::string_view::npos) {
            valido += utf8.substr(i);
            break;
        }
        valido += utf8.substr(i, ruim);
        valido += "\xEF\xBF\xBD";
        i += ruim + 1;
    }
    for (char c : valido) {
        switch (c) {
            case '"':
                r += "\\\"";
                break;
            case '\\':
                r += "\\\\";
                break;
            case '\n':
                r += "\\n";
                break;
            case '\r':
                r += "\\r";
                break;
            case '\t':
                r += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                    r += buf;
                } else {
                    r += c;
                }
        }
    }
    return r + "\"";
}

std::string AchadosEmJson(const comum::Achados& achados) {
    std::string r = "[";
    for (std::size_t i = 0; i < achados.size(); ++i) {
        const comum::Achado& a = achados[i];
        r += i ? ",\n  " : "\n  ";
        r += "{\"linha\": " + std::to_string(a.linha) +
             ", \"questao\": " + TextoJson(cp1252::ParaUtf8(a.questao)) + ", \"gravidade\": \"" +
             (a.gravidade == comum::Gravidade::Erro ? "erro" : "aviso") +
             "\", \"mensagem\": " + TextoJson(cp1252::ParaUtf8(a.mensagem)) + ", \"causa\": \"" +
             std::string(comum::PalavraDaCausa(a.causa)) + "\"}";
    }
    return r + (achados.empty() ? "]" : "\n]");
}

}  // namespace quizarno::cli
