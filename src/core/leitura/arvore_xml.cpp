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

ElementoXml LerElemento(LeitorXml& x, int profundidade, PularElemento pular) {
    // A formula names two or three namespaces in its hundreds of elements: each URI is kept once.
    // The parser gives the same URI at the same address while it reads a part: the last one is kept.
    auto espacos = std::make_shared<std::vector<std::unique_ptr<std::string>>>();
    std::string_view lido, ultimo;
    auto espaco = [&](std::string_view uri) -> std::string_view {
        if (uri.data() == lido.data() && uri.size() == lido.size())
            return ultimo;
        lido = uri;
        for (const auto& e : *espacos)
            if (*e == uri)
                return ultimo = *e;
        espacos->push_back(std::make_unique<std::string>(uri));
        return ultimo = *espacos->back();
    };
    ElementoXml raiz{std::string(x.Nome()), espaco(x.Espaco()), x.Atributos(), {}, {}, espacos};
    std::vector<ElementoXml*> pilha{&raiz};
    while (!pilha.empty() && x.Proximo()) {
        switch (x.Tipo()) {
            case LeitorXml::No::Inicio:
                if (static_cast<int>(pilha.size()) >= profundidade || (pular && pular(x))) {
                    x.Pular();
                    break;
                }
                pilha.back()->filhos.push_back(
                    {std::string(x.Nome()), espaco(x.Espaco()), x.Atributos(), {}, {}, {}});
                pilha.push_back(&pilha.back()->filhos.back());
                break;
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
    return raiz;
}

}  // namespace quizarno::leitura
