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

ElementoXml LerElemento(LeitorXml& x, int profundidade) {
    ElementoXml raiz{std::string(x.Nome()), std::string(x.Espaco()), x.Atributos(), {}, {}};
    std::vector<ElementoXml*> pilha{&raiz};
    int alem = 0;  // open elements past the depth kept
    while (!pilha.empty() && x.Proximo()) {
        switch (x.Tipo()) {
            case LeitorXml::No::Inicio:
                if (static_cast<int>(pilha.size()) >= profundidade) {
                    ++alem;
                    break;
                }
                pilha.back()->filhos.push_back(
                    {std::string(x.Nome()), std::string(x.Espaco()), x.Atributos(), {}, {}});
                pilha.push_back(&pilha.back()->filhos.back());
                break;
            case LeitorXml::No::Fim:
                if (alem > 0)
                    --alem;
                else
                    pilha.pop_back();
                break;
            case LeitorXml::No::Texto:
                if (alem == 0)
                    pilha.back()->texto += x.Valor();
                break;
            case LeitorXml::No::Outro:
                break;
        }
    }
    return raiz;
}

}  // namespace quizarno::leitura
