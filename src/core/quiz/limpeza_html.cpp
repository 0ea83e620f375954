/*
 * LimparHtml wraps the fragment in a whole document, has libxml2 build a tree from it, and writes
 * new HTML from that tree instead of editing the input. Escritor walks the tree depth first: No
 * chooses by node type, Elemento drops, unwraps or keeps an element, and Filhos leads back to No
 * for its content. Output gathers in one string, saida, in document order. Text, attribute values
 * and picture sources pass through EscaparHtml on their way into it.
 */
#include "quiz/limpeza_html.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace quizarno::quiz {
namespace {

// Elements kept as they are (their attributes filtered).
constexpr std::string_view kElementos[] = {
    "p",       "br",       "b",    "strong", "i",      "em",         "u",      "s",          "strike", "sub",
    "sup",     "small",    "big",  "span",   "div",    "font",       "center", "blockquote", "pre",    "code",
    "tt",      "kbd",      "samp", "var",    "cite",   "q",          "abbr",   "mark",       "del",    "ins",
    "h1",      "h2",       "h3",   "h4",     "h5",     "h6",         "hr",     "ul",         "ol",     "li",
    "dl",      "dt",       "dd",   "table",  "thead",  "tbody",      "tfoot",  "tr",         "td",     "th",
    "caption", "colgroup", "col",  "img",    "figure", "figcaption", "address"};

// Elements dropped with everything inside them: they run, load, or are not content.
constexpr std::string_view kDescartados[] = {
    "script", "style", "iframe", "frame", "frameset", "object", "embed",  "applet", "noscript", "template",
    "title",  "head",  "meta",   "link",  "base",     "form",   "input",  "button", "select",   "textarea",
    "svg",    "math",  "audio",  "video", "source",   "track",  "canvas", "param",  "portal",   "noembed"};

// These have no content and no end tag. Writing one would change the page: a browser reads "</br>"
// as another line break.
constexpr std::string_view kVazios[] = {"br", "hr", "img", "col"};

// Attributes kept (after the checks below); any other, and every on… handler, is dropped.
constexpr std::string_view kAtributos[] = {
    "title",  "lang",    "dir",         "style",       "align",   "valign",  "width",
    "height", "border",  "cellpadding", "cellspacing", "colspan", "rowspan", "bgcolor",
    "color",  "face",    "size",        "start",       "type",    "alt",     "src",
    "scope",  "headers", "abbr",        "span",        "frame",   "rules",   "nowrap"};

// N is deduced from the array, so a list can grow without a count to update. The match is exact,
// so callers lower-case the name first.
template <std::size_t N>
bool Em(const std::string_view (&lista)[N], std::string_view nome) {
    return std::find(std::begin(lista), std::end(lista), nome) != std::end(lista);
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// UTF-8 bytes above 0x7F are where char is signed.
std::string Minusculas(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

// A style that could load or run something is dropped whole.
bool EstiloSeguro(std::string_view estilo) {
    // Blanks and backslashes are dropped before the search, so spacing, case or a stray escape
    // does not hide a word: "U\RL (x)" is searched as "url(x)".
    std::string s;
    for (char c : Minusculas(estilo))
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\\')
            s += c;
    // A plain substring search, so it may drop more than it must: "scroll-behavior: smooth"
    // contains "behavior" and loses the whole style.
    for (std::string_view perigo :
         {"url(", "expression", "@import", "javascript:", "behavior", "-moz-binding", "image-set"})
        if (s.find(perigo) != std::string::npos)
            return false;
    return true;
}

// libxml2 gives null for a missing attribute or empty content, and a std::string cannot be built
// from null.
std::string Texto(const xmlChar* s) {
    return s ? reinterpret_cast<const char*>(s) : "";
}

// Serves one document: saida only grows. It holds the resolver by reference, so the resolver must
// outlive it.
class Escritor {
  public:
    explicit Escritor(const ResolverImagem& imagem) : imagem_(imagem) {}

    void Filhos(xmlNodePtr no) {
        for (xmlNodePtr c = no->children; c != nullptr; c = c->next)
            No(c);
    }

    std::string saida;

  private:
    void No(xmlNodePtr no) {
        switch (no->type) {
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                // The parser has already decoded references, so "&lt;b&gt;" in the source is "<b>"
                // here. Without escaping again, text would turn into markup.
                saida += EscaparHtml(Texto(no->content));
                break;
            case XML_ELEMENT_NODE:
                Elemento(no);
                break;
            default:
                break;  // comments, processing instructions: not shown by a browser either
        }
    }

    void Elemento(xmlNodePtr no) {
        const std::string nome = Minusculas(Texto(no->name));
        // Must come before the test for unknown elements, which would unwrap a script and show its
        // code as text.
        if (Em(kDescartados, nome))
            return;
        if (!Em(kElementos, nome)) {
            Filhos(no);  // unknown or unsafe wrapper (a, html, body, …): its content only
            return;
        }
        // Pictures leave the common path here because their source has to go through the resolver,
        // and Atributos leaves src out.
        if (nome == "img") {
            Imagem(no);
            return;
        }
        saida += "<" + nome;
        Atributos(no);
        saida += ">";
        if (Em(kVazios, nome))
            return;
        Filhos(no);
        saida += "</" + nome + ">";
    }

    void Atributos(xmlNodePtr no) {
        for (xmlAttrPtr a = no->properties; a != nullptr; a = a->next) {
            const std::string nome = Minusculas(Texto(a->name));
            // src is skipped although it is in kAtributos: Imagem writes the resolved one, and the
            // original must not come back beside it.
            if (nome == "src" || !Em(kAtributos, nome))
                continue;
            // The returned string belongs to the caller, so it is copied and then freed. An
            // attribute without a value, such as nowrap, may give null and is written as
            // nowrap="".
            xmlChar* v = xmlNodeListGetString(no->doc, a->children, 1);
            std::string valor = Texto(v);
            xmlFree(v);
            if (nome == "style" && !EstiloSeguro(valor))
                continue;
            if (nome == "bgcolor" && valor.find('(') != std::string::npos)
                continue;
            // The value always goes between double quotes, and EscaparHtml turns a '"' inside it
            // into "&quot;", so it cannot end the attribute early.
            saida += " " + nome + "=\"" + EscaparHtml(valor) + "\"";
        }
    }

    void Imagem(xmlNodePtr no) {
        xmlChar* s = xmlGetProp(no, BAD_CAST "src");
        const std::string src = Texto(s);
        xmlFree(s);
        // An img without src still reaches the resolver, as an empty string, and the resolver
        // decides what is shown.
        const FonteImagem f = imagem_(src);
        if (!f.uri) {
            saida += "<span class=\"sem-imagem\">" + EscaparHtml(f.textoNoLugar) + "</span>";
            return;
        }
        saida += "<img src=\"" + EscaparHtml(*f.uri) + "\"";
        Atributos(no);
        saida += ">";
    }

    const ResolverImagem& imagem_;
};

}  // namespace

// One pass over the bytes, so an "&" it has just written is not escaped again. Bytes of multi-byte
// UTF-8 characters never equal these four. The single quote is left alone, so the result suits
// text and double-quoted attributes only.
std::string EscaparHtml(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
            case '&':
                r += "&amp;";
                break;
            case '<':
                r += "&lt;";
                break;
            case '>':
                r += "&gt;";
                break;
            case '"':
                r += "&quot;";
                break;
            default:
                r += c;
        }
    }
    return r;
}

std::string LimparHtml(std::string_view html, const ResolverImagem& imagem) {
    const std::string documento = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" +
                                  std::string(html) + "</body></html>";
    // The unique_ptr frees the tree on every return. RECOVER still gives a tree for broken markup,
    // and NONET keeps the parser off the network.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        htmlReadMemory(documento.data(), static_cast<int>(documento.size()), nullptr, "UTF-8",
                       HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
        xmlFreeDoc);
    // With no tree, the input is shown as text, tags visible, rather than lost.
    if (!doc)
        return EscaparHtml(html);
    Escritor escritor(imagem);
    xmlNodePtr raiz = xmlDocGetRootElement(doc.get());
    // Only the content of body is written; the head added above stays out. An empty tree gives an
    // empty result.
    for (xmlNodePtr c = raiz ? raiz->children : nullptr; c != nullptr; c = c->next)
        if (c->type == XML_ELEMENT_NODE && Minusculas(Texto(c->name)) == "body")
            escritor.Filhos(c);
    return escritor.saida;
}

}  // namespace quizarno::quiz
