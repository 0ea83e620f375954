/*
 * Reads a list style into one entry per level and turns a paragraph's level into its label text.
 * LerEstiloLista consumes the reader up to the end of the style element, and RotuloOdf combines
 * the resulting style with counters that the caller keeps for each list. Each call to RotuloOdf
 * advances those counters, so paragraphs have to be passed once and in document order.
 */
#include "leitura/odf_listas.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "cp1252/conversao.h"
#include "leitura/odf_nomes.h"

namespace quizarno::leitura {
namespace {

using No = LeitorXml::No;

struct Formato {
    std::string_view nome;
    FormatoNumero formato;
};

// style:num-format; an empty one shows no number. Other scripts' numbers are written in digits.
constexpr Formato kFormatos[] = {
    {"1", FormatoNumero::Decimal},         {"a", FormatoNumero::LetraMinuscula},
    {"A", FormatoNumero::LetraMaiuscula},  {"i", FormatoNumero::RomanoMinusculo},
    {"I", FormatoNumero::RomanoMaiusculo}, {"", FormatoNumero::Nenhum},
};

constexpr std::pair<std::string_view, std::string_view> kSeparadores[] = {
    {"listtab", "\t"}, {"space", " "}, {"nothing", ""}};

// The whole string has to be a number that fits: an absent or empty value, "3x" or an overflow
// gives nullopt, and the callers then fall back to their defaults.
std::optional<long long> Inteiro(const std::optional<std::string>& s) {
    long long v = 0;
    if (!s)
        return std::nullopt;
    const auto [fim, erro] = std::from_chars(s->data(), s->data() + s->size(), v);
    if (erro != std::errc() || fim != s->data() + s->size())
        return std::nullopt;
    return v;
}

}  // namespace

EstiloLista LerEstiloLista(LeitorXml& x) {
    EstiloLista estilo;
    estilo.consecutiva = AtributoOdf(x, EspacoOdf::Text, "consecutive-numbering").value_or("") == "true";
    // Copied, because the name is compared again after the reader has moved on to other elements.
    const std::string fim(x.Nome());
    NivelOdf* nivel = nullptr;
    while (x.Proximo()) {
        if (x.Tipo() == No::Fim && x.Nome() == fim && ClassificarOdf(x.Espaco()) == EspacoOdf::Text)
            break;
        if (x.Tipo() != No::Inicio)
            continue;
        const EspacoOdf e = ClassificarOdf(x.Espaco());
        const std::string_view n = x.Nome();
        if (e == EspacoOdf::Text && (n.starts_with("list-level-style-") || n == "outline-level-style")) {
            const long long l = Inteiro(AtributoOdf(x, EspacoOdf::Text, "level")).value_or(1);
            // A level outside 1 to 10 leaves `nivel` null, so the label alignment nested in it is
            // skipped instead of changing the level read before.
            nivel = l >= 1 && l <= kNiveisOdf ? &estilo.niveis[static_cast<std::size_t>(l - 1)] : nullptr;
            if (!nivel)
                continue;
            *nivel = {};
            nivel->numerado = n == "list-level-style-number" || n == "outline-level-style";
            const std::string formato = AtributoOdf(x, EspacoOdf::Style, "num-format").value_or("");
            // An unknown format counts in digits. A missing one reads as the empty format, which
            // turns numbering off for the level.
            nivel->formato = FormatoNumero::Decimal;
            for (const Formato& f : kFormatos)
                if (f.nome == formato)
                    nivel->formato = f.formato;
            if (nivel->formato == FormatoNumero::Nenhum)
                nivel->numerado = false;
            if (AtributoOdf(x, EspacoOdf::Style, "num-letter-sync").value_or("") == "true")
                nivel->letras = Letras::Repetidas;
            nivel->prefixo = cp1252::DeUtf8(AtributoOdf(x, EspacoOdf::Style, "num-prefix").value_or(""));
            nivel->sufixo = cp1252::DeUtf8(AtributoOdf(x, EspacoOdf::Style, "num-suffix").value_or(""));
            nivel->inicio = Inteiro(AtributoOdf(x, EspacoOdf::Text, "start-value")).value_or(1);
            // Limited to the level's own depth, so the first shown level in RotuloOdf cannot fall
            // below zero: at level 3, a value of 5 becomes 3.
            nivel->niveisMostrados = static_cast<int>(std::clamp<long long>(
                Inteiro(AtributoOdf(x, EspacoOdf::Text, "display-levels")).value_or(1), 1, l));
        } else if (e == EspacoOdf::Style && n == "list-level-label-alignment" && nivel) {
            const std::string seguido =
                AtributoOdf(x, EspacoOdf::Text, "label-followed-by").value_or("listtab");
            for (const auto& [nome, texto] : kSeparadores)
                if (nome == seguido)
                    nivel->separador = Texto(texto);
        }
    }
    return estilo;
}

Texto RotuloOdf(const EstiloLista& estilo, ContagemOdf& c, int nivel, std::optional<long long> reinicio) {
    if (nivel < 0 || nivel >= kNiveisOdf)
        return {};
    const auto l = static_cast<std::size_t>(nivel);
    const NivelOdf& def = estilo.niveis[l];
    if (estilo.consecutiva) {
        // An explicit restart wins, then the next number, then the level's start value. The count
        // moves on even when this level shows no label.
        c.consecutivo = reinicio ? *reinicio : c.consecutivoIniciado ? c.consecutivo + 1 : def.inicio;
        c.consecutivoIniciado = true;
        if (!def.numerado)
            return {};
        return def.prefixo + Numero(def.formato, c.consecutivo, def.letras) + def.sufixo + def.separador;
    }
    c.valor[l] = reinicio ? *reinicio : c.iniciado[l] ? c.valor[l] + 1 : def.inicio;
    c.iniciado[l] = true;
    // Deeper levels keep their old value but count as not begun, so their next paragraph takes the
    // start value again.
    for (std::size_t k = l + 1; k < kNiveisOdf; ++k)
        c.iniciado[k] = false;
    if (!def.numerado)
        return {};
    Texto r = def.prefixo;
    // With `nivel` 2 and two levels shown, k runs from 1 to 2, and counts 3 and 2 give "3.2". An
    // upper level not yet begun shows its start value, and one without a format is written in
    // digits.
    for (std::size_t k = l + 1 - static_cast<std::size_t>(def.niveisMostrados); k <= l; ++k) {
        const NivelOdf& n = estilo.niveis[k];
        r += Numero(n.formato == FormatoNumero::Nenhum ? FormatoNumero::Decimal : n.formato,
                    c.iniciado[k] ? c.valor[k] : n.inicio, n.letras);
        if (k < l)
            r += '.';
    }
    r += def.sufixo;
    r += def.separador;
    return r;
}

}  // namespace quizarno::leitura
