/*
 * Turns XML bytes into a tree of elements through libxml2's SAX callbacks, set up to behave as
 * they do under PHP. LerArvore makes the parser with an Estado as its user data and feeds it; the
 * callbacks reach that Estado through De and pass their data to Abre, Texto and Fecha, which push,
 * fill and pop the stack of open elements. Linhas, built before parsing, turns the parser's
 * positions into lines of the original file. The error and the stopping place are read from the
 * context before it is freed.
 */
#include "quiz/arvore.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstring>

#include "quiz/php.h"

namespace quizarno::quiz {

const Elemento* Elemento::Primeiro(std::string_view n) const {
    if (conteudo != Conteudo::Filhos)
        return nullptr;
    for (const Elemento& f : filhos)
        if (f.nome == n)
            return &f;
    return nullptr;
}

// The pointers lead into `filhos`, so they hold only while this element's children are neither
// changed nor destroyed.
std::vector<const Elemento*> Elemento::Todos(std::string_view n) const {
    std::vector<const Elemento*> r;
    if (conteudo == Conteudo::Filhos)
        for (const Elemento& f : filhos)
            if (f.nome == n)
                r.push_back(&f);
    return r;
}

const std::string* Elemento::Atributo(std::string_view n) const {
    for (const auto& [nome, valor] : atributos)
        if (nome == n)
            return &valor;
    return nullptr;
}

namespace {

// Moodle reads the file in pieces of this size and hands each to the parser as it comes.
constexpr std::size_t kPedaco = kPedacoDoParser;

// Lines of the original file, for a place the parser gives in the parsed text.
class Linhas {
  public:
    explicit Linhas(const OrigemXml& o) : origem_(o) {
        const std::string_view antes = o.original.substr(0, o.inicio);
        // A CRLF counts once, at its LF; a lone CR counts by itself.
        for (std::size_t i = 0; i < antes.size(); ++i)
            if (antes[i] == '\n' || (antes[i] == '\r' && (i + 1 >= antes.size() || antes[i + 1] != '\n')))
                ++antes_;
        if (o.semCr) {
            // The data offset at which each removed CR stood.
            std::size_t removidos = 0;
            for (std::size_t i = o.inicio; i < o.original.size(); ++i)
                if (o.original[i] == '\r')
                    crs_.push_back(i - o.inicio - removidos++);
        }
    }

    // The parser's line (of the parsed text) or, for a file whose CRs were removed, the byte offset in it.
    std::size_t Linha(int linhaParser, std::size_t offset, bool offsetValido) const {
        if (!origem_.semCr)
            return static_cast<std::size_t>(std::max(linhaParser, 1)) + antes_;
        // With an encoder at work the offset counts converted bytes and cannot be compared with
        // crs_, so the line where the data begins is given.
        if (!offsetValido)
            return 1 + antes_;
        return 1 + antes_ +
               static_cast<std::size_t>(std::upper_bound(crs_.begin(), crs_.end(), offset) - crs_.begin());
    }

  private:
    const OrigemXml& origem_;
    std::size_t antes_ = 0;
    std::vector<std::size_t> crs_;
};

struct Estado {
    xmlParserCtxtPtr ctxt = nullptr;
    ArvoreXml* arvore = nullptr;
    const Linhas* linhas = nullptr;
    // The pointers stay good because a `filhos` vector grows only while its owner is on top of the
    // stack: what a reallocation moves are closed siblings, no longer listed here.
    std::vector<Elemento*> pilha;  // open elements, root first
};

Estado& De(void* usuario) {
    return *static_cast<Estado*>(usuario);
}

// Bytes of the parsed text consumed so far; only meaningful while no encoder converts the input.
std::size_t Consumidos(xmlParserCtxtPtr c) {
    // `consumed` counts what has already left the input buffer; cur - base is the part read of
    // what is still in it.
    return static_cast<std::size_t>(c->input->consumed) +
           static_cast<std::size_t>(c->input->cur - c->input->base);
}

bool OffsetValido(xmlParserCtxtPtr c) {
    return c->input->buf == nullptr || c->input->buf->encoder == nullptr;
}

std::size_t LinhaAtual(const Estado& e) {
    return e.linhas->Linha(e.ctxt->input->line, Consumidos(e.ctxt), OffsetValido(e.ctxt));
}

// `atributos` holds name and value pointers in turn, ended by a null name, and may itself be null.
// A repeated name keeps its first place and takes the last value.
void Abre(Estado& e, std::string nome, const xmlChar** atributos) {
    Elemento novo;
    novo.nome = std::move(nome);
    novo.linha = LinhaAtual(e);
    novo.conteudo = Elemento::Conteudo::Filhos;  // until it is closed
    novo.aberto = true;
    for (const xmlChar** a = atributos; a != nullptr && a[0] != nullptr; a += 2) {
        std::string n = reinterpret_cast<const char*>(a[0]);
        std::string v = a[1] ? reinterpret_cast<const char*>(a[1]) : "";
        auto igual = std::find_if(novo.atributos.begin(), novo.atributos.end(),
                                  [&](const auto& par) { return par.first == n; });
        if (igual != novo.atributos.end())
            igual->second = std::move(v);
        else
            novo.atributos.emplace_back(std::move(n), std::move(v));
    }
    if (e.pilha.empty()) {
        e.arvore->raiz.push_back(std::move(novo));
        e.pilha.push_back(&e.arvore->raiz.back());
        return;
    }
    Elemento& pai = *e.pilha.back();
    pai.filhos.push_back(std::move(novo));
    e.pilha.push_back(&pai.filhos.back());
}

// Settles the kind of content from what was gathered: children win over text, and the text then
// stays beside them. An element never closed does not pass here and keeps Filhos, even when it
// holds only text.
void Fecha(Estado& e) {
    if (e.pilha.empty())
        return;
    Elemento& el = *e.pilha.back();
    el.aberto = false;
    if (!el.filhos.empty())
        el.conteudo = Elemento::Conteudo::Filhos;
    else if (!el.texto.empty())
        el.conteudo = Elemento::Conteudo::Texto;
    else
        el.conteudo = Elemento::Conteudo::Vazio;
    e.pilha.pop_back();
}

void Texto(Estado& e, const xmlChar* ch, int tamanho) {
    // PHP takes a piece of length 0 as a C string.
    const std::size_t n =
        tamanho > 0 ? static_cast<std::size_t>(tamanho) : std::strlen(reinterpret_cast<const char*>(ch));
    const std::string_view peca(reinterpret_cast<const char*>(ch), n);
    // Blank pieces are dropped before any joining, so "a", a line end and "b" arriving as three
    // pieces give "ab".
    if (php::Apara(peca).empty() || e.pilha.empty())
        return;
    Elemento& el = *e.pilha.back();
    // Beside child elements a piece replaces the one kept before; in text alone the pieces are joined.
    if (!el.filhos.empty() || el.texto.empty())
        el.texto.assign(peca);
    else
        el.texto.append(peca);
}

// SAX handlers, as PHP's xml extension installs them.
void InicioSax1(void* u, const xmlChar* nome, const xmlChar** atributos) {
    Abre(De(u), reinterpret_cast<const char*>(nome), atributos);
}

void FimSax1(void* u, const xmlChar*) {
    Fecha(De(u));
}

void Caracteres(void* u, const xmlChar* ch, int tamanho) {
    Texto(De(u), ch, tamanho);
}

// The URI and the local name are joined with nothing between them: "urn:x" and "y" give "urn:xy".
std::string Qualificado(const xmlChar* nome, const xmlChar* uri) {
    std::string r = uri ? reinterpret_cast<const char*>(uri) : "";
    return r + reinterpret_cast<const char*>(nome);
}

void InicioSax2(void* u, const xmlChar* nome, const xmlChar*, const xmlChar* uri, int, const xmlChar**,
                int nAtributos, int, const xmlChar** atributos) {
    std::vector<std::string> pares;
    for (int i = 0; i < nAtributos; ++i) {
        // Five pointers for each attribute: local name, prefix, URI, value, end of value. The
        // value has no terminator, so its length comes from the last two.
        const xmlChar** a = atributos + 5 * i;
        pares.push_back(a[1] ? Qualificado(a[0], a[2]) : reinterpret_cast<const char*>(a[0]));
        pares.emplace_back(reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(a[4] - a[3]));
    }
    // Pointers are taken only once `pares` is complete: a reallocation moves the strings, and
    // short ones keep their characters inside the object.
    std::vector<const xmlChar*> ponteiros;
    for (const std::string& p : pares)
        ponteiros.push_back(reinterpret_cast<const xmlChar*>(p.c_str()));
    ponteiros.push_back(nullptr);
    Abre(De(u), Qualificado(nome, uri), ponteiros.data());
}

void FimSax2(void* u, const xmlChar*, const xmlChar*, const xmlChar*) {
    Fecha(De(u));
}

// PHP resolves entities itself: a predefined one met in content is handed over as text.
xmlEntityPtr Entidade(void* u, const xmlChar* nome) {
    Estado& e = De(u);
    xmlParserCtxtPtr c = e.ctxt;
    if (c->inSubset != 0)
        return nullptr;
    xmlEntityPtr r = xmlGetPredefinedEntity(nome);
    if (r == nullptr)
        r = xmlGetDocEntity(c->myDoc, nome);
    // Inside an attribute or entity value the parser uses the returned entity itself, so nothing
    // goes to the tree. In content the replacement goes through Texto like any other piece: "a
    // &amp; b" is joined from "a ", "&" and " b".
    if (r == nullptr || (c->instate != XML_PARSER_ENTITY_VALUE && c->instate != XML_PARSER_ATTRIBUTE_VALUE)) {
        if (r != nullptr &&
            (r->etype == XML_INTERNAL_GENERAL_ENTITY || r->etype == XML_INTERNAL_PARAMETER_ENTITY ||
             r->etype == XML_INTERNAL_PREDEFINED_ENTITY))
            Texto(e, r->content, xmlStrlen(r->content));
    }
    return r;
}

void Nada(void*, const xmlChar*, const xmlChar*) {}
void NadaComentario(void*, const xmlChar*) {}
void NadaNotacao(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}
void NadaEntidade(void*, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*) {}

xmlSAXHandler Tratadores() {
    xmlSAXHandler h;
    std::memset(&h, 0, sizeof h);
    h.getEntity = Entidade;
    h.notationDecl = NadaNotacao;
    h.unparsedEntityDecl = NadaEntidade;
    h.startElement = InicioSax1;
    h.endElement = FimSax1;
    h.characters = Caracteres;
    h.processingInstruction = Nada;
    h.comment = NadaComentario;
    h.cdataBlock = Caracteres;
    h.initialized = XML_SAX2_MAGIC;
    h.startElementNs = InicioSax2;
    h.endElementNs = FimSax2;
    return h;
}

std::string SemFimDeLinha(const char* s) {
    std::string r = s ? s : "";
    while (!r.empty() && (r.back() == '\n' || r.back() == '\r'))
        r.pop_back();
    return r;
}

}  // namespace

ArvoreXml LerArvore(std::string_view dados, const OrigemXml& origem) {
    ArvoreXml arvore;
    const Linhas linhas(origem);
    Estado estado;
    estado.arvore = &arvore;
    estado.linhas = &linhas;
    xmlSAXHandler tratadores = Tratadores();
    xmlParserCtxtPtr c = xmlCreatePushParserCtxt(&tratadores, &estado, nullptr, 0, nullptr);
    if (c == nullptr) {
        arvore.erro = XML_ERR_NO_MEMORY;
        arvore.mensagemErro = "out of memory";
        return arvore;
    }
    // Must be set before the first piece is parsed: Entidade and LinhaAtual read the context from
    // here.
    estado.ctxt = c;
    // The context PHP's xml_parser_create() makes: libxml2's defaults put back, the old SAX interface,
    // entities replaced, and the mark that makes libxml2 leave entity text to the handlers.
    c->loadsubset = 0;
    c->validate = 0;
    c->pedantic = 0;
    c->replaceEntities = 0;
    c->linenumbers = 0;
    c->keepBlanks = 1;
    c->options = 0;
    // Without XML_PARSE_OLDSAX libxml2 resolves predefined entities such as &amp; on its own and
    // does not ask Entidade.
    xmlCtxtUseOptions(c, XML_PARSE_OLDSAX);
    // Has to follow xmlCtxtUseOptions, which sets this field back to 0 when XML_PARSE_NOENT is not
    // among the options.
    c->replaceEntities = 1;
    // Keeps libxml2 from sending an entity's text a second time after Entidade has. The flag
    // therefore says nothing about the input here, and failure is read from errNo.
    c->wellFormed = 0;
    // libxml2 takes the namespace callbacks only when this is XML_SAX2_MAGIC; with 1 it calls
    // InicioSax1 and FimSax1, and names arrive as written, prefix included.
    c->sax->initialized = 1;

    // 9000 bytes go in as 4096, 4096 and 808; empty data feeds nothing and ends without an error.
    for (std::size_t i = 0; i < dados.size(); i += kPedaco) {
        const std::size_t n = std::min(kPedaco, dados.size() - i);
        const int r = xmlParseChunk(c, dados.data() + i, static_cast<int>(n), 0);
        // PHP's xml_parse() fails on an error code unless the last message was only a warning.
        if (r != 0 && c->lastError.level > XML_ERR_WARNING)
            break;
    }
    arvore.erro = c->errNo;
    // Capped because the count may exceed the data's size when the input is converted from another
    // encoding.
    arvore.consumidos = std::min(dados.size(), Consumidos(c));
    arvore.linhaParada = LinhaAtual(estado);
    if (arvore.erro != 0) {
        arvore.mensagemErro = SemFimDeLinha(c->lastError.message);
        arvore.longoDemais = arvore.erro == XML_ERR_INTERNAL_ERROR &&
                             arvore.mensagemErro.find("Huge input lookup") != std::string::npos;
        arvore.linhaErro = linhas.Linha(c->lastError.line > 0 ? c->lastError.line : c->input->line,
                                        Consumidos(c), OffsetValido(c));
        // The innermost open element is the one the end tag failed to match: for "<a><b></a>" the
        // stack holds a and b, and b is reported.
        if (arvore.erro == XML_ERR_TAG_NAME_MISMATCH && !estado.pilha.empty()) {
            arvore.nomeErro = estado.pilha.back()->nome;
            arvore.linhaAberto = estado.pilha.back()->linha;
        }
    } else {
        arvore.abertos = estado.pilha.size();
    }
    // xmlFreeParserCtxt does not free the context's document, which libxml2 may have made to hold
    // declared entities.
    xmlFreeDoc(c->myDoc);
    c->myDoc = nullptr;
    xmlFreeParserCtxt(c);
    return arvore;
}

}  // namespace quizarno::quiz
