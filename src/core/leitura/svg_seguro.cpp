#include "leitura/svg_seguro.h"

#include <algorithm>
#include <vector>

#include "leitura/xml.h"

namespace quizarno::leitura {
namespace {

using No = LeitorXml::No;

constexpr std::string_view kEspacoXml = "http://www.w3.org/XML/1998/namespace";

// Elements taken out whole: they run scripts, or hold a page of their own that may.
constexpr std::string_view kElementosFora[] = {
    "script", "handler", "listener", "foreignobject", "iframe", "frame", "frameset",
    "object", "embed",   "applet",   "base",          "link",   "meta",
};

std::string Minusculas(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return r;
}

// How a browser reads a URL's scheme: blanks and control characters anywhere dropped, any case.
std::string Normalizado(std::string_view valor) {
    std::string r;
    r.reserve(valor.size());
    for (const char c : valor)
        if (static_cast<unsigned char>(c) > 0x20)
            r += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return r;
}

bool Script(std::string_view normalizado) {
    return normalizado.find("javascript:") != std::string_view::npos ||
           normalizado.find("vbscript:") != std::string_view::npos;
}

// A reference that stays inside the picture: a fragment of it, or a picture of its own bytes.
bool Interna(std::string_view normalizado) {
    return normalizado.empty() || normalizado.starts_with("#") || normalizado.starts_with("data:image/");
}

// CSS that reaches nothing outside the picture. An escape could spell url( or @import in disguise, so a
// backslash is taken as unsafe.
bool CssSeguro(std::string_view css) {
    const std::string v = Normalizado(css);
    if (Script(v) || v.find('\\') != std::string::npos || v.find("@import") != std::string::npos ||
        v.find("expression(") != std::string::npos)
        return false;
    for (std::size_t p = v.find("url("); p != std::string::npos; p = v.find("url(", p + 4)) {
        std::string_view alvo = std::string_view(v).substr(p + 4);
        if (!alvo.empty() && (alvo.front() == '"' || alvo.front() == '\''))
            alvo.remove_prefix(1);
        if (!alvo.starts_with("#") && !alvo.starts_with("data:image/"))
            return false;
    }
    return true;
}

bool AtributoSeguro(const LeitorXml::AtributoXml& a) {
    const std::string nome = Minusculas(a.nome);
    if (nome.starts_with("on") || (a.espaco == kEspacoXml && nome == "base"))
        return false;
    const std::string v = Normalizado(a.valor);
    if (Script(v))
        return false;
    if ((nome == "href" || nome == "src") && !Interna(v))
        return false;
    if ((nome == "style" || v.find("url(") != std::string::npos) && !CssSeguro(a.valor))
        return false;
    return true;
}

bool ElementoFora(const LeitorXml& x) {
    const std::string nome = Minusculas(x.Nome());
    if (std::find(std::begin(kElementosFora), std::end(kElementosFora), nome) != std::end(kElementosFora))
        return true;
    // An animation that changes a link can make it point anywhere.
    if (nome == "set" || nome == "animate")
        for (std::size_t i = 0; i < x.QuantosAtributos(); ++i)
            if (const auto a = x.AtributoNumero(i);
                Minusculas(a.nome) == "attributename" && Normalizado(a.valor).ends_with("href"))
                return true;
    return false;
}

void Escapar(std::string& r, std::string_view s, bool atributo) {
    for (const char c : s) {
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
                r += atributo ? "&quot;" : "\"";
                break;
            case '\t':
                r += atributo ? "&#9;" : "\t";
                break;
            case '\n':
                r += atributo ? "&#10;" : "\n";
                break;
            case '\r':
                r += "&#13;";
                break;
            default:
                r += c;
        }
    }
}

std::string Qualificado(std::string_view prefixo, std::string_view nome) {
    return prefixo.empty() ? std::string(nome) : std::string(prefixo) + ":" + std::string(nome);
}

}  // namespace

SvgSeguro TornarSvgSeguro(std::string_view svg) {
    LeitorXml x(svg, LeitorXml::Doctype::Aceito);
    std::string r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    std::vector<std::string> abertos;
    std::string estilo;  // the text of a <style> element, checked as a whole when it ends
    bool emEstilo = false;
    bool alterado = false;
    while (x.Proximo()) {
        switch (x.Tipo()) {
            case No::Inicio: {
                // A <style> holds text only: anything else inside it goes, so its text is checked whole.
                if (emEstilo || ElementoFora(x)) {
                    alterado = true;
                    x.Pular();
                    break;
                }
                abertos.push_back(Qualificado(x.Prefixo(), x.Nome()));
                r += '<';
                r += abertos.back();
                for (std::size_t i = 0; i < x.QuantasDeclaracoes(); ++i) {
                    const auto d = x.DeclaracaoNumero(i);
                    r += d.prefixo.empty() ? " xmlns=\"" : " xmlns:" + std::string(d.prefixo) + "=\"";
                    Escapar(r, d.espaco, true);
                    r += '"';
                }
                for (std::size_t i = 0; i < x.QuantosAtributos(); ++i) {
                    const auto a = x.AtributoNumero(i);
                    if (!AtributoSeguro(a)) {
                        alterado = true;
                        continue;
                    }
                    r += ' ';
                    r += Qualificado(a.prefixo, a.nome);
                    r += "=\"";
                    Escapar(r, a.valor, true);
                    r += '"';
                }
                r += '>';
                emEstilo = Minusculas(x.Nome()) == "style";
                estilo.clear();
                break;
            }
            case No::Fim:
                if (emEstilo) {
                    if (CssSeguro(estilo))
                        Escapar(r, estilo, false);
                    else
                        alterado = true;
                    emEstilo = false;
                }
                if (!abertos.empty()) {
                    r += "</";
                    r += abertos.back();
                    r += '>';
                    abertos.pop_back();
                }
                break;
            case No::Texto:
                if (emEstilo)
                    estilo += x.Valor();
                else
                    Escapar(r, x.Valor(), false);
                break;
            case No::Outro:
                break;
        }
    }
    SvgSeguro s;
    if (x.Erro())
        return s;
    // Declarations of the document type could give an element an attribute it does not show (a handler
    // by default): a picture with any is written again, without them.
    if (svg.find("<!ATTLIST") != std::string_view::npos || svg.find("<!ENTITY") != std::string_view::npos)
        alterado = true;
    // So is one with a processing instruction besides the XML declaration: an xml-stylesheet fetches a
    // style sheet or a transformation from elsewhere.
    for (std::size_t p = svg.find("<?"); p != std::string_view::npos; p = svg.find("<?", p + 2)) {
        const bool declaracao = svg.substr(p, 5) == "<?xml" && p + 5 < svg.size() &&
                                (svg[p + 5] == ' ' || svg[p + 5] == '\t' || svg[p + 5] == '\r' ||
                                 svg[p + 5] == '\n' || svg[p + 5] == '?');
        if (!declaracao)
            alterado = true;
    }
    s.alterado = alterado;
    s.bytes = alterado ? std::move(r) : std::string(svg);
    return s;
}

}  // namespace quizarno::leitura
