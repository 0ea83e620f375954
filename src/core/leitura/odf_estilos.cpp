/*
 * Collects paragraph and text styles as the XML is read, then answers queries by walking from a
 * style to its parents. Iniciar picks the entry that PropriedadesDeTexto fills, until Terminar
 * lets it go. Parents are kept by name and looked up only at query time, so a style may come
 * before its parent, but a query sees only the styles read so far.
 */
#include "leitura/odf_estilos.h"

#include "leitura/odf_nomes.h"

namespace quizarno::leitura {
namespace {

constexpr int kMaiorCadeia = 32;  // styles inheriting from styles: a cycle ends here

using comum::Formatacao;

bool Nenhum(const std::string& v) {
    return v.empty() || v == "none";
}

// What a style:text-properties element sets of the formatting.
FormatacaoParcial PropriedadesDeFormatacao(const LeitorXml& x) {
    FormatacaoParcial r;
    // Weights compare as text, so the length check matters: "70" sorts between "600" and "900" but
    // is not bold.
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
        // "33% 58%" is cut to "33%" and raises; "-33%" lowers; "0%" does neither.
        const bool sobe =
            p == "super" || (!p.empty() && p != "0%" && p[0] != '-' && p != "sub" && p[0] != '0');
        const bool desce = p == "sub" || (!p.empty() && p[0] == '-');
        // Both are defined every time, so "0%" clears either one set by a parent, and "super"
        // clears an inherited "sub".
        r.Define(Formatacao::Sobrescrito, sobe);
        r.Define(Formatacao::Subscrito, desce);
    }
    return r;
}

}  // namespace

void EstilosOdf::Iniciar(const LeitorXml& x) {
    const std::string familia = AtributoOdf(x, EspacoOdf::Style, "family").value_or("");
    Familia* f = familia == "paragraph" ? &paragrafos_ : familia == "text" ? &textos_ : nullptr;
    // For other families this stays null, which makes PropriedadesDeTexto ignore their properties.
    atual_ = nullptr;
    if (!f)
        return;
    // Map entries stay in place as others are added, so the pointer holds until Terminar.
    atual_ = &(*f)[AtributoOdf(x, EspacoOdf::Style, "name").value_or("")];
    atual_->pai = AtributoOdf(x, EspacoOdf::Style, "parent-style-name").value_or("");
    atual_->lista = AtributoOdf(x, EspacoOdf::Style, "list-style-name").value_or("");
}

void EstilosOdf::PropriedadesDeTexto(const LeitorXml& x) {
    if (!atual_)
        return;
    // "condition" shows the text unless a condition this reader does not evaluate says otherwise.
    if (const auto display = AtributoOdf(x, EspacoOdf::Text, "display"))
        atual_->oculto = *display == "none";
    atual_->formatacao = PropriedadesDeFormatacao(x);
}

void EstilosOdf::Terminar() {
    atual_ = nullptr;
}

std::string EstilosOdf::ListaDoParagrafo(std::string_view estilo) const {
    for (int passos = 0; passos < kMaiorCadeia; ++passos) {
        const auto e = paragrafos_.find(estilo);
        if (e == paragrafos_.end())
            break;
        if (!e->second.lista.empty())
            return e->second.lista;
        estilo = e->second.pai;
    }
    return {};
}

std::optional<bool> EstilosOdf::Oculto(const Familia& familia, std::string_view estilo) {
    for (int passos = 0; passos < kMaiorCadeia && !estilo.empty(); ++passos) {
        const auto e = familia.find(estilo);
        if (e == familia.end())
            break;
        // Tests presence, not value: a style that says "true" ends the walk with false, even under
        // a parent with "none".
        if (e->second.oculto)
            return e->second.oculto;
        estilo = e->second.pai;
    }
    return std::nullopt;
}

Formatacoes EstilosOdf::Formatacao(const Familia& familia, std::string_view estilo, const Formatacoes& fora) {
    FormatacaoParcial r;
    for (int passos = 0; passos < kMaiorCadeia && !estilo.empty(); ++passos) {
        const auto e = familia.find(estilo);
        if (e == familia.end())
            break;
        // What nearer styles set wins, and the walk goes on because each ancestor may add another
        // property: an italic style under a bold one gives both.
        r = r.Sobre(e->second.formatacao);
        estilo = e->second.pai;
    }
    // `fora` comes last, filling only what no style in the chain set.
    return r.Sobre(fora);
}

Formatacoes EstilosOdf::FormatacaoDoParagrafo(std::string_view estilo) const {
    return Formatacao(paragrafos_, estilo, {});
}

Formatacoes EstilosOdf::FormatacaoDoTexto(std::string_view estilo, const Formatacoes& fora) const {
    return Formatacao(textos_, estilo, fora);
}

std::optional<bool> EstilosOdf::ParagrafoOculto(std::string_view estilo) const {
    return Oculto(paragrafos_, estilo);
}

std::optional<bool> EstilosOdf::TextoOculto(std::string_view estilo) const {
    return Oculto(textos_, estilo);
}

}  // namespace quizarno::leitura
