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

// Moodle reads the file in pieces of this size and hands each to the parser as it comes.
constexpr std::size_t kPedaco = kPedacoDoParser;

LinhasXml LinhasXml::De(const OrigemXml& o) {
    std::size_t antes = 0;
    const std::string_view prefixo = o.original.substr(0, o.inicio);
    for (std::size_t i = 0; i < prefixo.size(); ++i)
        if (prefixo[i] == '\n' || (prefixo[i] == '\r' && (i + 1 >= prefixo.size() || prefixo[i + 1] != '\n')))
            ++antes;
    LinhasXml linhas(antes, o.semCr);
    if (o.semCr) {
        // The data offset at which each removed CR stood.
        std::size_t removidos = 0;
        for (std::size_t i = o.inicio; i < o.original.size(); ++i)
            if (o.original[i] == '\r')
                linhas.CrRemovido(i - o.inicio - removidos++);
    }
    return linhas;
}

std::size_t LinhasXml::Linha(int linhaParser, std::size_t offset, bool offsetValido) const {
    if (!semCr_)
        return static_cast<std::size_t>(std::max(linhaParser, 1)) + antes_;
    if (!offsetValido)
        return 1 + antes_;
    return 1 + antes_ +
           static_cast<std::size_t>(std::upper_bound(crs_.begin(), crs_.end(), offset) - crs_.begin());
}

struct AnalisadorXml::Estado {
    xmlParserCtxtPtr ctxt = nullptr;
    ArvoreXml arvore;
    const LinhasXml* linhas = nullptr;
    bool entregar = false;
    std::vector<Elemento*> pilha;  // open elements, root first
    Elemento filho;                // with `entregar`: the root's child being read
    bool raizTeveFilhos = false;
    std::vector<Elemento> prontos;
    std::size_t pular = 0;      // children of the root still to hand out bare
    bool pulando = false;       // the child being read is handed out bare
    std::size_t ignorados = 0;  // elements open inside a bare child
};

namespace {

using Estado = AnalisadorXml::Estado;

Estado& De(void* usuario) {
    return *static_cast<Estado*>(usuario);
}

// Bytes of the parsed text consumed so far; only meaningful while no encoder converts the input.
std::size_t Consumidos(xmlParserCtxtPtr c) {
    return static_cast<std::size_t>(c->input->consumed) +
           static_cast<std::size_t>(c->input->cur - c->input->base);
}

bool OffsetValido(xmlParserCtxtPtr c) {
    return c->input->buf == nullptr || c->input->buf->encoder == nullptr;
}

std::size_t LinhaAtual(const Estado& e) {
    return e.linhas->Linha(e.ctxt->input->line, Consumidos(e.ctxt), OffsetValido(e.ctxt));
}

void Abre(Estado& e, std::string nome, const xmlChar** atributos) {
    if (e.ignorados > 0 || (e.pulando && e.pilha.size() >= 2)) {
        ++e.ignorados;
        return;
    }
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
        e.arvore.raiz.push_back(std::move(novo));
        e.pilha.push_back(&e.arvore.raiz.back());
        return;
    }
    Elemento& pai = *e.pilha.back();
    if (e.pilha.size() == 1) {
        e.raizTeveFilhos = true;
        if (e.entregar) {
            e.pulando = e.pular > 0 && novo.nome == "question";
            if (e.pulando)
                --e.pular;
            e.filho = std::move(novo);
            e.pilha.push_back(&e.filho);
            return;
        }
    }
    pai.filhos.push_back(std::move(novo));
    e.pilha.push_back(&pai.filhos.back());
}

void Fecha(Estado& e) {
    if (e.ignorados > 0) {
        --e.ignorados;
        return;
    }
    if (e.pilha.empty())
        return;
    Elemento& el = *e.pilha.back();
    el.aberto = false;
    if (!el.filhos.empty() || (e.pilha.size() == 1 && e.raizTeveFilhos))
        el.conteudo = Elemento::Conteudo::Filhos;
    else if (!el.texto.empty())
        el.conteudo = Elemento::Conteudo::Texto;
    else
        el.conteudo = Elemento::Conteudo::Vazio;
    e.pilha.pop_back();
    if (e.entregar && e.pilha.size() == 1) {
        e.prontos.push_back(std::move(e.filho));
        e.filho = Elemento();
        e.pulando = false;
    }
}

void Texto(Estado& e, const xmlChar* ch, int tamanho) {
    if (e.ignorados > 0 || (e.pulando && e.pilha.size() >= 2))
        return;
    // PHP takes a piece of length 0 as a C string.
    const std::size_t n =
        tamanho > 0 ? static_cast<std::size_t>(tamanho) : std::strlen(reinterpret_cast<const char*>(ch));
    const std::string_view peca(reinterpret_cast<const char*>(ch), n);
    if (php::Apara(peca).empty() || e.pilha.empty())
        return;
    Elemento& el = *e.pilha.back();
    const bool temFilhos = !el.filhos.empty() || (e.pilha.size() == 1 && e.raizTeveFilhos);
    // Beside child elements a piece replaces the one kept before; in text alone the pieces are joined.
    if (temFilhos || el.texto.empty())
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

std::string Qualificado(const xmlChar* nome, const xmlChar* uri) {
    std::string r = uri ? reinterpret_cast<const char*>(uri) : "";
    return r + reinterpret_cast<const char*>(nome);
}

void InicioSax2(void* u, const xmlChar* nome, const xmlChar*, const xmlChar* uri, int, const xmlChar**,
                int nAtributos, int, const xmlChar** atributos) {
    std::vector<std::string> pares;
    for (int i = 0; i < nAtributos; ++i) {
        const xmlChar** a = atributos + 5 * i;
        pares.push_back(a[1] ? Qualificado(a[0], a[2]) : reinterpret_cast<const char*>(a[0]));
        pares.emplace_back(reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(a[4] - a[3]));
    }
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

AnalisadorXml::AnalisadorXml(const LinhasXml& linhas, bool entregar) : e_(std::make_unique<Estado>()) {
    e_->linhas = &linhas;
    e_->entregar = entregar;
    xmlSAXHandler tratadores = Tratadores();
    xmlParserCtxtPtr c = xmlCreatePushParserCtxt(&tratadores, e_.get(), nullptr, 0, nullptr);
    if (c == nullptr) {
        e_->arvore.erro = XML_ERR_NO_MEMORY;
        e_->arvore.mensagemErro = "out of memory";
        return;
    }
    e_->ctxt = c;
    // The context PHP's xml_parser_create() makes: libxml2's defaults put back, the old SAX interface,
    // entities replaced, and the mark that makes libxml2 leave entity text to the handlers.
    c->loadsubset = 0;
    c->validate = 0;
    c->pedantic = 0;
    c->replaceEntities = 0;
    c->linenumbers = 0;
    c->keepBlanks = 1;
    c->options = 0;
    xmlCtxtUseOptions(c, XML_PARSE_OLDSAX);
    c->replaceEntities = 1;
    c->wellFormed = 0;
    c->sax->initialized = 1;
}

AnalisadorXml::~AnalisadorXml() {
    if (xmlParserCtxtPtr c = e_->ctxt) {
        xmlFreeDoc(c->myDoc);
        c->myDoc = nullptr;
        xmlFreeParserCtxt(c);
    }
}

bool AnalisadorXml::Alimentar(std::string_view pedaco) {
    xmlParserCtxtPtr c = e_->ctxt;
    if (c == nullptr)
        return false;
    const int r = xmlParseChunk(c, pedaco.data(), static_cast<int>(pedaco.size()), 0);
    // PHP's xml_parse() fails on an error code unless the last message was only a warning.
    return !(r != 0 && c->lastError.level > XML_ERR_WARNING);
}

std::vector<Elemento> AnalisadorXml::TirarProntos() {
    std::vector<Elemento> r;
    r.swap(e_->prontos);
    return r;
}

void AnalisadorXml::PularProximos(std::size_t n) {
    e_->pular = n;
}

bool AnalisadorXml::QuestaoAberta() const {
    return e_->entregar && e_->pilha.size() >= 2 && !e_->pulando && e_->filho.nome == "question";
}

const Elemento* AnalisadorXml::Raiz() const {
    return e_->arvore.raiz.empty() ? nullptr : &e_->arvore.raiz.front();
}

std::size_t AnalisadorXml::Consumidos() const {
    return e_->ctxt ? quiz::Consumidos(e_->ctxt) : 0;
}

ArvoreXml AnalisadorXml::Terminar() {
    Estado& e = *e_;
    xmlParserCtxtPtr c = e.ctxt;
    ArvoreXml arvore = std::move(e.arvore);
    e.arvore = ArvoreXml();
    if (c == nullptr)
        return arvore;
    arvore.erro = c->errNo;
    arvore.consumidos = quiz::Consumidos(c);
    arvore.linhaParada = LinhaAtual(e);
    if (arvore.erro != 0) {
        arvore.mensagemErro = SemFimDeLinha(c->lastError.message);
        arvore.longoDemais = arvore.erro == XML_ERR_INTERNAL_ERROR &&
                             arvore.mensagemErro.find("Huge input lookup") != std::string::npos;
        arvore.linhaErro = e.linhas->Linha(c->lastError.line > 0 ? c->lastError.line : c->input->line,
                                           quiz::Consumidos(c), OffsetValido(c));
        if (arvore.erro == XML_ERR_TAG_NAME_MISMATCH && !e.pilha.empty()) {
            arvore.nomeErro = e.pilha.back()->nome;
            arvore.linhaAberto = e.pilha.back()->linha;
        }
    } else {
        arvore.abertos = e.pilha.size() + e.ignorados;
        if (e.entregar && e.pilha.size() >= 2)
            e.prontos.push_back(std::move(e.filho));
    }
    // The tree's pointers are gone with it; a root without its children stays for Raiz().
    e.pilha.clear();
    if (e.entregar && !arvore.raiz.empty())
        e.arvore.raiz.push_back(arvore.raiz.front());
    return arvore;
}

ArvoreXml LerArvore(std::string_view dados, const OrigemXml& origem) {
    const LinhasXml linhas = LinhasXml::De(origem);
    AnalisadorXml analisador(linhas, false);
    for (std::size_t i = 0; i < dados.size(); i += kPedaco)
        if (!analisador.Alimentar(dados.substr(i, std::min(kPedaco, dados.size() - i))))
            break;
    ArvoreXml arvore = analisador.Terminar();
    arvore.consumidos = std::min(dados.size(), arvore.consumidos);
    return arvore;
}

}  // namespace quizarno::quiz
