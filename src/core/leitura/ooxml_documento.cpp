#include "leitura/ooxml_documento.h"

#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

#include "cp1252/conversao.h"
#include "cp1252/texto.h"
#include "leitura/arvore_xml.h"
#include "leitura/medidas.h"
#include "leitura/mensagens.h"
#include "leitura/montagem.h"
#include "leitura/omml.h"
#include "leitura/ooxml_estilos.h"
#include "leitura/ooxml_nomes.h"
#include "leitura/ooxml_numeracao.h"
#include "leitura/ooxml_relacoes.h"
#include "leitura/simbolos.h"
#include "leitura/xml.h"

namespace quizarno::leitura {

using comum::Achado;
namespace {

using No = LeitorXml::No;

// What the reader does at a WordprocessingML element.
enum class Elemento {
    Outro,         // read through: runs, hyperlinks, smart tags, content controls, tables, fields' results
    Paragrafo,     // w:p
    Propriedades,  // w:pPr: style and numbering
    Run,           // w:r
    Formatacao,    // w:rPr: a run's formatting, and whether the run is hidden
    Texto,         // w:t
    Tabulacao,     // w:tab, w:ptab
    Quebra,        // w:br
    Retorno,       // w:cr
    Hifen,         // w:noBreakHyphen
    Simbolo,       // w:sym
    Campo,         // w:fldChar
    Desenho,       // w:drawing
    Vml,           // w:pict, w:object
    // An element of this kind is consumed together with its content, whereas Outro ignores just
    // the tag and still reads what is inside.
    Pulado,        // never text of the bank (below)
};

struct NomeElemento {
    std::string_view nome;
    Elemento elemento;
};

constexpr NomeElemento kElementos[] = {
    {"p", Elemento::Paragrafo},
    {"pPr", Elemento::Propriedades},
    {"r", Elemento::Run},
    {"rPr", Elemento::Formatacao},
    {"t", Elemento::Texto},
    {"tab", Elemento::Tabulacao},
    {"ptab", Elemento::Tabulacao},
    {"br", Elemento::Quebra},
    {"cr", Elemento::Retorno},
    {"noBreakHyphen", Elemento::Hifen},
    {"sym", Elemento::Simbolo},
    {"fldChar", Elemento::Campo},
    {"drawing", Elemento::Desenho},
    {"pict", Elemento::Vml},
    {"object", Elemento::Vml},
    // Deleted and moved-away text, field instructions, properties, and section settings (which name
    // the headers and footers).
    {"del", Elemento::Pulado},
    {"moveFrom", Elemento::Pulado},
    {"delText", Elemento::Pulado},
    {"delInstrText", Elemento::Pulado},
    {"instrText", Elemento::Pulado},
    {"sdtPr", Elemento::Pulado},
    {"sdtEndPr", Elemento::Pulado},
    {"tblPr", Elemento::Pulado},
    {"tblGrid", Elemento::Pulado},
    {"trPr", Elemento::Pulado},
    {"tcPr", Elemento::Pulado},
    {"sectPr", Elemento::Pulado},
    {"fldData", Elemento::Pulado},
    {"customXmlPr", Elemento::Pulado},
    {"smartTagPr", Elemento::Pulado},
};

class LeitorOoxml {
  public:
    LeitorOoxml(PacoteZip& pacote, const Relacoes& relacoes, NumeracaoOoxml& numeracao,
                const EstilosOoxml& estilos, std::string parte)
        : pacote_(pacote),
          relacoes_(relacoes),
          numeracao_(numeracao),
          estilos_(estilos),
          parte_(std::move(parte)),
          m_(pacote.Limites().total) {}

    // Reads the main part from `fluxo`.
    BancoLido Ler(Fluxo& fluxo) {
        LeitorXml x([&fluxo](char* destino, std::size_t n) { return fluxo.Ler(destino, n); });
        bool raiz = true;
        while (causa_.empty() && !m_.Excedeu() && x.Proximo()) {
            switch (x.Tipo()) {
                case No::Inicio:
                    if (raiz) {
                        if (!Eh(x, EspacoOoxml::W, "document"))
                            return Recusado(Mensagem(kCausaSemDocumento));
                        raiz = false;
                    }
                    Inicio(x);
                    break;
                case No::Fim:
                    Fim(x);
                    break;
                case No::Texto:
                    if (emTexto_ > 0 && Mostra(x.Valor()))
                        m_.Utf8(x.Valor());
                    break;
                case No::Outro:
                    break;
            }
        }
        if (!causa_.empty())
            return Recusado(std::move(causa_));
        if (!fluxo.Erro().empty())
            return Recusado(fluxo.Erro());
        if (m_.Excedeu())
            return Recusado(Mensagem(kCausaTextoGrande, {std::to_string(pacote_.Limites().total >> 20)}));
        if (x.Erro())
            return Recusado(Mensagem(kCausaXmlInvalido, {parte_}));
        if (raiz)
            return Recusado(Mensagem(kCausaSemDocumento));
        return m_.Concluir();
    }

  private:
    struct Blip {
        std::optional<std::string> embutida, vinculada, svg;
    };
    struct Paragrafo {
        NumeracaoParagrafo numeracao;
        std::optional<PropriedadesRun> marca;  // the paragraph mark's own w:rPr
        bool ocultoDeixado = false;            // hidden text of it was left out
    };
    // Whether `conteudo` (UTF-8; a symbol or a picture stands as any character) is shown here: not in a
    // field's instruction, not in a hidden run. Hidden content that is more than blanks is noted for the
    // finding of its paragraph.
    bool Mostra(std::string_view conteudo = "*") {
        if (ocultos_ > 0)
            return false;
        if (runs_.empty() || !runs_.back())
            return true;
        if (!paragrafos_.empty() && !cp1252::Apara(conteudo).empty())
            paragrafos_.back().ocultoDeixado = true;
        return false;
    }

    std::string_view EstiloDoParagrafo() const {
        return paragrafos_.empty() ? std::string_view()
                                   : std::string_view(paragrafos_.back().numeracao.estilo);
    }

    // Ends the innermost paragraph. One whose shown content is nothing because it was hidden (its text,
    // or only its mark) is left out as a whole; its number is still counted, as a word processor does.
    void FecharParagrafo() {
        Paragrafo p = std::move(paragrafos_.back());
        paragrafos_.pop_back();
        const Texto rotulo = numeracao_.Rotulo(p.numeracao);
        const bool marcaOculta = estilos_.Oculto(p.marca.value_or(PropriedadesRun{}), p.numeracao.estilo);
        if (p.ocultoDeixado)
            m_.Achado(comum::Gravidade::Aviso, Mensagem(kTextoOculto));
        if ((p.ocultoDeixado || marcaOculta) && m_.Vazio())
            m_.DescartarParagrafo();
        else
            m_.FecharParagrafo(rotulo);
    }

    // The namespace of the element where `x` stands. Its URI string stays the same for the whole part
    // (the parser's dictionary holds it), so the last answer is kept.
    EspacoOoxml Espaco(const LeitorXml& x) {
        const std::string_view uri = x.Espaco();
        // Compares addresses, not text, which is valid as long as equal URIs share one string. A
        // null uri_ forces the classification on the first call.
        if (uri.data() != uri_ || !uri_) {
            uri_ = uri.data();
            espaco_ = Classificar(uri);
        }
        return espaco_;
    }

    void Inicio(LeitorXml& x) {
        switch (Espaco(x)) {
            case EspacoOoxml::W:
                return InicioW(x);
            case EspacoOoxml::Mc:
                return Alternativa(x);
            case EspacoOoxml::Wp:
                if (x.Nome() == "extent")
                    extensao_ = {PixelsDeEmu(Emu(x.Atributo("cx"))), PixelsDeEmu(Emu(x.Atributo("cy")))};
                return;
            case EspacoOoxml::A:
                if (x.Nome() == "blip")
                    blip_ = Blip{AtributoOoxml(x, EspacoOoxml::R, "embed"),
                                 AtributoOoxml(x, EspacoOoxml::R, "link"),
                                 {}};
                return;
            case EspacoOoxml::Asvg:
                if (x.Nome() == "svgBlip" && blip_)
                    blip_->svg = AtributoOoxml(x, EspacoOoxml::R, "embed");
                return;
            case EspacoOoxml::V:
                if (x.Nome() == "imagedata") {
                    auto id = AtributoOoxml(x, EspacoOoxml::R, "id");
                    if (!id)
                        id = AtributoOoxml(x, EspacoOoxml::O, "relid");
                    if (id)
                        Figura(*id, false, vml_);
                } else if (const std::string_view n = x.Nome();
                           (n == "shape" || n == "rect" || n == "roundrect" || n == "oval" || n == "image")) {
                    const auto estilo = x.Atributo("style");
                    vml_ = TamanhoDeEstiloVml(estilo.value_or(""));
                }
                return;
            case EspacoOoxml::M:
                if (x.Nome() == "oMathPara" || x.Nome() == "oMath")
                    return Formula(x);
                return;
            case EspacoOoxml::O:
                if (x.Nome() == "OLEObject")
                    return ObjetoOle(x.Atributo("ProgID").value_or(""));
                return;
            default:
                return;
        }
    }

    // An object of a formula editor (MathType, the old Equation Editor) shows as the picture before it in
    // its w:object: that picture goes, with a word that it is a picture of a formula.
    void ObjetoOle(const std::string& programa) {
        if (ocultos_ > 0 || !ultimaFigura_ ||
            !(programa.starts_with("Equation.") || programa.starts_with("MathType")))
            return;
        m_.Achado(comum::Gravidade::Aviso,
                  Mensagem(kFormulaComoImagem, {m_.Imagem(*ultimaFigura_).nome, programa}));
        ultimaFigura_.reset();
    }

    // A Word formula, read whole: its TeX in the text (a math paragraph's formulas are display).
    void Formula(LeitorXml& x) {
        const bool paragrafo = x.Nome() == "oMathPara";
        // A run's WordprocessingML properties and the control properties say nothing of the formula.
        const ElementoXml formula = LerElemento(x, 200, [](const LeitorXml& e) {
            const std::string_view n = e.Nome();
            return (n == "rPr" && Classificar(e.Espaco()) == EspacoOoxml::W) || n == "ctrlPr";
        });
        if (ocultos_ > 0)
            return;
        auto uma = [this](const ElementoXml& e, bool exibida) {
            TexDaFormula t = OmmlParaTex(e);
            if (cp1252::Apara(t.tex).empty())
                return;
            m_.Formula(std::move(t.tex), exibida, t.estranhos);
        };
        if (!paragrafo)
            return uma(formula, false);
        for (const ElementoXml& f : formula.filhos)
            if (f.nome == "oMath")
                uma(f, true);
    }

    // The element's kind by its name; the names of one part are one string each, so a name met before
    // is found by its address.
    Elemento ElementoW(const LeitorXml& x) {
        // The map is keyed by the address of the name, so the table is searched once per distinct
        // name. It relies on the same stable strings as Espaco.
        const std::string_view n = x.Nome();
        if (const auto i = elementos_.find(n.data()); i != elementos_.end())
            return i->second;
        Elemento e = Elemento::Outro;
        for (const NomeElemento& d : kElementos)
            if (d.nome == n)
                e = d.elemento;
        elementos_.emplace(n.data(), e);
        return e;
    }

    void InicioW(LeitorXml& x) {
        switch (ElementoW(x)) {
            case Elemento::Paragrafo:
                m_.AbrirParagrafo();
                paragrafos_.emplace_back();
                return;
            case Elemento::Propriedades:
                return Propriedades(x);
            case Elemento::Run:
                // A run inside a hidden one (a text box drawn in it) is hidden with it.
                runs_.push_back((!runs_.empty() && runs_.back()) || estilos_.Oculto({}, EstiloDoParagrafo()));
                propriaDoRun_ = {};
                return Formatar();
            case Elemento::Formatacao:
                if (runs_.empty())
                    return x.Pular();
                {
                    const bool pai = runs_.size() > 1 && runs_[runs_.size() - 2];
                    propriaDoRun_ = LerPropriedadesRun(x);
                    runs_.back() = pai || estilos_.Oculto(propriaDoRun_, EstiloDoParagrafo());
                }
                return Formatar();
            case Elemento::Texto:
                ++emTexto_;
                return;
            case Elemento::Tabulacao:
                if (Mostra(""))
                    m_.Interno("\t");
                return;
            case Elemento::Quebra: {
                const std::string tipo = x.Atributo("type", x.Espaco()).value_or("");
                // A page or column break at the start of a paragraph only moves it to a new page.
                if (Mostra("") && ((tipo != "page" && tipo != "column") || !m_.Vazio()))
                    m_.QuebraDeLinha();
                return;
            }
            case Elemento::Retorno:
                if (Mostra(""))
                    m_.QuebraDeLinha();
                return;
            case Elemento::Hifen:
                if (Mostra())
                    m_.Interno("-");
                return;
            case Elemento::Simbolo:
                return Simbolo(x);
            case Elemento::Campo:
                return Campo(x.Atributo("fldCharType", x.Espaco()).value_or(""));
            case Elemento::Desenho:
                extensao_ = {};
                return;
            case Elemento::Vml:
                vml_ = {};
                ultimaFigura_.reset();
                return;
            case Elemento::Pulado:
                return x.Pular();
            case Elemento::Outro:
                return;
        }
    }

    // The formatting of the run where the reader stands, for the text that follows.
    void Formatar() { m_.Formatar(estilos_.Formatacao(propriaDoRun_, EstiloDoParagrafo())); }

    // Complex fields: their instruction is hidden, their result shown; fields nest.
    void Campo(std::string_view tipo) {
        // Each open field adds one to ocultos_ until its result begins. For a field nested in
        // another's instruction: begin gives 1, inner begin 2, inner separate 1, inner end 1,
        // outer separate 0. The inner result therefore stays hidden, as it is part of the outer
        // instruction, and the outer result shows.
        if (tipo == "begin") {
            campos_.push_back(false);
            ++ocultos_;
        } else if (tipo == "separate" && !campos_.empty() && !campos_.back()) {
            campos_.back() = true;
            --ocultos_;
        } else if (tipo == "end" && !campos_.empty()) {
            // A field without a separate mark has no result, so its share of ocultos_ is given
            // back here; otherwise the text after it would stay hidden.
            if (!campos_.back())
                --ocultos_;
            campos_.pop_back();
        }
    }

    void Fim(LeitorXml& x) {
        switch (Espaco(x)) {
            case EspacoOoxml::W:
                if (const Elemento e = ElementoW(x); e == Elemento::Paragrafo && !paragrafos_.empty()) {
                    FecharParagrafo();
                } else if (e == Elemento::Texto) {
                    --emTexto_;
                } else if (e == Elemento::Run && !runs_.empty()) {
                    runs_.pop_back();
                }
                return;
            case EspacoOoxml::A:
                if (x.Nome() == "blip" && blip_) {
                    const Blip b = *std::move(blip_);
                    blip_.reset();
                    if (b.svg && relacoes_.count(*b.svg))
                        Figura(*b.svg, false, extensao_);
                    else if (b.embutida)
                        Figura(*b.embutida, false, extensao_);
                    else if (b.vinculada)
                        Figura(*b.vinculada, true, extensao_);
                }
                return;
            case EspacoOoxml::Mc:
                if (x.Nome() == "AlternateContent" && !alternativas_.empty())
                    alternativas_.pop_back();
                return;
            default:
                return;
        }
    }

    // mc:AlternateContent: the first mc:Choice whose required namespaces this reader knows, else the
    // mc:Fallback; never two branches.
    void Alternativa(LeitorXml& x) {
        const std::string_view n = x.Nome();
        if (n == "AlternateContent") {
            alternativas_.push_back(false);
            return;
        }
        if (n != "Choice" && n != "Fallback")
            return;
        // A branch is read when it stands inside an open AlternateContent that has not used a
        // branch yet. This also guarantees that the stack is not empty when its top is set below.
        bool ler = !alternativas_.empty() && !alternativas_.back();
        if (ler && n == "Choice") {
            const std::string requer = x.Atributo("Requires").value_or("");
            std::size_t i = 0;
            // Requires is a list of prefixes separated by spaces, and one unknown namespace
            // rejects the branch. With "wps wp14", i goes from 0 to 4 to 9 and both prefixes are
            // looked up; a doubled space gives an empty piece, which is passed over.
            while (ler && i < requer.size()) {
                const std::size_t fim = std::min(requer.find(' ', i), requer.size());
                if (fim > i)
                    ler = EspacoEntendido(x.EspacoDoPrefixo(std::string_view(requer).substr(i, fim - i)));
                i = fim + 1;
            }
        }
        if (!ler)
            return x.Pular();
        alternativas_.back() = true;
    }

    // w:pPr: the paragraph's style, numbering and mark; nothing else of it matters here.
    void Propriedades(LeitorXml& x) {
        Paragrafo& paragrafo = paragrafos_.empty() ? descartado_ : paragrafos_.back();
        NumeracaoParagrafo& p = paragrafo.numeracao;
        while (x.Proximo()) {
            const bool w = Espaco(x) == EspacoOoxml::W;
            if (x.Tipo() == No::Fim && w && x.Nome() == "pPr")
                return;
            if (x.Tipo() != No::Inicio || !w)
                continue;
            const std::string_view n = x.Nome();
            if (n == "pStyle") {
                p.estilo = x.Atributo("val", x.Espaco()).value_or("");
            } else if (n == "numId" || n == "ilvl") {
                const std::string v = x.Atributo("val", x.Espaco()).value_or("");
                int i = 0;
                const auto [fim, erro] = std::from_chars(v.data(), v.data() + v.size(), i);
                if (erro != std::errc() || fim != v.data() + v.size())
                    continue;
                if (n == "numId")
                    p.numId = i;
                else if (i >= 0 && i < NumeracaoOoxml::kNiveis)
                    p.nivel = i;
            } else if (n == "rPr") {
                paragrafo.marca = LerPropriedadesRun(x);
            } else if (n == "pPrChange" || n == "sectPr" || n == "tabs") {
                x.Pular();
            }
        }
    }

    void Simbolo(LeitorXml& x) {
        if (!Mostra())
            return;
        const std::string fonte = x.Atributo("font", x.Espaco()).value_or("");
        const std::string codigo = x.Atributo("char", x.Espaco()).value_or("");
        unsigned c = 0;
        const auto [fim, erro] = std::from_chars(codigo.data(), codigo.data() + codigo.size(), c, 16);
        const auto u = erro == std::errc() && fim == codigo.data() + codigo.size()
                           ? SimboloParaUnicode(fonte, c)
                           : std::nullopt;
        if (u)
            m_.Caractere(*u);
        else
            m_.Achado(comum::Gravidade::Aviso, Mensagem(kSimboloSemCaractere, {fonte, codigo}));
    }

    void Figura(const std::string& id, bool vinculada, Tamanho exibido) {
        if (!Mostra())
            return;
        FiguraLida f;
        f.exibido = exibido;
        const auto r = relacoes_.find(id);
        if (r == relacoes_.end()) {
            f.nome = id;
        } else if (r->second.externa || vinculada) {
            f.nome = r->second.alvo;
            f.original = cp1252::DeUtf8(r->second.alvo);
            f.falta = Falta::Vinculada;
        } else {
            // A picture the document shows again (a logo in every question) is read from the package
            // once.
            f.nome = r->second.alvo;
            f.chave = r->second.alvo;
            if (!m_.FiguraConhecida(f.chave)) {
                Entrada e = pacote_.Ler(r->second.alvo);
                if (!e.erro.empty()) {
                    causa_ = std::move(e.erro);
                    return;
                }
                f.bytes = std::move(e.bytes);
            }
        }
        ultimaFigura_ = m_.Figura(std::move(f));
    }

    // An absent or unreadable size gives 0. Digits at the start are enough; whatever follows them
    // is ignored.
    static long long Emu(const std::optional<std::string>& s) {
        long long v = 0;
        if (s)
            std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    }

    PacoteZip& pacote_;
    const Relacoes& relacoes_;
    NumeracaoOoxml& numeracao_;
    const EstilosOoxml& estilos_;
    std::string parte_;
    Montagem m_;
    Texto causa_;  // a part past the limits or damaged: the whole bank is refused
    std::vector<Paragrafo> paragrafos_;
    Paragrafo descartado_;
    std::vector<bool> runs_;        // the open runs (a text box's nest in its anchor's): hidden or not
    PropriedadesRun propriaDoRun_;  // of the run where the reader stands
    int emTexto_ = 0;
    std::vector<bool> campos_;        // open fields: true once their shown result has begun
    int ocultos_ = 0;                 // open fields still in their instruction
    std::vector<bool> alternativas_;  // open mc:AlternateContent: true once a branch is being read
    std::optional<Blip> blip_;
    const char* uri_ = nullptr;
    std::unordered_map<const char*, Elemento> elementos_;
    EspacoOoxml espaco_ = EspacoOoxml::Outro;
    Tamanho extensao_, vml_;
    std::optional<std::size_t> ultimaFigura_;  // the picture of the w:pict or w:object being read
};

// Reads a part the document needs: its bytes, or the refusal in `causa`. Absent: no bytes, no cause.
std::optional<std::string> Parte(PacoteZip& pacote, const std::string& nome, Texto& causa) {
    Entrada e = pacote.Ler(nome);
    if (!e.erro.empty())
        causa = std::move(e.erro);
    return std::move(e.bytes);
}

}  // namespace

BancoLido LerOoxml(PacoteZip& pacote) {
    Texto causa;
    std::string principal;
    if (const auto rels = Parte(pacote, "_rels/.rels", causa)) {
        Relacoes doPacote;
        if (!LerRelacoes(*rels, "", doPacote))
            return Recusado(Mensagem(kCausaXmlInvalido, {"_rels/.rels"}));
        if (const Relacao* r = PorTipo(doPacote, "officeDocument"); r && !r->externa)
            principal = r->alvo;
    }
    if (!causa.empty())
        return Recusado(std::move(causa));
    if (principal.empty() && pacote.Tem("word/document.xml"))
        principal = "word/document.xml";
    if (principal.empty() || !pacote.Tem(principal))
        return Recusado(Mensagem(kCausaSemDocumento));

    Relacoes relacoes;
    const std::string parteRels = ParteDeRelacoes(principal);
    if (const auto rels = Parte(pacote, parteRels, causa); rels && !LerRelacoes(*rels, principal, relacoes))
        return Recusado(Mensagem(kCausaXmlInvalido, {parteRels}));
    NumeracaoOoxml numeracao;
    EstilosOoxml estilos;
    for (const std::string_view tipo : {"styles", "numbering"}) {
        const Relacao* r = PorTipo(relacoes, tipo);
        if (!causa.empty() || !r || r->externa)
            continue;
        const auto xml = Parte(pacote, r->alvo, causa);
        const bool lida = !xml || (tipo == "styles" ? numeracao.LerEstilos(*xml) && estilos.Ler(*xml)
                                                    : numeracao.LerNumeracao(*xml));
        if (!lida)
            return Recusado(Mensagem(kCausaXmlInvalido, {r->alvo}));
    }
    // The main part, the largest, is parsed as it is inflated.
    const std::unique_ptr<Fluxo> documento =
        causa.empty() ? pacote.AbrirPrincipal(principal, causa) : nullptr;
    if (!causa.empty())
        return Recusado(std::move(causa));
    if (!documento)
        return Recusado(Mensagem(kCausaSemDocumento));
    return LeitorOoxml(pacote, relacoes, numeracao, estilos, principal).Ler(*documento);
}

}  // namespace quizarno::leitura
