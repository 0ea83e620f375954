/*
 * Rebuilds the automatic number of each .docx paragraph. LerNumeracao loads the abstract
 * numberings and their instances, and LerEstilos loads the numbering that styles carry; both must
 * be done before the first Rotulo. Rotulo finds the paragraph's instance and level, advances the
 * counters kept for the abstract numbering, and expands the level's text into a label. Since the
 * counters live on between calls, it has to be called once per paragraph, in document order.
 * AbstrataDe and NivelEfetivo settle which definition of a level applies.
 */
#include "leitura/ooxml_numeracao.h"

#include <algorithm>
#include <charconv>

#include "cp1252/conversao.h"
#include "leitura/ooxml_nomes.h"
#include "leitura/xml.h"

namespace quizarno::leitura {
namespace {

using No = LeitorXml::No;

struct Formato {
    std::string_view nome;
    FormatoNumero formato;
};

// w:numFmt values; any other one (ordinal, cardinalText, …) is shown in decimal digits.
constexpr Formato kFormatos[] = {
    {"decimal", FormatoNumero::Decimal},
    {"decimalZero", FormatoNumero::DecimalZero},
    {"lowerLetter", FormatoNumero::LetraMinuscula},
    {"upperLetter", FormatoNumero::LetraMaiuscula},
    {"lowerRoman", FormatoNumero::RomanoMinusculo},
    {"upperRoman", FormatoNumero::RomanoMaiusculo},
    {"bullet", FormatoNumero::Nenhum},
    {"none", FormatoNumero::Nenhum},
};

struct Sufixo {
    std::string_view nome;
    std::string_view texto;
};

// A w:suff value not listed here leaves the level's separator as it was, a tab by default.
constexpr Sufixo kSufixos[] = {{"tab", "\t"}, {"space", " "}, {"nothing", ""}};

std::optional<std::string> Val(const LeitorXml& x) {
    return x.Atributo("val", x.Espaco());
}

// The whole string must be a number: "12" gives 12, while "12a", " 12", an empty string and a
// value too large for long long give nothing.
std::optional<long long> Inteiro(const std::optional<std::string>& s) {
    long long v = 0;
    if (!s || s->empty())
        return std::nullopt;
    const auto [fim, erro] = std::from_chars(s->data(), s->data() + s->size(), v);
    if (erro != std::errc() || fim != s->data() + s->size())
        return std::nullopt;
    return v;
}

std::optional<int> Pequeno(const std::optional<std::string>& s) {
    const auto v = Inteiro(s);
    if (!v || *v < INT32_MIN || *v > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(*v);
}

// Levels index arrays of kNiveis entries, so anything outside 0 to 8 is treated as absent.
std::optional<int> NivelValido(const std::optional<std::string>& s) {
    const auto v = Pequeno(s);
    if (!v || *v < 0 || *v >= NumeracaoOoxml::kNiveis)
        return std::nullopt;
    return v;
}

// Markup compatibility in these parts: no extension of them is needed, so the fallback is always read.
bool PularEscolha(LeitorXml& x) {
    if (Classificar(x.Espaco()) == EspacoOoxml::Mc && x.Nome() == "Choice") {
        x.Pular();
        // True tells the caller that the element is consumed and that it should move on to the
        // next node.
        return true;
    }
    return false;
}

}  // namespace

// The reader's place in the tree is kept in four variables, set at a start tag and cleared at the
// matching end tag: the open abstractNum, num and lvlOverride, and the level being filled. A child
// element takes effect only while the parent it needs is open.
bool NumeracaoOoxml::LerNumeracao(std::string_view xml) {
    LeitorXml x(xml);
    constexpr int kNenhum = -1;  // ids and levels are never negative
    int abstrata = kNenhum, instancia = kNenhum, sobreposto = kNenhum;
    Nivel* nivel = nullptr;
    while (x.Proximo()) {
        if (x.Tipo() == No::Fim) {
            if (Classificar(x.Espaco()) != EspacoOoxml::W)
                continue;
            const std::string_view n = x.Nome();
            if (n == "abstractNum")
                abstrata = kNenhum;
            else if (n == "num")
                instancia = kNenhum;
            else if (n == "lvlOverride")
                sobreposto = kNenhum;
            else if (n == "lvl")
                nivel = nullptr;
            continue;
        }
        if (x.Tipo() != No::Inicio || PularEscolha(x) || Classificar(x.Espaco()) != EspacoOoxml::W)
            continue;
        const std::string_view n = x.Nome();
        if (n == "abstractNum") {
            // A missing, unreadable or negative id becomes kNenhum, and the element's contents are
            // then ignored. A repeated id starts again from an empty definition.
            abstrata = std::max(kNenhum, Pequeno(x.Atributo("abstractNumId", x.Espaco())).value_or(kNenhum));
            if (abstrata != kNenhum)
                abstratas_[abstrata] = {};
        } else if (n == "num") {
            instancia = std::max(kNenhum, Pequeno(x.Atributo("numId", x.Espaco())).value_or(kNenhum));
            if (instancia != kNenhum)
                instancias_[instancia] = {};
        } else if (n == "abstractNumId" && instancia != kNenhum) {
            // An unreadable reference becomes -1, which is never a key of abstratas_, so Rotulo
            // gives no label for such an instance.
            instancias_[instancia].abstrata = Pequeno(Val(x)).value_or(kNenhum);
        } else if (n == "lvlOverride" && instancia != kNenhum) {
            sobreposto = NivelValido(x.Atributo("ilvl", x.Espaco())).value_or(kNenhum);
        } else if (n == "startOverride" && instancia != kNenhum && sobreposto != kNenhum) {
            instancias_[instancia].inicioForcado[sobreposto] = Inteiro(Val(x));
        } else if (n == "numStyleLink" && abstrata != kNenhum) {
            abstratas_[abstrata].estiloNumeracao = Val(x).value_or("");
        } else if (n == "lvl") {
            const int i = NivelValido(x.Atributo("ilvl", x.Espaco())).value_or(kNenhum);
            nivel = nullptr;
            // Inside a w:lvlOverride the level comes from the override's own w:ilvl, and the new
            // definition starts from the defaults: it replaces the abstract level whole, without
            // merging. Outside one, the w:lvl fills its place in the open abstractNum.
            if (instancia != kNenhum && sobreposto != kNenhum)
                nivel = &instancias_[instancia].nivelForcado[sobreposto].emplace();
            else if (abstrata != kNenhum && i != kNenhum)
                nivel = &abstratas_[abstrata].niveis[i];
        } else if (n == "pPr" || n == "rPr" || n == "numPicBullet") {
            x.Pular();
        } else if (nivel) {
            if (n == "start") {
                nivel->inicio = Inteiro(Val(x)).value_or(0);
            } else if (n == "numFmt") {
                const std::string v = Val(x).value_or("");
                // Decimal is set first so that a format missing from the table falls back to it.
                nivel->formato = FormatoNumero::Decimal;
                for (const Formato& f : kFormatos)
                    if (f.nome == v)
                        nivel->formato = f.formato;
            } else if (n == "lvlText") {
                // The text is converted at once because Rotulo copies it byte by byte into a
                // Windows-1252 label.
                nivel->texto = cp1252::DeUtf8(Val(x).value_or(""));
            } else if (n == "lvlRestart") {
                nivel->reinicio = Pequeno(Val(x)).value_or(-1);
            } else if (n == "suff") {
                const std::string v = Val(x).value_or("");
                for (const Sufixo& s : kSufixos)
                    if (s.nome == v)
                        nivel->sufixo = s.texto;
            } else if (n == "isLgl") {
                nivel->legal = Ligado(Val(x));
            } else if (n == "pStyle") {
                nivel->estilo = Val(x).value_or("");
            }
        }
    }
    return !x.Erro();
}

// Unlike the run properties, w:pPr is entered here, because the style's w:numId and w:ilvl lie
// inside it, in w:numPr.
bool NumeracaoOoxml::LerEstilos(std::string_view xml) {
    LeitorXml x(xml);
    Estilo* estilo = nullptr;
    while (x.Proximo()) {
        if (x.Tipo() == No::Fim) {
            if (x.Nome() == "style" && Classificar(x.Espaco()) == EspacoOoxml::W)
                estilo = nullptr;
            continue;
        }
        if (x.Tipo() != No::Inicio || PularEscolha(x) || Classificar(x.Espaco()) != EspacoOoxml::W)
            continue;
        const std::string_view n = x.Nome();
        if (n == "style") {
            const std::string id = x.Atributo("styleId", x.Espaco()).value_or("");
            estilo = &estilos_[id];
            // A missing w:default has to become "0", as Ligado would take its absence as on.
            if (x.Atributo("type", x.Espaco()).value_or("paragraph") == "paragraph" &&
                Ligado(x.Atributo("default", x.Espaco()).value_or("0")))
                estiloPadrao_ = id;
        } else if (n == "docDefaults" || n == "latentStyles" || n == "rPr" || n == "pPrChange" ||
                   n == "rPrChange" || n == "tblPr" || n == "trPr" || n == "tcPr" || n == "tblStylePr") {
            // Among these, w:pPrChange matters most: it records earlier paragraph properties,
            // whose w:numId and w:ilvl would overwrite the current ones.
            x.Pular();
        } else if (estilo) {
            if (n == "basedOn")
                estilo->base = Val(x).value_or("");
            else if (n == "numId")
                estilo->numId = Pequeno(Val(x));
            else if (n == "ilvl")
                estilo->nivel = NivelValido(Val(x));
        }
    }
    return !x.Erro();
}

int NumeracaoOoxml::AbstrataDe(const Instancia& instancia) const {
    int a = instancia.abstrata;
    // A numbering that links to a numbering style takes its levels from the style's own numbering.
    for (int passos = 0; passos < 4; ++passos) {
        // For example, if abstract 1 links to a style whose numId is 5 and instance 5 uses
        // abstract 2, the result is 2. A broken link keeps the last id reached, and the step limit
        // ends a loop of links.
        const auto it = abstratas_.find(a);
        if (it == abstratas_.end() || it->second.estiloNumeracao.empty())
            break;
        const auto e = estilos_.find(it->second.estiloNumeracao);
        if (e == estilos_.end() || !e->second.numId)
            break;
        const auto i = instancias_.find(*e->second.numId);
        if (i == instancias_.end() || i->second.abstrata == a)
            break;
        a = i->second.abstrata;
    }
    return a;
}

const NumeracaoOoxml::Nivel& NumeracaoOoxml::NivelEfetivo(const Instancia& instancia, int abstrata,
                                                          int nivel) const {
    // An instance's override wins over the abstract level. Without one, the abstract numbering
    // must exist, since at() throws for an unknown id; Rotulo checks that before calling.
    if (instancia.nivelForcado[nivel])
        return *instancia.nivelForcado[nivel];
    return abstratas_.at(abstrata).niveis[nivel];
}

Texto NumeracaoOoxml::Rotulo(const NumeracaoParagrafo& p) {
    // The style chain, the paragraph's style first and each style's base after it, gives what the
    // paragraph does not say itself: the nearest numId and, apart from it, the nearest level.
    std::optional<int> numId = p.numId;
    std::optional<int> nivel = p.nivel;
    // The views point at keys of estilos_, which doesn't change during this call. The array's size
    // also bounds the walk, so styles based on each other in a loop cannot keep it going.
    std::array<std::string_view, 32> cadeia;
    std::size_t passos = 0;
    for (auto e = estilos_.find(p.estilo.empty() ? estiloPadrao_ : p.estilo);
         e != estilos_.end() && passos < cadeia.size() && (!numId || !nivel);
         e = estilos_.find(e->second.base)) {
        cadeia[passos++] = e->first;
        if (!numId)
            numId = e->second.numId;
        if (!nivel)
            nivel = e->second.nivel;
        if (e->second.base.empty())
            break;
    }
    // Zero counts as a found numId: in the paragraph it hides the style's numbering, and in a
    // style it hides that of its bases.
    if (!numId || *numId == 0)
        return {};
    const auto i = instancias_.find(*numId);
    if (i == instancias_.end())
        return {};
    const Instancia& instancia = i->second;
    const int abstrata = AbstrataDe(instancia);
    if (!abstratas_.count(abstrata))
        return {};
    // No level anywhere: the level that names the nearest style of the chain, if one does.
    for (std::size_t j = 0; !nivel && j < passos; ++j)
        for (int k = 0; k < kNiveis; ++k)
            if (NivelEfetivo(instancia, abstrata, k).estilo == cadeia[j])
                nivel = k;
    // The level indexes the nine-entry arrays directly, so one given by the paragraph must be 0 to
    // 8.
    const int l = nivel.value_or(0);
    // The key is the abstract id after links are followed, so two instances over one abstract
    // share the counters: after 1 and 2 from the first, the second goes on with 3.
    Contagem& c = contagens_[abstrata];
    // The insertion succeeds only the first time an instance is met, so its forced starts are
    // queued once. Each then waits until its level is used.
    if (usadas_.insert(*numId).second)
        for (int k = 0; k < kNiveis; ++k)
            if (instancia.inicioForcado[k])
                c.reinicio[k] = instancia.inicioForcado[k];

    const Nivel& def = NivelEfetivo(instancia, abstrata, l);
    // A queued start wins over counting on and is used up. Otherwise a level already running goes
    // up by one, and one that is new or was reset takes its start: with start 1, the first two
    // paragraphs get 1 and 2.
    if (c.reinicio[l]) {
        c.valor[l] = *c.reinicio[l];
        c.reinicio[l].reset();
    } else {
        c.valor[l] = c.iniciado[l] ? c.valor[l] + 1 : def.inicio;
    }
    c.iniciado[l] = true;
    // Only the started mark is cleared, so a deeper level takes its start again at its next use.
    // With no w:lvlRestart, any shallower level resets it. With 1 on level index 2, only level
    // index 0 does, because 0 < 1 but 1 is not. With 0, nothing does.
    for (int k = l + 1; k < kNiveis; ++k) {
        int ate = NivelEfetivo(instancia, abstrata, k).reinicio;  // restarts when a level above `ate` is used
        if (ate < 0 || ate > k)
            ate = k;
        if (ate != 0 && l < ate)
            c.iniciado[k] = false;
    }
    // This comes after the counting, so a bullet or a level without text still advances its
    // counter and resets the deeper ones.
    if (def.formato == FormatoNumero::Nenhum || def.texto.empty())
        return {};

    Texto r;
    for (std::size_t j = 0; j < def.texto.size(); ++j) {
        const char ch = def.texto[j];
        // One digit from 1 to 9 follows the sign, so "%10" is the first level's number and then a
        // "0". Any other "%" is copied as it stands.
        if (ch == '%' && j + 1 < def.texto.size() && def.texto[j + 1] >= '1' && def.texto[j + 1] <= '9') {
            const int k = def.texto[++j] - '1';
            const Nivel& outro = NivelEfetivo(instancia, abstrata, k);
            // A level not running shows its start without being marked as started. With "%1.%2" on
            // the second level, counters 3 and 2 give "3.2"; if the first level was never used and
            // starts at 1, it shows "1.2".
            const long long v = (k == l || c.iniciado[k]) ? c.valor[k] : outro.inicio;
            // The legal style turns only the shallower levels' numbers decimal, so a roman "II"
            // above shows as 2; the level's own number keeps its format.
            const FormatoNumero f = def.legal && k < l ? FormatoNumero::Decimal : outro.formato;
            r += Numero(f, v);
        } else {
            r += ch;
        }
    }
    // An empty label gets no separator, so the caller never receives a lone tab or blank.
    if (r.empty())
        return {};
    r += def.sufixo;
    return r;
}

}  // namespace quizarno::leitura
