/*
 * Keeps the choice of encoding in one place, driven by ctx.cp1252. When it is set, input bytes
 * pass through undecoded; otherwise files and standard input go through detection, while arguments
 * are taken as UTF-8. Read failures become ErroDeUso, so callers receive only text that was read.
 */
#include "cli/comum.h"

#include <unistd.h>

#include <cstdio>

#include "arquivo/leitura.h"
#include "cp1252/conversao.h"
#include "leitura/codificacao.h"

namespace quizarno::cli {

Texto LerEntradaPadrao(const Contexto& ctx) {
    arquivo::Lido lido = arquivo::LerDescritor(STDIN_FILENO, "a entrada padrão");
    // Has to come before the dereference below: without bytes there is only the error message to
    // pass on.
    if (!lido.bytes)
        throw ErroDeUso(lido.erro);
    return ctx.cp1252 ? std::move(*lido.bytes) : leitura::DeEntrada(*lido.bytes);
}

Texto LerArquivo(const Contexto& ctx, const std::string& caminho) {
    arquivo::Lido lido = arquivo::LerBytes(caminho);
    if (!lido.bytes)
        throw ErroDeUso(lido.erro);
    return ctx.cp1252 ? std::move(*lido.bytes) : leitura::DeEntrada(*lido.bytes);
}

Texto Argumento(const Contexto& ctx, const std::string& valor) {
    return ctx.cp1252 ? valor : cp1252::DeUtf8(valor);
}

std::string ParaSaida(const Contexto& ctx, std::string_view texto) {
    cp1252::ConversorSaida conversor(ctx.cp1252 ? cp1252::FormaSaida::Cp1252 : cp1252::FormaSaida::Utf8);
    return std::string(conversor.Converter(texto));
}

// Differs from ParaSaida outside byte-exact mode: the quiz takes the Quiz form, not plain Utf8.
cp1252::FormaSaida FormaDoQuiz(const Contexto& ctx) {
    return ctx.cp1252 ? cp1252::FormaSaida::Cp1252 : cp1252::FormaSaida::Quiz;
}

void EscreverSaida(const Contexto& ctx, std::string_view texto) {
    if (ctx.cp1252)
        EscreverSaidaPadrao(texto);
    else
        EscreverSaidaPadrao(ParaSaida(ctx, texto));
}

void EscreverSaidaPadrao(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

}  // namespace quizarno::cli
