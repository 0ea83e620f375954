/*
 * Finds the relationship part that goes with a package part and turns its XML into a map keyed by
 * relationship id. LerRelacoes passes internal targets through ResolverAlvo, so they are stored as
 * names from the root without a leading slash, while external ones stay as written. PorTipo then
 * searches the filled map, and the pointer it returns belongs to that map.
 */
#include "leitura/ooxml_relacoes.h"

#include <vector>

#include "cp1252/percentuais.h"
#include "leitura/ooxml_nomes.h"
#include "leitura/xml.h"

namespace quizarno::leitura {
std::string ParteDeRelacoes(std::string_view parte) {
    const std::size_t barra = parte.rfind('/');
    const std::string_view pasta = barra == std::string_view::npos ? "" : parte.substr(0, barra + 1);
    const std::string_view nome = barra == std::string_view::npos ? parte : parte.substr(barra + 1);
    return std::string(pasta) + "_rels/" + std::string(nome) + ".rels";
}

std::string ResolverAlvo(std::string_view parte, std::string_view alvo) {
    // The cut comes before decoding, so an encoded "%23" or "%3F" stays in the name instead of
    // ending it.
    const std::string a = cp1252::DecodificarPercentuais(alvo.substr(0, alvo.find_first_of("#?")));
    std::string caminho;
    if (!a.starts_with("/")) {
        const std::size_t barra = parte.rfind('/');
        if (barra != std::string_view::npos)
            caminho = std::string(parte.substr(0, barra + 1));
    }
    caminho += a;
    // The steps are views into `caminho`, which must stay unchanged until they are joined.
    // "../media/a.png" from "word/document.xml" gives "word/../media/a.png": "word" is pushed,
    // then popped, leaving "media/a.png".
    std::vector<std::string_view> passos;
    std::string_view resto = caminho;
    while (!resto.empty()) {
        const std::size_t barra = resto.find('/');
        const std::string_view passo = resto.substr(0, barra);
        resto = barra == std::string_view::npos ? std::string_view() : resto.substr(barra + 1);
        if (passo.empty() || passo == ".")
            continue;
        if (passo == "..") {
            if (!passos.empty())
                passos.pop_back();
            continue;
        }
        passos.push_back(passo);
    }
    std::string r;
    for (const std::string_view p : passos) {
        if (!r.empty())
            r += '/';
        r += p;
    }
    return r;
}

bool LerRelacoes(std::string_view xml, std::string_view parte, Relacoes& relacoes) {
    LeitorXml x(xml);
    while (x.Proximo()) {
        if (x.Tipo() != LeitorXml::No::Inicio || !Eh(x, EspacoOoxml::Rel, "Relationship"))
            continue;
        const auto id = x.Atributo("Id");
        const auto alvo = x.Atributo("Target");
        if (!id || !alvo)
            continue;
        Relacao r;
        r.tipo = x.Atributo("Type").value_or("");
        r.externa = x.Atributo("TargetMode").value_or("") == "External";
        r.alvo = r.externa ? *alvo : ResolverAlvo(parte, *alvo);
        // A repeated id keeps its first entry, including one already in the map on entry.
        relacoes.emplace(*id, std::move(r));
    }
    // Proximo also returns false at a normal end, so only Erro tells the two apart; entries added
    // before an error remain in the map.
    return !x.Erro();
}

const Relacao* PorTipo(const Relacoes& relacoes, std::string_view tipo) {
    for (const auto& [id, r] : relacoes) {
        const std::string_view t = r.tipo;
        // The size test keeps the index in range, and the slash test demands a whole last segment:
        // "/mystyles" does not match "styles".
        if (t.size() > tipo.size() && t.ends_with(tipo) && t[t.size() - tipo.size() - 1] == '/')
            return &r;
    }
    return nullptr;
}

}  // namespace quizarno::leitura
