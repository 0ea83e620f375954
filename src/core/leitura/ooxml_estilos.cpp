/*
 * Works out whether a .docx run is hidden and which character formatting it shows. Ler walks
 * styles.xml once, storing each style's own properties by id and the document defaults apart, then
 * flattens the base chains so that a later query needs one lookup per style. LerPropriedadesRun
 * reads a single w:rPr for Ler, and its result is also the form in which Oculto and Formatacao
 * take a run. Until Ler has run, those two see nothing but the run's own properties. Oculto
 * searches from the run outwards and stops at the first answer, while Formatacao builds up from
 * the defaults.
 */
#include "leitura/ooxml_estilos.h"

#include "leitura/ooxml_nomes.h"

namespace quizarno::leitura {
namespace {

using No = LeitorXml::No;

constexpr int kMaiorCadeia = 32;  // styles based on styles: a cycle ends here

// An underline's w:val names its kind; "none" is none.
bool Sublinhado(const std::optional<std::string>& val) {
    // An absent w:val counts as on, since an empty optional compares unequal to "none"; "single"
    // is on too, "0" and "none" are off.
    return Ligado(val) && val != "none";
}

}  // namespace

PropriedadesRun LerPropriedadesRun(LeitorXml& x) {
    PropriedadesRun r;
    // The depth starts at 1 for the w:rPr already entered, so its direct children are at 2 and its
    // own end tag brings the count to 0 and ends the loop. Deeper elements are counted but not
    // interpreted.
    for (int profundidade = 1; profundidade > 0 && x.Proximo();) {
        if (x.Tipo() == No::Fim) {
            --profundidade;
            continue;
        }
        if (x.Tipo() != No::Inicio)
            continue;
        ++profundidade;
        if (profundidade != 2 || Classificar(x.Espaco()) != EspacoOoxml::W)
            continue;
        const std::string_view n = x.Nome();
        if (n == "rStyle") {
            r.estilo = x.Atributo("val", x.Espaco()).value_or("");
        } else if (n == "vanish") {
            r.oculto = Ligado(x.Atributo("val", x.Espaco()));
        } else if (n == "b") {
            r.formatacao.Define(comum::Formatacao::Negrito, Ligado(x.Atributo("val", x.Espaco())));
        } else if (n == "i") {
            r.formatacao.Define(comum::Formatacao::Italico, Ligado(x.Atributo("val", x.Espaco())));
        } else if (n == "u") {
            r.formatacao.Define(comum::Formatacao::Sublinhado, Sublinhado(x.Atributo("val", x.Espaco())));
        } else if (n == "strike" || n == "dstrike") {
            // Either strikes through; only the one set on says so when the other is off.
            const bool v = Ligado(x.Atributo("val", x.Espaco()));
            if (v || !r.formatacao.valores[static_cast<std::size_t>(comum::Formatacao::Tachado)])
                r.formatacao.Define(comum::Formatacao::Tachado, v);
        } else if (n == "vertAlign") {
            const std::string v = x.Atributo("val", x.Espaco()).value_or("");
            // Both are set whatever the value, so "baseline" turns off a superscript or subscript
            // that comes from a style, and "superscript" also rules out an inherited subscript.
            r.formatacao.Define(comum::Formatacao::Sobrescrito, v == "superscript");
            r.formatacao.Define(comum::Formatacao::Subscrito, v == "subscript");
        } else if (n == "rPrChange") {
            x.Pular();
            // Pular also consumes the end tag, so the increment made for this start is undone
            // here; otherwise the loop would run past the end of the w:rPr.
            --profundidade;
        }
    }
    return r;
}

bool EstilosOoxml::Ler(std::string_view xml) {
    LeitorXml x(xml);
    Estilo* estilo = nullptr;
    bool padroes = false;  // inside w:docDefaults
    while (x.Proximo()) {
        const bool w = Classificar(x.Espaco()) == EspacoOoxml::W;
        if (x.Tipo() == No::Fim) {
            if (w && x.Nome() == "style")
                estilo = nullptr;
            else if (w && x.Nome() == "docDefaults")
                padroes = false;
            continue;
        }
        if (x.Tipo() != No::Inicio)
            continue;
        if (!w) {
            // Markup compatibility: no extension is needed here, so the fallback is read.
            if (Classificar(x.Espaco()) == EspacoOoxml::Mc && x.Nome() == "Choice")
                x.Pular();
            continue;
        }
        const std::string_view n = x.Nome();
        if (n == "style") {
            const std::string id = x.Atributo("styleId", x.Espaco()).value_or("");
            // The pointer outlives later insertions, because an unordered_map keeps its elements
            // in place when it rehashes.
            estilo = &estilos_[id];
            // Ligado takes a missing value as on, so a missing w:default is turned into "0" first;
            // otherwise each paragraph style would become the default.
            if (x.Atributo("type", x.Espaco()).value_or("paragraph") == "paragraph" &&
                Ligado(x.Atributo("default", x.Espaco()).value_or("0")))
                estiloPadrao_ = id;
        } else if (n == "docDefaults") {
            padroes = true;
        } else if (n == "rPr" && (estilo || padroes)) {
            PropriedadesRun p = LerPropriedadesRun(x);
            (estilo ? estilo->propriedades : padrao_) = std::move(p);
        } else if (n == "basedOn" && estilo) {
            estilo->base = x.Atributo("val", x.Espaco()).value_or("");
        } else if (n == "latentStyles" || n == "pPr" || n == "tblPr" || n == "trPr" || n == "tcPr" ||
                   n == "tblStylePr") {
            // These can hold a w:rPr of their own, such as the paragraph mark's in w:pPr, which
            // would otherwise replace the style's.
            x.Pular();
        }
    }
    // This waits for the whole part because a style may name a base defined after it. It reads the
    // bases' own properties, never their resolved ones, so the map's order doesn't matter. The
    // nearest value wins: bold off in a style stays off over a base with bold on.
    for (auto& [id, e] : estilos_) {
        const Estilo* atual = &e;
        for (int passos = 0; atual && passos < kMaiorCadeia; ++passos) {
            if (!e.oculto)
                e.oculto = atual->propriedades.oculto;
            e.formatacao = e.formatacao.Sobre(atual->propriedades.formatacao);
            const auto base = atual->base.empty() ? estilos_.end() : estilos_.find(atual->base);
            atual = base == estilos_.end() ? nullptr : &base->second;
        }
    }
    return !x.Erro();
}

std::optional<bool> EstilosOoxml::DoEstilo(std::string_view id) const {
    if (id.empty())
        return std::nullopt;
    const auto e = estilos_.find(std::string(id));
    return e == estilos_.end() ? std::nullopt : e->second.oculto;
}

bool EstilosOoxml::Oculto(const PropriedadesRun& run, std::string_view estiloParagrafo) const {
    if (run.oculto)
        return *run.oculto;
    // An unknown style, or one whose chain is silent on w:vanish, gives no value and the search
    // moves on.
    if (const auto c = DoEstilo(run.estilo))
        return *c;
    if (const auto p = DoEstilo(estiloParagrafo.empty() ? std::string_view(estiloPadrao_) : estiloParagrafo))
        return *p;
    return padrao_.oculto.value_or(false);
}

FormatacaoParcial EstilosOoxml::FormatacaoDoEstilo(std::string_view id) const {
    if (id.empty())
        return {};
    const auto e = estilos_.find(std::string(id));
    return e == estilos_.end() ? FormatacaoParcial{} : e->second.formatacao;
}

Formatacoes EstilosOoxml::Formatacao(const PropriedadesRun& run, std::string_view estiloParagrafo) const {
    Formatacoes r = padrao_.formatacao.Sobre(Formatacoes{});
    r = FormatacaoDoEstilo(estiloParagrafo.empty() ? std::string_view(estiloPadrao_) : estiloParagrafo)
            .Sobre(r);
    r = FormatacaoDoEstilo(run.estilo).Sobre(r);
    return run.formatacao.Sobre(r);
}

}  // namespace quizarno::leitura
