#include "leitura/arvore_xml.h"

namespace quizarno::leitura {

const std::string* ElementoXml::Atributo(std::string_view n) const {
    for (const LeitorXml::AtributoDoElemento& a : atributos)
        if (a.nome == n)
            return &a.valor;
    return nullptr;
}

const ElementoXml* ElementoXml::Filho(std::string_view n) const {
    for (const ElementoXml& f : filhos)
        if (f.nome == n)
            return &f;
    return nullptr;
}

namespace {

// The namespaces of formulas: their URIs are kept here for good, not once per formula.
constexpr std::string_view kEspacosConhecidos[] = {
    "http://schemas.openxmlformats.org/officeDocument/2006/math",
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main",
    "http://purl.oclc.org/ooxml/officeDocument/math",
    "http://purl.oclc.org/ooxml/wordprocessingml/main",
    "http://www.w3.org/1998/Math/MathML",
};

}  // namespace

ElementoXml LerElemento(LeitorXml& x, int profundidade, PularElemento pular) {
    // A formula names two or three namespaces in its hundreds of elements: each URI is kept once.
    // The parser gives the same URI at the same address while it reads a part: the last one is kept.
    std::shared_ptr<std::vector<std::unique_ptr<std::string>>> espacos;  // the others, made when one comes
    std::string_view lido, ultimo;
    auto espaco = [&](std::string_view uri) -> std::string_view {
        if (uri.data() == lido.data() && uri.size() == lido.size())
            return ultimo;
        lido = uri;
        for (const std::string_view conhecido : kEspacosConhecidos)
            if (conhecido == uri)
                return ultimo = conhecido;
        if (!espacos)
            espacos = std::make_shared<std::vector<std::unique_ptr<std::string>>>();
        for (const auto& e : *espacos)
            if (*e == uri)
                return ultimo = *e;
        espacos->push_back(std::make_unique<std::string>(uri));
        return ultimo = *espacos->back();
    };
    ElementoXml raiz;
    raiz.nome = x.Nome();
    raiz.espaco = espaco(x.Espaco());
    raiz.atributos = x.Atributos();
    std::vector<ElementoXml*> pilha{&raiz};
    while (!pilha.empty() && x.Proximo()) {
        switch (x.Tipo()) {
            case LeitorXml::No::Inicio: {
                if (static_cast<int>(pilha.size()) >= profundidade || (pular && pular(x))) {
                    x.Pular();
                    break;
                }
                // Most elements of a formula hold one to four: room for four at once.
                if (pilha.back()->filhos.empty())
                    pilha.back()->filhos.reserve(4);
                ElementoXml& filho = pilha.back()->filhos.emplace_back();
                filho.nome = x.Nome();
                filho.espaco = espaco(x.Espaco());
                filho.atributos = x.Atributos();
                pilha.push_back(&filho);
                break;
            }
            case LeitorXml::No::Fim:
                pilha.pop_back();
                break;
            case LeitorXml::No::Texto:
                pilha.back()->texto += x.Valor();
                break;
            case LeitorXml::No::Outro:
                break;
        }
    }
    raiz.espacos = std::move(espacos);
    return raiz;
}

}  // namespace quizarno::leitura
