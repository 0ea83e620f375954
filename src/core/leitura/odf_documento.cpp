#include "leitura/odf_documento.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "cp1252/conversao.h"
#include "cp1252/texto.h"
#include "leitura/arvore_xml.h"
#include "leitura/base64.h"
#include "leitura/mathml.h"
#include "leitura/medidas.h"
#include "leitura/mensagens.h"
#include "leitura/montagem.h"
#include "leitura/odf_estilos.h"
#include "leitura/odf_listas.h"
#include "leitura/odf_nomes.h"
#include "leitura/ooxml_relacoes.h"
#include "leitura/xml.h"

namespace quizarno::leitura {
namespace {

using No = LeitorXml::No;

constexpr std::string_view kEspacoMathml = "http://www.w3.org/1998/Math/MathML";

// The four blanks that collapse. A no-break space is not among them, so it stays in the text as a
// character.
bool EspacoBranco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Elements of the text whose content is not text of the bank: tracked deletions, notes, ruby
// annotations, and the declarations and templates of fields and indexes.
constexpr std::string_view kPulados[] = {
    "tracked-changes",      "note", "ruby-text", "sequence-decls", "variable-decls", "user-field-decls",
    "dde-connection-decls",
};

// A picture's xlink:href that points outside the package: a URL, or a path from the document's folder.
bool ForaDoPacote(std::string_view href) {
    if (href.starts_with("/") || href.starts_with("../") || href.starts_with("\\"))
        return true;
    const std::size_t doisPontos = href.find(':');
    return doisPontos != std::string_view::npos && doisPontos < href.find('/');
}

class LeitorOdf {
  public:
    // `pacote` is null for a flat document, and a picture with an xlink:href is then taken as
    // linked. It is not owned and has to outlive the reader.
    LeitorOdf(PacoteZip* pacote, std::uint64_t limite) : pacote_(pacote), limite_(limite), m_(limite) {}

    // The text has grown past the limit: the reading stopped there.
    bool Excedeu() const { return m_.Excedeu(); }

    // Reads one XML part (styles.xml, content.xml, or the whole flat document), held whole or read as it
    // is inflated. False when it is not well-formed, or cannot be had.
    bool Ler(std::string_view xml) {
        LeitorXml x(xml);
        return Ler(x);
    }
    bool Ler(Fluxo& fluxo) {
        LeitorXml x([&fluxo](char* destino, std::size_t n) { return fluxo.Ler(destino, n); });
        return Ler(x);
    }

    BancoLido Concluir() {
        // The order matters: a reading cut short by a bad part or by the limit may not have
        // reached office:text, and would otherwise be reported as having no document.
        if (!causa_.empty())
            return Recusado(std::move(causa_));
        if (m_.Excedeu())
            return Recusado(Mensagem(kCausaTextoGrande, {std::to_string(limite_ >> 20)}));
        if (!temTexto_)
            return Recusado(Mensagem(kCausaSemDocumento));
        return m_.Concluir();
    }

  private:
    bool Ler(LeitorXml& x) {
        while (causa_.empty() && !m_.Excedeu() && x.Proximo()) {
            switch (x.Tipo()) {
                case No::Inicio:
                    Inicio(x);
                    break;
                case No::Fim:
                    Fim(x);
                    break;
                case No::Texto:
                    Caracteres(x.Valor());
                    break;
                case No::Outro:
                    break;
            }
        }
        return !x.Erro();
    }

    enum class Contexto { Paragrafo, Desenho };
    struct Paragrafo {
        cp1252::Texto rotulo;
        // A blank of the character data here is dropped: at the paragraph's start and just after another
        // such blank. Anything else (text, text:s, a tab, a line break, a frame) makes the next one count.
        bool engoleBranco = true;
        bool oculto = false;         // its style hides its text
        std::vector<bool> spans;     // the open spans: whether each hides its text
        bool ocultoDeixado = false;  // hidden text of it was left out
        bool campoOculto = false;    // a text:hidden-paragraph hides it whole
        bool Oculto() const { return spans.empty() ? oculto : spans.back(); }
    };
    struct Lista {
        std::string estilo;
        ContagemOdf* contagem = nullptr;
        int nivel = 0;
        bool itemNumerado = true;  // the current item's label is given (or it is a header: none)
        std::optional<long long> reinicio;
        std::string sobreposto;  // the current item's text:style-override: its label's list style
    };

    void Inicio(LeitorXml& x) {
        const std::string_view n = x.Nome();
        switch (ClassificarOdf(x.Espaco())) {
            case EspacoOdf::Office:
                if (n == "master-styles" || n == "annotation" || n == "forms")
                    return x.Pular();
                if (n == "text")
                    temTexto_ = true;
                else if (n == "binary-data")
                    binario_.clear();
                return;
            case EspacoOdf::Style:
                if (n == "style")
                    estilos_.Iniciar(x);
                else if (n == "text-properties")
                    estilos_.PropriedadesDeTexto(x);
                return;
            case EspacoOdf::Text:
                return InicioTexto(x);
            case EspacoOdf::Draw:
                return InicioDesenho(x);
            case EspacoOdf::Svg:
                if (n == "title" || n == "desc")
                    x.Pular();
                return;
            default:
                if (n == "math" && x.Espaco() == kEspacoMathml)
                    FormulaDe(LerElemento(x));
                return;
        }
    }

    // A formula object: its MathML, from the package's part or held in the document itself. The frame's
    // picture of it is then left out.
    void ObjetoDeFormula(LeitorXml& x) {
        const auto href = AtributoOdf(x, EspacoOdf::Xlink, "href");
        if (!href || href->empty() || !pacote_ || ForaDoPacote(*href))
            return;
        std::string parte = ResolverAlvo("", *href);
        if (parte.ends_with("/"))
            parte.pop_back();
        Entrada e = pacote_->Ler(parte + "/content.xml");
        if (!e.erro.empty() || !e.bytes)
            return;
        // LibreOffice's older objects name a DTD, which the reader refuses: the declaration is left out.
        std::string& xml = *e.bytes;
        if (const std::size_t d = xml.find("<!DOCTYPE"); d != std::string::npos && d < 512) {
            const std::size_t fim = xml.find('>', d);
            if (fim != std::string::npos && xml.find('[', d) > fim)
                xml.erase(d, fim + 1 - d);
        }
        LeitorXml objeto(xml);
        while (objeto.Proximo())
            if (objeto.Tipo() == No::Inicio && objeto.Nome() == "math" && objeto.Espaco() == kEspacoMathml)
                return FormulaDe(LerElemento(objeto));
    }

    void FormulaDe(const ElementoXml& math) {
        if (!EmParagrafo() && !m_.Aberto())
            return;
        TexDaFormula t = MathmlParaTex(math);
        if (cp1252::Apara(t.tex).empty())
            return;
        if (EmParagrafo() && paragrafos_.back().Oculto()) {
            paragrafos_.back().ocultoDeixado = true;
            return;
        }
        imagemTomada_ = true;
        if (EmParagrafo())
            paragrafos_.back().engoleBranco = false;
        m_.Formula(std::move(t.tex), false, t.estranhos);
    }

    void InicioTexto(LeitorXml& x) {
        const std::string_view n = x.Nome();
        if (n == "p" || n == "h") {
            AbrirParagrafo(x, n == "h");
            formatacoes_.push_back(
                estilos_.FormatacaoDoParagrafo(AtributoOdf(x, EspacoOdf::Text, "style-name").value_or("")));
            m_.Formatar(formatacoes_.back());
        } else if (n == "s") {
            const auto c = Inteiro(AtributoOdf(x, EspacoOdf::Text, "c")).value_or(1);
            Conteudo(std::string(static_cast<std::size_t>(std::clamp<long long>(c, 1, 1000)), ' '));
        } else if (n == "tab") {
            Conteudo("\t");
        } else if (n == "span" || n == "a") {
            if (n == "span") {
                const Formatacoes fora = formatacoes_.empty() ? Formatacoes{} : formatacoes_.back();
                formatacoes_.push_back(estilos_.FormatacaoDoTexto(
                    AtributoOdf(x, EspacoOdf::Text, "style-name").value_or(""), fora));
                m_.Formatar(formatacoes_.back());
            }
            if (!paragrafos_.empty()) {
                Paragrafo& p = paragrafos_.back();
                const auto oculto =
                    estilos_.TextoOculto(AtributoOdf(x, EspacoOdf::Text, "style-name").value_or(""));
                p.spans.push_back(oculto.value_or(p.Oculto()));
            }
        } else if (n == "hidden-text" || n == "hidden-paragraph" || n == "section") {
            return Oculto(x);
        } else if (n == "line-break") {
            if (EmParagrafo() && !paragrafos_.back().Oculto()) {
                m_.QuebraDeLinha();
                paragrafos_.back().engoleBranco = false;
            }
        } else if (n == "list") {
            AbrirLista(x);
        } else if (n == "list-item" || n == "list-header") {
            if (!listas_.empty()) {
                Lista& l = listas_.back();
                l.itemNumerado = n == "list-header";
                l.reinicio = Inteiro(AtributoOdf(x, EspacoOdf::Text, "start-value"));
                l.sobreposto = AtributoOdf(x, EspacoOdf::Text, "style-override").value_or("");
            }
        } else if (n == "list-style" || n == "outline-style") {
            const std::string nome = AtributoOdf(x, EspacoOdf::Style, "name").value_or("");
            const bool contorno = n == "outline-style";
            EstiloLista estilo = LerEstiloLista(x);
            if (contorno)
                contorno_ = std::move(estilo);
            else
                estilosLista_[nome] = std::move(estilo);
        } else if (n.ends_with("-source")) {  // an index's templates
            x.Pular();
        } else {
            for (const std::string_view p : kPulados)
                if (n == p)
                    return x.Pular();
        }
    }

    void InicioDesenho(LeitorXml& x) {
        const std::string_view n = x.Nome();
        if (n == "frame") {
            // The frame stands in its paragraph as a character of its own, whatever it shows; in hidden
            // text it is hidden with all it holds.
            if (EmParagrafo() && paragrafos_.back().Oculto()) {
                paragrafos_.back().ocultoDeixado = true;
                return x.Pular();
            }
            if (EmParagrafo())
                paragrafos_.back().engoleBranco = false;
            quadro_ = {PixelsDeComprimento(AtributoOdf(x, EspacoOdf::Svg, "width").value_or("")),
                       PixelsDeComprimento(AtributoOdf(x, EspacoOdf::Svg, "height").value_or(""))};
            imagemTomada_ = false;
            nomeQuadro_ = AtributoOdf(x, EspacoOdf::Draw, "name").value_or("");
        } else if (n == "object") {
            ObjetoDeFormula(x);
        } else if (n == "image") {
            // A frame's further images are other renderings of the first one.
            if (imagemTomada_)
                return x.Pular();
            imagemTomada_ = true;
            if (const auto href = AtributoOdf(x, EspacoOdf::Xlink, "href"); href && !href->empty()) {
                FiguraDe(*href);
            } else {
                esperandoBinario_ = true;
                binario_.clear();
            }
        }
        contextos_.push_back(Contexto::Desenho);
    }

    void Fim(LeitorXml& x) {
        const std::string_view n = x.Nome();
        switch (ClassificarOdf(x.Espaco())) {
            case EspacoOdf::Text:
                if ((n == "p" || n == "h") && !contextos_.empty() &&
                    contextos_.back() == Contexto::Paragrafo) {
                    contextos_.pop_back();
                    FecharParagrafo();
                    VoltaFormatacao();
                } else if (n == "span" || n == "a") {
                    if (n == "span")
                        VoltaFormatacao();
                    if (!paragrafos_.empty() && !paragrafos_.back().spans.empty())
                        paragrafos_.back().spans.pop_back();
                } else if (n == "list" && !listas_.empty()) {
                    listas_.pop_back();
                }
                return;
            case EspacoOdf::Draw:
                if (n == "image" && esperandoBinario_) {
                    esperandoBinario_ = false;
                    FiguraLida f;
                    f.exibido = quadro_;
                    f.bytes = DeBase64(binario_);
                    if (f.bytes)
                        f.chave = ColecaoImagens::ChaveDosBytes(*f.bytes);
                    f.nome = nomeQuadro_.empty() ? "imagem" : nomeQuadro_;
                    Figura(std::move(f));
                }
                if (!contextos_.empty() && contextos_.back() == Contexto::Desenho)
                    contextos_.pop_back();
                return;
            case EspacoOdf::Style:
                if (n == "style")
                    estilos_.Terminar();
                return;
            default:
                return;
        }
    }

    // A paragraph or span has ended: the formatting of what holds it again.
    void VoltaFormatacao() {
        if (!formatacoes_.empty())
            formatacoes_.pop_back();
        m_.Formatar(formatacoes_.empty() ? Formatacoes{} : formatacoes_.back());
    }

    // A hidden field or section (its text:is-hidden, or a section's text:display="none") is skipped
    // whole, with a finding; a hidden paragraph field hides its paragraph.
    void Oculto(LeitorXml& x) {
        const std::string_view n = x.Nome();
        const bool oculto =
            AtributoOdf(x, EspacoOdf::Text, "is-hidden").value_or("") == "true" ||
            (n == "section" && AtributoOdf(x, EspacoOdf::Text, "display").value_or("") == "none");
        if (!oculto)
            return;
        if (n == "hidden-paragraph") {
            if (!paragrafos_.empty())
                paragrafos_.back().campoOculto = true;
            return;
        }
        x.Pular();
        if (n == "section")
            m_.Achado(comum::Gravidade::Aviso, Mensagem(kTextoOculto));
        else if (!paragrafos_.empty())
            paragrafos_.back().ocultoDeixado = true;
    }

    // Writes the innermost paragraph. One that a field hides, or whose text is all hidden, is left out as
    // a whole, as the word processor shows it; hidden text gets a finding at its line.
    void FecharParagrafo() {
        Paragrafo& p = paragrafos_.back();
        if (p.ocultoDeixado || p.campoOculto)
            m_.Achado(comum::Gravidade::Aviso, Mensagem(kTextoOculto));
        if (p.campoOculto || (p.ocultoDeixado && m_.Vazio()))
            m_.DescartarParagrafo();
        else
            m_.FecharParagrafo(p.rotulo);
        paragrafos_.pop_back();
    }

    bool EmParagrafo() const { return !contextos_.empty() && contextos_.back() == Contexto::Paragrafo; }

    void Conteudo(std::string_view interno) {
        if (!EmParagrafo() || paragrafos_.back().Oculto())
            return;
        m_.Interno(interno);
        paragrafos_.back().engoleBranco = false;
    }

    // Character data: a run of blanks (space, tab, CR, LF) is one blank, across elements too; none at the
    // paragraph's start. A blank at its end, or at either end of a span, is text like any other.
    void Caracteres(std::string_view v) {
        if (esperandoBinario_) {
            binario_ += v;
            return;
        }
        if (!EmParagrafo())
            return;
        Paragrafo& p = paragrafos_.back();
        if (p.Oculto()) {
            if (!cp1252::Apara(v).empty())
                p.ocultoDeixado = true;
            return;
        }
        std::size_t i = 0;
        while (i < v.size()) {
            if (EspacoBranco(v[i])) {
                while (i < v.size() && EspacoBranco(v[i]))
                    ++i;
                if (!p.engoleBranco)
                    m_.Interno(" ");
                p.engoleBranco = true;
                continue;
            }
            std::size_t j = i;
            while (j < v.size() && !EspacoBranco(v[j]))
                ++j;
            m_.Utf8(v.substr(i, j - i));
            p.engoleBranco = false;
            i = j;
        }
    }

    void AbrirParagrafo(LeitorXml& x, bool titulo) {
        cp1252::Texto rotulo;
        if (!listas_.empty() && !listas_.back().itemNumerado) {
            Lista& l = listas_.back();
            l.itemNumerado = true;
            std::string estilo = estilosLista_.count(l.sobreposto) ? l.sobreposto : l.estilo;
            if (!estilosLista_.count(estilo))
                estilo =
                    estilos_.ListaDoParagrafo(AtributoOdf(x, EspacoOdf::Text, "style-name").value_or(""));
            if (const auto e = estilosLista_.find(estilo); e != estilosLista_.end())
                rotulo = RotuloOdf(e->second, *l.contagem, l.nivel, l.reinicio);
        } else if (titulo && contorno_ &&
                   AtributoOdf(x, EspacoOdf::Text, "is-list-header").value_or("") != "true") {
            const auto nivel = Inteiro(AtributoOdf(x, EspacoOdf::Text, "outline-level"));
            const auto reinicio = AtributoOdf(x, EspacoOdf::Text, "restart-numbering").value_or("") == "true"
                                      ? Inteiro(AtributoOdf(x, EspacoOdf::Text, "start-value")).value_or(1)
                                      : Inteiro(AtributoOdf(x, EspacoOdf::Text, "start-value"));
            if (nivel && *nivel >= 1 && *nivel <= kNiveisOdf)
                rotulo = RotuloOdf(*contorno_, contagemContorno_, static_cast<int>(*nivel - 1),
                                   reinicio ? std::optional<long long>(reinicio) : std::nullopt);
        }
        // A paragraph inside hidden text (in a text box anchored there) is hidden with it.
        const bool dentroDeOculto = EmParagrafo() && paragrafos_.back().Oculto();
        const auto oculto =
            estilos_.ParagrafoOculto(AtributoOdf(x, EspacoOdf::Text, "style-name").value_or(""));
        contextos_.push_back(Contexto::Paragrafo);
        Paragrafo& p = paragrafos_.emplace_back();
        p.rotulo = std::move(rotulo);
        p.oculto = dentroDeOculto || oculto.value_or(false);
        m_.AbrirParagrafo();
    }

    void AbrirLista(LeitorXml& x) {
        Lista l;
        l.estilo = AtributoOdf(x, EspacoOdf::Text, "style-name")
                       .value_or(listas_.empty() ? "" : listas_.back().estilo);
        if (!listas_.empty()) {
            l.contagem = listas_.back().contagem;
            l.nivel = std::min(listas_.back().nivel + 1, kNiveisOdf - 1);
        } else {
            const auto continua = AtributoOdf(x, EspacoOdf::Text, "continue-list");
            if (continua && porId_.count(*continua)) {
                l.contagem = porId_[*continua];
            } else if (AtributoOdf(x, EspacoOdf::Text, "continue-numbering").value_or("") == "true" &&
                       ultimas_.count(l.estilo)) {
                // Only a list of the same style is continued: a word processor that gives each list a
                // style of its own (LFO1, LFO2…) and marks them all as continuing means each starts over.
                l.contagem = ultimas_[l.estilo];
            } else {
                l.contagem = &contagens_.emplace_back();
            }
            ultimas_[l.estilo] = l.contagem;
        }
        if (const auto id = AtributoOdf(x, EspacoOdf::Xml, "id"))
            porId_[*id] = l.contagem;
        listas_.push_back(std::move(l));
    }

    void FiguraDe(const std::string& href) {
        FiguraLida f;
        f.exibido = quadro_;
        f.nome = href;
        if (!pacote_ || ForaDoPacote(href)) {
            f.original = cp1252::DeUtf8(href);
            f.falta = Falta::Vinculada;
        } else {
            // A picture the document shows again is read from the package once.
            f.chave = ResolverAlvo("", href);
            if (!m_.FiguraConhecida(f.chave)) {
                Entrada e = pacote_->Ler(f.chave);
                if (!e.erro.empty()) {
                    causa_ = std::move(e.erro);
                    return;
                }
                f.bytes = std::move(e.bytes);
            }
        }
        Figura(std::move(f));
    }

    void Figura(FiguraLida f) {
        // A picture inside a paragraph stands where it is; one anchored to the page gets its own line.
        if (EmParagrafo())
            paragrafos_.back().engoleBranco = false;
        m_.Figura(std::move(f));
    }

    static std::optional<long long> Inteiro(const std::optional<std::string>& s) {
        long long v = 0;
        if (!s)
            return std::nullopt;
        // The whole text has to be a number that fits: "3cm", "" and an overflowing value all give
        // nothing.
        const auto [fim, erro] = std::from_chars(s->data(), s->data() + s->size(), v);
        if (erro != std::errc() || fim != s->data() + s->size())
            return std::nullopt;
        return v;
    }

    PacoteZip* pacote_;
    std::uint64_t limite_;
    Montagem m_;
    cp1252::Texto causa_;
    bool temTexto_ = false;
    std::vector<Contexto> contextos_;
    std::vector<Paragrafo> paragrafos_;
    std::vector<Lista> listas_;
    std::deque<ContagemOdf> contagens_;  // one per list that starts over; a deque keeps them in place
    std::map<std::string, ContagemOdf*> porId_, ultimas_;  // by xml:id; the last list of each style
    std::map<std::string, EstiloLista> estilosLista_;
    EstilosOdf estilos_;
    std::vector<Formatacoes> formatacoes_;  // of each paragraph and span open, innermost last
    std::optional<EstiloLista> contorno_;
    ContagemOdf contagemContorno_;
    Tamanho quadro_;
    bool imagemTomada_ = false;
    std::string nomeQuadro_;  // draw:name: the only name a picture held as base64 has
    bool esperandoBinario_ = false;
    std::string binario_;
};

}  // namespace

BancoLido LerOdf(PacoteZip& pacote) {
    const auto ler = [&pacote](const char* nome, cp1252::Texto& causa) {
        Entrada e = pacote.Ler(nome);
        if (!e.erro.empty())
            causa = std::move(e.erro);
        return std::move(e.bytes);
    };
    cp1252::Texto causa;
    if (const auto tipo = ler("mimetype", causa);
        tipo && !cp1252::Apara(*tipo).starts_with("application/vnd.oasis.opendocument.text"))
        return Recusado(Mensagem(kCausaSemDocumento));
    // An encrypted package holds its parts as ciphertext; its manifest says so.
    if (const auto manifesto = ler("META-INF/manifest.xml", causa);
        manifesto && manifesto->find("encryption-data") != std::string::npos)
        return Recusado(Mensagem(kCausaSenha));
    const auto estilos = ler("styles.xml", causa);
    if (!causa.empty())
        return Recusado(std::move(causa));
    // The main part, the largest, is parsed as it is inflated.
    const std::unique_ptr<Fluxo> conteudo = pacote.AbrirPrincipal("content.xml", causa);
    if (!causa.empty())
        return Recusado(std::move(causa));
    if (!conteudo)
        return Recusado(Mensagem(kCausaSemDocumento));
    LeitorOdf leitor(&pacote, pacote.Limites().total);
    if (estilos && !leitor.Ler(*estilos) && !leitor.Excedeu())
        return Recusado(Mensagem(kCausaXmlInvalido, {"styles.xml"}));
    const bool lido = leitor.Ler(*conteudo);
    if (!conteudo->Erro().empty())
        return Recusado(conteudo->Erro());
    if (!lido && !leitor.Excedeu())
        return Recusado(Mensagem(kCausaXmlInvalido, {"content.xml"}));
    return leitor.Concluir();
}

BancoLido LerOdfPlano(std::string_view xml, const LimitesPacote& limites) {
    // With no package, only pictures held as base64 have bytes to show.
    LeitorOdf leitor(nullptr, limites.total);
    if (!leitor.Ler(xml) && !leitor.Excedeu())
        return Recusado(Mensagem(kCausaXmlPlano));
    return leitor.Concluir();
}

}  // namespace quizarno::leitura
