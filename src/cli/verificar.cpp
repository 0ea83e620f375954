// quizarno-cli verificar QUIZ.xml: whether Moodle imports the quiz file, and each problem with its line.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "arquivo/leitura.h"
#include "cli/achados.h"
#include "cli/quiz.h"
#include "cp1252/conversao.h"

namespace quizarno::cli {

// Splits off an optional K, M or G in either case, then reads the rest as a decimal number. "1,5m"
// gives the factor 1048576 and the number 1.5, so 1572864 bytes; "M" alone leaves no number and
// gives nothing.
std::optional<std::size_t> LerTamanho(std::string_view t) {
    if (t.empty())
        return std::nullopt;
    double fator = 1;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a byte above 127 can be when char is signed.
    const char ultimo = static_cast<char>(std::toupper(static_cast<unsigned char>(t.back())));
    if (ultimo == 'K' || ultimo == 'M' || ultimo == 'G') {
        fator = ultimo == 'K' ? 1024.0 : ultimo == 'M' ? 1024.0 * 1024 : 1024.0 * 1024 * 1024;
        t.remove_suffix(1);
    }
    const std::string numero(t);
    // Only digits and separators pass, which keeps out what strtod would also accept: signs,
    // exponents, hexadecimal, "inf", "nan" and leading spaces.
    if (numero.empty() || numero.find_first_not_of("0123456789.,") != std::string::npos)
        return std::nullopt;
    // A decimal comma counts as a point, since strtod in the C locale stops at a comma.
    std::string ponto = numero;
    for (char& c : ponto)
        if (c == ',')
            c = '.';
    char* fim = nullptr;
    const double v = std::strtod(ponto.c_str(), &fim);
    // A rest after the number means it was malformed: "1.2.3" stops at the second point, and "."
    // converts nothing. Zero is refused, and the bound of 1e15 keeps the rounding and the cast
    // below within range.
    if (*fim != '\0' || !(v > 0) || v * fator > 1e15)
        return std::nullopt;
    return static_cast<std::size_t>(std::llround(v * fator));
}

// Walks the words once, in any order of options and file name. Each option in `outras` owns the
// entry of valores with the same index, which stays an empty string when the option is absent; an
// option given twice keeps its last value.
OpcoesDeQuiz LerOpcoesDeQuiz(const std::vector<std::string>& args, std::string_view subcomando,
                             bool aceitaJson, const std::vector<std::string_view>& outras) {
    OpcoesDeQuiz o;
    o.valores.resize(outras.size());
    const std::string sub(subcomando);
    // Takes the word after the option and advances the loop's own index, so the loop does not read
    // that value again as an option or file. The value may itself begin with "-", as in "-o -".
    auto valor = [&](std::size_t& i) -> const std::string& {
        if (i + 1 >= args.size())
            throw ErroDeUso("falta o valor de " + args[i]);
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--limite") {
            const std::string& v = valor(i);
            const auto tamanho = LerTamanho(v);
            if (!tamanho)
                throw ErroDeUso("tamanho inválido para --limite: " + v + " (exemplos: 2M, 512K, 8388608)");
            o.verificacao.limiteEnvio = *tamanho;
        } else if (a == "--moodle") {
            // Still taken from the scripts that pass it: Moodle 4 and 5 import alike on every rule checked.
            const std::string& v = valor(i);
            if (v != "4" && v != "5")
                throw ErroDeUso("versão do Moodle desconhecida: " + v + " (use 4 ou 5)");
        } else if (aceitaJson && a == "--json") {
            // When aceitaJson is false this branch is skipped, and --json ends as an unknown
            // option below.
            o.json = true;
        } else if (auto it = std::find(outras.begin(), outras.end(), std::string_view(a));
                   it != outras.end()) {
            std::string& v = o.valores[static_cast<std::size_t>(it - outras.begin())];
            v = valor(i);
            // An empty value is refused because the caller could not tell it from an option that
            // was not given.
            if (v.empty())
                throw ErroDeUso(a + " precisa de um nome de arquivo (\"-\" é a saída padrão)");
        } else if (a.starts_with("-") && a != "-") {
            // A lone "-" does not come here: it goes on to the next branches and is taken as the
            // quiz name.
            throw ErroDeUso("opção desconhecida para \"" + sub + "\": " + a);
        } else if (o.arquivo.empty()) {
            o.arquivo = a;
        } else {
            throw ErroDeUso("mais de um quiz: " + a);
        }
    }
    if (o.arquivo.empty())
        throw ErroDeUso("falta o quiz (arquivo .xml)");
    o.verificacao.nomeArquivo = o.arquivo;
    return o;
}

namespace {

// Builds the report by hand in a fixed key order. No quotes are added around the TextoJson results
// here, so that function has to supply them. The summary is converted from CP1252 first, because
// the JSON is UTF-8.
std::string EmJson(const OpcoesDeQuiz& o, const quiz::Quiz& q) {
    std::string r = "{\n\"arquivo\": " + TextoJson(o.arquivo) +
                    ",\n\"aceito\": " + (q.aceito ? "true" : "false") +
                    ",\n\"resumo\": " + TextoJson(cp1252::ParaUtf8(quiz::ResumoDaVerificacao(q))) +
                    ",\n\"tamanho\": " + std::to_string(q.tamanho) + ",\n\"questoes\": [";
    for (std::size_t i = 0; i < q.questoes.size(); ++i) {
        const quiz::Questao& x = q.questoes[i];
        // The comma goes before each item but the first, so none trails the last one. The
        // std::string is needed because two character pointers cannot be added.
        r += (i ? ",\n  " : "\n  ") + std::string("{\"numero\": ") + std::to_string(x.numero) +
             ", \"linha\": " + std::to_string(x.linha) + ", \"nome\": " + TextoJson(x.nome) +
             ", \"tipo\": " + TextoJson(x.tipo) + ", \"importada\": " + (x.importada ? "true" : "false") +
             "}";
    }
    // An empty list closes on the same line, as "[]".
    r += q.questoes.empty() ? "]" : "\n]";
    return r + ",\n\"achados\": " + AchadosEmJson(quiz::TodosOsAchados(q)) + "\n}\n";
}

}  // namespace

// Returns 0 when the quiz is accepted and 1 when it is not, so scripts can test the exit status.
// With --json the report goes to stdout; otherwise the findings and the summary both go to stderr.
int ExecutarVerificar(const Contexto& ctx) {
    const OpcoesDeQuiz o = LerOpcoesDeQuiz(ctx.argumentos, "verificar", true, {});
    const arquivo::Lido lido = arquivo::LerBytes(o.arquivo);
    // An unreadable file is thrown as ErroDeUso, so main returns 2 and the failure stays distinct
    // from the 1 of a refused quiz.
    if (!lido.bytes)
        throw ErroDeUso(lido.erro);
    const quiz::Quiz q = quiz::Verificar(*lido.bytes, o.verificacao);
    if (o.json) {
        EscreverSaidaPadrao(EmJson(o, q));
    } else {
        EscreverAchados(ctx, stderr, o.arquivo, quiz::TodosOsAchados(q));
        const std::string resumo = o.arquivo + ": " + ParaSaida(ctx, quiz::ResumoDaVerificacao(q)) + "\n";
        std::fwrite(resumo.data(), 1, resumo.size(), stderr);
    }
    return q.aceito ? 0 : 1;
}

}  // namespace quizarno::cli
