/*
 * Checks TeX by handing a batch of formulas to a node script and reading its verdicts back.
 * Katex() writes the items to a temporary JSON file, runs the script on it and cuts the answer
 * into objects, from which Campo() takes the fields. If node or the script fails, the result is
 * empty.
 */
#include "katex.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "comum/json.h"

namespace quizarno::teste {
namespace {

// The value of "chave" in one JSON object of the answer (the script writes plain objects).
std::string Campo(std::string_view objeto, std::string_view chave) {
    const std::string procura = "\"" + std::string(chave) + "\":";
    const std::size_t i = objeto.find(procura);
    if (i == std::string_view::npos)
        return {};
    std::size_t j = i + procura.size();
    // A bare value such as true runs up to the next comma or brace.
    if (objeto[j] != '"')
        return std::string(objeto.substr(j, objeto.find_first_of(",}", j) - j));
    std::string r;
    for (++j; j < objeto.size() && objeto[j] != '"'; ++j) {
        // Steps over the backslash, so an escaped quote joins the value instead of ending it.
        if (objeto[j] == '\\' && j + 1 < objeto.size())
            ++j;
        r += objeto[j];
    }
    return r;
}

}  // namespace

std::vector<VereditoKatex> Katex(const std::vector<TexParaKatex>& itens) {
    if (std::system("node --version > /dev/null 2>&1") != 0)
        return {};
    static int vez = 0;
    // The process id and the counter keep file names apart between test processes and between
    // calls.
    const std::string base =
        ::testing::TempDir() + "katex-" + std::to_string(::getpid()) + "-" + std::to_string(++vez);
    {
        // The inner scope closes the file, so all of it is on disk before node reads it.
        std::ofstream f(base + ".json");
        f << "[";
        for (std::size_t i = 0; i < itens.size(); ++i) {
            f << (i ? "," : "") << "{\"tex\":" << comum::TextoJson(itens[i].tex)
              << ",\"exibida\":" << (itens[i].exibida ? "true" : "false");
            if (itens[i].esperado)
                f << ",\"esperado\":" << comum::TextoJson(itens[i].esperado);
            f << "}";
        }
        f << "]";
    }
    const std::string comando =
        "node " QUIZARNO_TEST_KATEX " < " + base + ".json > " + base + ".out 2>/dev/null";
    if (std::system(comando.c_str()) != 0)
        return {};
    std::ifstream f(base + ".out");
    std::stringstream s;
    s << f.rdbuf();
    const std::string resposta = s.str();
    std::vector<VereditoKatex> r;
    // Objects are split at {"ok", so the script must write ok first in each; the last one runs to
    // the end of the answer.
    for (std::size_t i = resposta.find('{'); i != std::string::npos; i = resposta.find("{\"ok\"", i + 1)) {
        const std::size_t fim = resposta.find("{\"ok\"", i + 1);
        const std::string_view objeto =
            std::string_view(resposta).substr(i, fim == std::string::npos ? std::string::npos : fim - i);
        r.push_back({Campo(objeto, "ok") == "true", Campo(objeto, "igual") == "true", Campo(objeto, "erro")});
    }
    return r;
}

}  // namespace quizarno::teste
