#include "leitura/xml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace quizarno::leitura {
namespace {

std::string_view Vista(const xmlChar* s) {
    return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

// A stretch of the events' own copy of strings (attribute values, text: the parser's are gone once its
// callback returns).
struct Trecho {
    std::uint32_t inicio = 0, tamanho = 0;
};

struct AtributoLido {
    const xmlChar* nome;
    const xmlChar* prefixo;  // null for none
    const xmlChar* espaco;   // null for none
    Trecho valor;
};

struct Evento {
    LeitorXml::No tipo = LeitorXml::No::Outro;
    // Names and URIs live in the parser's dictionary for the whole part.
    const xmlChar* nome = nullptr;
    const xmlChar* prefixo = nullptr;
    const xmlChar* espaco = nullptr;
    Trecho texto;                               // of a text node
    std::uint32_t atributos = 0, quantos = 0;   // of a start: its attributes in `atributos_`
    std::uint32_t espacos = 0, declarados = 0;  // of a start: the namespaces it declares, in `declaracoes_`
};

constexpr std::size_t kBloco = 1 << 16;

void Nada(void*, const char*, ...) {}
void NadaEstruturado(void*, xmlErrorPtr) {}

// While it lives, libxml2 prints nothing of its own in this thread: a few of its errors (a part that
// cannot be converted from the encoding it declares) bypass the parser's handlers and would go to the
// standard error, in English. The handlers before it are put back.
class SemImpressao {
  public:
    SemImpressao()
        : generico_(xmlGenericError),
          contextoGenerico_(xmlGenericErrorContext),
          estruturado_(xmlStructuredError),
          contextoEstruturado_(xmlStructuredErrorContext) {
        xmlSetGenericErrorFunc(nullptr, Nada);
        xmlSetStructuredErrorFunc(nullptr, NadaEstruturado);
    }
    ~SemImpressao() {
        xmlSetGenericErrorFunc(contextoGenerico_, generico_);
        xmlSetStructuredErrorFunc(contextoEstruturado_, estruturado_);
    }
    SemImpressao(const SemImpressao&) = delete;
    SemImpressao& operator=(const SemImpressao&) = delete;

  private:
    xmlGenericErrorFunc generico_;
    void* contextoGenerico_;
    xmlStructuredErrorFunc estruturado_;
    void* contextoEstruturado_;
};

}  // namespace

struct LeitorXml::Estado {
    xmlParserCtxtPtr ctx = nullptr;
    std::string_view memoria;
    Fonte fonte;
    std::vector<char> bloco;
    bool fim = false, erro = false;

    // The events of the last block parsed, handed out in order; their strings, attributes and namespace
    // declarations.
    std::vector<Evento> eventos;
    std::size_t proximo = 0;
    std::string textos;
    std::vector<AtributoLido> atributos;
    std::vector<std::pair<const xmlChar*, const xmlChar*>> declaracoes;

    // Where the reader stands: the current event, the namespaces in scope (prefix, URI) and how many
    // each open element declared.
    Evento atual;
    std::vector<std::pair<std::string, std::string>> escopo;
    std::vector<std::size_t> porElemento;
    bool saiuDoAtual = false;  // the current event's element has been closed (an end was handed out)

    ~Estado() {
        if (ctx)
            xmlFreeParserCtxt(ctx);
    }

    Trecho Guarda(const char* s, std::size_t n) {
        const Trecho t{static_cast<std::uint32_t>(textos.size()), static_cast<std::uint32_t>(n)};
        textos.append(s, n);
        return t;
    }

    std::string_view Texto(Trecho t) const { return std::string_view(textos).substr(t.inicio, t.tamanho); }

    static Estado& De(void* ctx) {
        return *static_cast<Estado*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
    }

    static void Inicio(void* ctx, const xmlChar* nome, const xmlChar* prefixo, const xmlChar* uri,
                       int nEspacos, const xmlChar** espacos, int nAtributos, int,
                       const xmlChar** atributos) {
        Estado& e = De(ctx);
        Evento ev;
        ev.tipo = No::Inicio;
        ev.nome = nome;
        ev.prefixo = prefixo;
        ev.espaco = uri;
        ev.atributos = static_cast<std::uint32_t>(e.atributos.size());
        ev.quantos = static_cast<std::uint32_t>(nAtributos);
        for (int i = 0; i < nAtributos; ++i) {
            const xmlChar** a = atributos + 5 * i;  // local name, prefix, URI, value, end of value
            const auto* v = reinterpret_cast<const char*>(a[3]);
            e.atributos.push_back({a[0], a[1], a[2], e.Guarda(v, static_cast<std::size_t>(a[4] - a[3]))});
        }
        ev.espacos = static_cast<std::uint32_t>(e.declaracoes.size());
        ev.declarados = static_cast<std::uint32_t>(nEspacos);
        for (int i = 0; i < nEspacos; ++i)
            e.declaracoes.emplace_back(espacos[2 * i], espacos[2 * i + 1]);
        e.eventos.push_back(ev);
    }

    static void Fim(void* ctx, const xmlChar* nome, const xmlChar* prefixo, const xmlChar* uri) {
        Evento ev;
        ev.tipo = No::Fim;
        ev.nome = nome;
        ev.prefixo = prefixo;
        ev.espaco = uri;
        De(ctx).eventos.push_back(ev);
    }

    static void Caracteres(void* ctx, const xmlChar* s, int n) {
        Estado& e = De(ctx);
        Evento ev;
        ev.tipo = No::Texto;
        ev.texto = e.Guarda(reinterpret_cast<const char*>(s), static_cast<std::size_t>(n));
        e.eventos.push_back(ev);
    }

    // A document type declaration, or an entity the parser could not resolve: refused.
    static void Recusa(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
        De(ctx).erro = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
    }
    static void Referencia(void* ctx, const xmlChar*) { Recusa(ctx, nullptr, nullptr, nullptr); }

    // Parse errors are values here: nothing is printed.
    static void Silencio(void*, xmlErrorPtr) {}

    void Criar(Doctype doctype = Doctype::Recusado) {
        static std::once_flag iniciado;
        std::call_once(iniciado, [] { xmlInitParser(); });
        const SemImpressao semImpressao;
        xmlSAXHandler h;
        std::memset(&h, 0, sizeof h);
        h.initialized = XML_SAX2_MAGIC;
        h.startElementNs = Inicio;
        h.endElementNs = Fim;
        h.characters = Caracteres;
        h.cdataBlock = Caracteres;
        // A document type taken is only skipped: its external subset is never loaded, and the entities it
        // declares are never defined (so a reference to one is refused).
        h.internalSubset = doctype == Doctype::Recusado ? Recusa : nullptr;
        h.externalSubset = doctype == Doctype::Recusado ? Recusa : nullptr;
        h.reference = Referencia;
        h.serror = Silencio;
        ctx = xmlCreatePushParserCtxt(&h, nullptr, nullptr, 0, nullptr);
        if (!ctx) {
            erro = true;
            return;
        }
        ctx->_private = this;
        xmlCtxtUseOptions(ctx, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    }

    // Parses the next block of the part into `eventos`; false when nothing is left.
    bool Alimentar() {
        eventos.clear();
        atributos.clear();
        declaracoes.clear();
        textos.clear();
        proximo = 0;
        while (eventos.empty() && !fim && !erro) {
            const char* dados = nullptr;
            std::size_t n = 0;
            if (fonte) {
                const long long lidos = fonte(bloco.data(), bloco.size());
                if (lidos < 0) {
                    erro = true;
                    break;
                }
                dados = bloco.data();
                n = static_cast<std::size_t>(lidos);
            } else {
                n = std::min(kBloco, memoria.size());
                dados = memoria.data();
                memoria.remove_prefix(n);
            }
            fim = n == 0;
            const SemImpressao semImpressao;
            if (xmlParseChunk(ctx, dados, static_cast<int>(n), fim ? 1 : 0) != 0 || !ctx->wellFormed)
                erro = true;
        }
        return !eventos.empty();
    }
};

LeitorXml::LeitorXml(std::string_view xml, Doctype doctype) : e_(std::make_unique<Estado>()) {
    e_->memoria = xml;
    e_->Criar(doctype);
}

LeitorXml::LeitorXml(Fonte fonte) : e_(std::make_unique<Estado>()) {
    e_->fonte = std::move(fonte);
    e_->bloco.resize(kBloco);
    e_->Criar();
}

LeitorXml::~LeitorXml() = default;

bool LeitorXml::Erro() const {
    return e_->erro;
}

bool LeitorXml::Proximo() {
    Estado& e = *e_;
    if (e.atual.tipo == No::Fim || e.saiuDoAtual) {
        for (std::size_t i = e.porElemento.empty() ? 0 : e.porElemento.back(); i > 0; --i)
            e.escopo.pop_back();
        if (!e.porElemento.empty())
            e.porElemento.pop_back();
        e.saiuDoAtual = false;
    }
    if (e.proximo >= e.eventos.size() && (e.erro || !e.Alimentar()))
        return false;
    // An error met further on in the block makes the whole part unreadable: nothing of it is handed out.
    if (e.erro)
        return false;
    e.atual = e.eventos[e.proximo++];
    if (e.atual.tipo == No::Inicio) {
        for (std::uint32_t i = 0; i < e.atual.declarados; ++i) {
            const auto& [prefixo, uri] = e.declaracoes[e.atual.espacos + i];
            e.escopo.emplace_back(std::string(Vista(prefixo)), std::string(Vista(uri)));
        }
        e.porElemento.push_back(e.atual.declarados);
    }
    return true;
}

LeitorXml::No LeitorXml::Tipo() const {
    return e_->atual.tipo;
}

std::string_view LeitorXml::Nome() const {
    return Vista(e_->atual.nome);
}

std::string_view LeitorXml::Espaco() const {
    return Vista(e_->atual.espaco);
}

std::string_view LeitorXml::Prefixo() const {
    return Vista(e_->atual.prefixo);
}

std::size_t LeitorXml::QuantosAtributos() const {
    return e_->atual.tipo == No::Inicio ? e_->atual.quantos : 0;
}

LeitorXml::AtributoXml LeitorXml::AtributoNumero(std::size_t i) const {
    const AtributoLido& a = e_->atributos[e_->atual.atributos + i];
    return {Vista(a.nome), Vista(a.prefixo), Vista(a.espaco), e_->Texto(a.valor)};
}

std::size_t LeitorXml::QuantasDeclaracoes() const {
    return e_->atual.tipo == No::Inicio ? e_->atual.declarados : 0;
}

LeitorXml::DeclaracaoXml LeitorXml::DeclaracaoNumero(std::size_t i) const {
    const auto& [prefixo, uri] = e_->declaracoes[e_->atual.espacos + i];
    return {Vista(prefixo), Vista(uri)};
}

std::string_view LeitorXml::Valor() const {
    return e_->atual.tipo == No::Texto ? e_->Texto(e_->atual.texto) : std::string_view();
}

std::optional<std::string> LeitorXml::Atributo(std::string_view nome, std::string_view espaco) const {
    const Evento& ev = e_->atual;
    if (ev.tipo != No::Inicio)
        return std::nullopt;
    for (std::uint32_t i = 0; i < ev.quantos; ++i) {
        const AtributoLido& a = e_->atributos[ev.atributos + i];
        if (Vista(a.nome) == nome && Vista(a.espaco) == espaco)
            return std::string(e_->Texto(a.valor));
    }
    return std::nullopt;
}

std::vector<LeitorXml::AtributoDoElemento> LeitorXml::Atributos() const {
    std::vector<AtributoDoElemento> r;
    const Evento& ev = e_->atual;
    if (ev.tipo != No::Inicio)
        return r;
    r.reserve(ev.quantos);
    for (std::uint32_t i = 0; i < ev.quantos; ++i) {
        const AtributoLido& a = e_->atributos[ev.atributos + i];
        r.push_back({std::string(Vista(a.nome)), std::string(e_->Texto(a.valor))});
    }
    return r;
}

std::string LeitorXml::EspacoDoPrefixo(std::string_view prefixo) const {
    for (auto i = e_->escopo.rbegin(); i != e_->escopo.rend(); ++i)
        if (i->first == prefixo)
            return i->second;
    return {};
}

void LeitorXml::Pular() {
    Estado& e = *e_;
    if (e.atual.tipo != No::Inicio)
        return;
    for (int profundidade = 1; profundidade > 0;) {
        if (e.proximo >= e.eventos.size() && (e.erro || !e.Alimentar()))
            break;
        if (e.erro)
            break;
        const No t = e.eventos[e.proximo++].tipo;
        profundidade += t == No::Inicio ? 1 : t == No::Fim ? -1 : 0;
    }
    // The skipped element is closed: its namespace declarations go out of scope at the next move.
    e.saiuDoAtual = true;
}

}  // namespace quizarno::leitura
