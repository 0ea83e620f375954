/*
 * Computes the bold, italic, underline, strike and script formatting of a .docx run by laying
 * partial settings over one another. LerEstilos stores what each paragraph or character style sets
 * itself, with its base's id, and keeps the document defaults apart. DoEstilo follows the base
 * chain at each query, so styles may appear in the part in any order. DoRun then stacks defaults,
 * paragraph style, character style and the run's own settings, which LerPropriedadesDeRun can
 * supply. LerEstilos has to run before DoRun for the styles to count.
 */
#include "leitura/ooxml_formatacao.h"

#include "leitura/ooxml_nomes.h"

namespace quizarno::leitura {
namespace {

using comum::Formatacao;

// An on/off property: on when it has no value or one of the spellings of true.
bool Ligada(const LeitorXml& x) {
    // The attribute is looked up in the element's own namespace, so the transitional and Strict
    // spellings both match. Treating "none" as off here lets w:u share this test with the plain
    // switches.
    const auto v = x.Atributo("val", x.Espaco());
    return !v || !(*v == "0" || *v == "false" || *v == "off" || *v == "none");
}

}  // namespace

FormatacaoParcial LerPropriedadesDeRun(LeitorXml& x, std::string* estilo) {
    FormatacaoParcial r;
    while (x.Proximo()) {
        const bool w = Classificar(x.Espaco()) == EspacoOoxml::W;
        if (x.Tipo() == LeitorXml::No::Fim && w && x.Nome() == "rPr")
            break;
        if (x.Tipo() != LeitorXml::No::Inicio || !w)
            continue;
        const std::string_view n = x.Nome();
        if (n == "rPrChange") {
            // The recorded change holds a w:rPr of its own, whose end tag would otherwise end this
            // loop early and whose old settings would be taken as current.
            x.Pular();
        } else if (n == "rStyle") {
            if (estilo)
                *estilo = x.Atributo("val", x.Espaco()).value_or("");
        } else if (n == "b") {
            r.Define(Formatacao::Negrito, Ligada(x));
        } else if (n == "i") {
            r.Define(Formatacao::Italico, Ligada(x));
        } else if (n == "u") {
            r.Define(Formatacao::Sublinhado, Ligada(x));
        } else if (n == "strike" || n == "dstrike") {
            // Either strikes through; only the one set on says so when the other is off.
            const bool v = Ligada(x);
            if (v || !r.valores[static_cast<std::size_t>(Formatacao::Tachado)])
                r.Define(Formatacao::Tachado, v);
        } else if (n == "vertAlign") {
            const std::string v = x.Atributo("val", x.Espaco()).value_or("");
            // Each value settles both properties: "subscript" sets superscript off, and "baseline"
            // sets both off over whatever a style says.
            r.Define(Formatacao::Sobrescrito, v == "superscript");
            r.Define(Formatacao::Subscrito, v == "subscript");
        }
    }
    return r;
}

bool FormatacaoOoxml::LerEstilos(std::string_view xml) {
    LeitorXml x(xml);
    std::string atual;
    bool emEstilo = false, emPadrao = false;
    while (x.Proximo()) {
        const bool w = Classificar(x.Espaco()) == EspacoOoxml::W;
        if (!w)
            continue;
        const std::string_view n = x.Nome();
        if (x.Tipo() == LeitorXml::No::Fim) {
            if (n == "style")
                emEstilo = false;
            else if (n == "rPrDefault")
                emPadrao = false;
            continue;
        }
        if (x.Tipo() != LeitorXml::No::Inicio)
            continue;
        if (n == "style") {
            const std::string tipo = x.Atributo("type", x.Espaco()).value_or("paragraph");
            atual = x.Atributo("styleId", x.Espaco()).value_or("");
            // Other kinds, such as table styles, are not stored: with the flag off, their
            // w:basedOn and w:rPr are passed over.
            emEstilo = tipo == "paragraph" || tipo == "character";
            if (emEstilo)
                estilos_[atual];
            if (tipo == "paragraph" && x.Atributo("default", x.Espaco()).value_or("") == "1")
                paragrafoPadrao_ = atual;
        } else if (n == "basedOn" && emEstilo) {
            estilos_[atual].base = x.Atributo("val", x.Espaco()).value_or("");
        } else if (n == "rPrDefault") {
            emPadrao = true;
        } else if (n == "rPr" && (emEstilo || emPadrao)) {
            const FormatacaoParcial p = LerPropriedadesDeRun(x);
            if (emPadrao)
                padrao_ = p;
            else
                estilos_[atual].propriedades = p;
        } else if (n == "pPr" || n == "tblPr" || n == "tblStylePr") {
            // A w:pPr can hold the paragraph mark's w:rPr, which must not be taken for the style's
            // own.
            x.Pular();
        }
    }
    return !x.Erro();
}

FormatacaoParcial FormatacaoOoxml::DoEstilo(std::string_view id) const {
    // The chain from the style down to its root, each laid over the one it is based on (a loop in the
    // chain stops it).
    FormatacaoParcial r;
    std::string atual(id);
    // What is gathered so far goes on top at each step, so the nearer style wins. In a loop the
    // repeated layers change nothing, and the step limit ends it. An unknown id just ends the
    // chain.
    for (int passos = 0; passos < 32 && !atual.empty(); ++passos) {
        const auto e = estilos_.find(atual);
        if (e == estilos_.end())
            break;
        r = r.Sobre(e->second.propriedades);
        atual = e->second.base;
    }
    return r;
}

Formatacoes FormatacaoOoxml::DoRun(std::string_view estiloParagrafo, std::string_view estiloRun,
                                   const FormatacaoParcial& propria) const {
    // Starting from a full set of values gives each property an answer in the end. If the
    // paragraph style sets bold on, the character style sets it off and the run sets only italic,
    // the result is italic without bold.
    Formatacoes r = padrao_.Sobre(Formatacoes{});
    r = DoEstilo(estiloParagrafo.empty() ? std::string_view(paragrafoPadrao_) : estiloParagrafo).Sobre(r);
    r = DoEstilo(estiloRun).Sobre(r);
    return propria.Sobre(r);
}

}  // namespace quizarno::leitura
