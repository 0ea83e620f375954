/*
 * Collects the character formatting each style sets and resolves a style name to its final
 * formatting. Estilo and Propriedades fill a map keyed by style name; De then walks from a style
 * up through its parents, laying the nearer settings over the farther ones and over the
 * surrounding text. The map has to be filled before De is asked, since a name it lacks adds
 * nothing.
 */
#include "leitura/odf_formatacao.h"

#include "leitura/odf_nomes.h"

namespace quizarno::leitura {
namespace {

using comum::Formatacao;

bool Nenhum(const std::string& v) {
    return v.empty() || v == "none";
}

}  // namespace

FormatacaoParcial PropriedadesDeTextoOdf(const LeitorXml& x) {
    FormatacaoParcial r;
    // Weights compare as strings, so the length check matters: "700" is bold, while "70" also
    // sorts between "600" and "900" but is two characters long. Any other value defines bold as
    // off.
    if (const auto peso = AtributoOdf(x, EspacoOdf::Fo, "font-weight"))
        r.Define(Formatacao::Negrito,
                 *peso == "bold" || (*peso >= "600" && *peso <= "900" && peso->size() == 3));
    if (const auto estilo = AtributoOdf(x, EspacoOdf::Fo, "font-style"))
        r.Define(Formatacao::Italico, *estilo == "italic" || *estilo == "oblique");
    if (const auto sublinhado = AtributoOdf(x, EspacoOdf::Style, "text-underline-style"))
        r.Define(Formatacao::Sublinhado, !Nenhum(*sublinhado));
    if (const auto tachado = AtributoOdf(x, EspacoOdf::Style, "text-line-through-style"))
        r.Define(Formatacao::Tachado, !Nenhum(*tachado));
    if (const auto posicao = AtributoOdf(x, EspacoOdf::Style, "text-position")) {
        // "super", "sub", or a percentage (positive raises, negative lowers), each with an optional size.
        const std::string p = posicao->substr(0, posicao->find(' '));
        // "33% 58%" raises and "-33% 58%" lowers; "0% 100%" does neither, and both properties are
        // then defined as off, overriding a parent.
        const bool sobe =
            p == "super" || (!p.empty() && p != "0%" && p[0] != '-' && p != "sub" && p[0] != '0');
        const bool desce = p == "sub" || (!p.empty() && p[0] == '-');
        r.Define(Formatacao::Sobrescrito, sobe);
        r.Define(Formatacao::Subscrito, desce);
    }
    return r;
}

void FormatacaoOdf::Estilo(const std::string& nome, std::string pai) {
    estilos_[nome].pai = std::move(pai);
}

void FormatacaoOdf::Propriedades(const std::string& nome, const FormatacaoParcial& p) {
    estilos_[nome].propriedades = p;
}

Formatacoes FormatacaoOdf::De(std::string_view nome, const Formatacoes& fora) const {
    FormatacaoParcial r;
    std::string atual(nome);
    // The step limit ends the walk when parents form a loop; an unknown parent ends it earlier.
    for (int passos = 0; passos < 32 && !atual.empty(); ++passos) {
        const auto e = estilos_.find(atual);
        if (e == estilos_.end())
            break;
        r = r.Sobre(e->second.propriedades);
        atual = e->second.pai;
    }
    return r.Sobre(fora);
}

}  // namespace quizarno::leitura
