#include "leitura/xml.h"

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace quizarno::leitura {
namespace {

std::string_view Vista(const xmlChar* s) {
    return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

std::string Copia(xmlChar* s) {
    std::string r = s ? reinterpret_cast<const char*>(s) : "";
    xmlFree(s);
    return r;
}

// Parse errors are values here: nothing is printed.
void Silencio(void*, xmlErrorPtr) {}

}  // namespace

struct LeitorXml::Leitor {
    xmlTextReaderPtr r = nullptr;
    ~Leitor() {
        if (r)
            xmlFreeTextReader(r);
    }
};

LeitorXml::LeitorXml(std::string_view xml) : r_(std::make_unique<Leitor>()) {
    static std::once_flag iniciado;
    std::call_once(iniciado, [] { xmlInitParser(); });
    r_->r = xmlReaderForMemory(xml.data(), static_cast<int>(std::min<std::size_t>(xml.size(), INT32_MAX)),
                               nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (r_->r)
        xmlTextReaderSetStructuredErrorHandler(r_->r, Silencio, nullptr);
    erro_ = !r_->r || xml.size() > INT32_MAX;
}

LeitorXml::~LeitorXml() = default;

bool LeitorXml::Proximo() {
    if (erro_)
        return false;
    if (vazio_) {
        vazio_ = false;
        tipo_ = No::Fim;
        return true;
    }
    const int lido = pendente_ != kNadaPendente ? pendente_ : xmlTextReaderRead(r_->r);
    pendente_ = kNadaPendente;
    if (lido != 1) {
        erro_ = lido < 0;
        return false;
    }
    switch (xmlTextReaderNodeType(r_->r)) {
        case XML_READER_TYPE_ELEMENT:
            tipo_ = No::Inicio;
            vazio_ = xmlTextReaderIsEmptyElement(r_->r) == 1;
            break;
        case XML_READER_TYPE_END_ELEMENT:
            tipo_ = No::Fim;
            break;
        case XML_READER_TYPE_TEXT:
        case XML_READER_TYPE_CDATA:
        case XML_READER_TYPE_WHITESPACE:
        case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
            tipo_ = No::Texto;
            break;
        case XML_READER_TYPE_DOCUMENT_TYPE:
        case XML_READER_TYPE_ENTITY_REFERENCE:
            erro_ = true;
            return false;
        default:
            tipo_ = No::Outro;
    }
    return true;
}

std::string_view LeitorXml::Nome() const {
    return Vista(xmlTextReaderConstLocalName(r_->r));
}

std::string_view LeitorXml::Espaco() const {
    return Vista(xmlTextReaderConstNamespaceUri(r_->r));
}

std::string_view LeitorXml::Valor() const {
    return Vista(xmlTextReaderConstValue(r_->r));
}

std::optional<std::string> LeitorXml::Atributo(std::string_view nome, std::string_view espaco) const {
    if (tipo_ != No::Inicio)
        return std::nullopt;
    const std::string n(nome), e(espaco);
    xmlChar* v = espaco.empty()
                     ? xmlTextReaderGetAttribute(r_->r, reinterpret_cast<const xmlChar*>(n.c_str()))
                     : xmlTextReaderGetAttributeNs(r_->r, reinterpret_cast<const xmlChar*>(n.c_str()),
                                                   reinterpret_cast<const xmlChar*>(e.c_str()));
    if (!v)
        return std::nullopt;
    return Copia(v);
}

std::string LeitorXml::EspacoDoPrefixo(std::string_view prefixo) const {
    const std::string p(prefixo);
    return Copia(xmlTextReaderLookupNamespace(r_->r, reinterpret_cast<const xmlChar*>(p.c_str())));
}

void LeitorXml::Pular() {
    if (tipo_ != No::Inicio)
        return;
    vazio_ = false;
    pendente_ = xmlTextReaderNext(r_->r);
}

}  // namespace quizarno::leitura
