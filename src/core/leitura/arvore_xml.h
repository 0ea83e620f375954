#pragma once
// A small element of XML read whole out of a part's stream: the few kilobytes of one formula, which its
// converters walk as a tree (leitura/omml.h, leitura/mathml.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "leitura/xml.h"

namespace quizarno::leitura {

struct ElementoXml {
    // Each member by its own constructor: a formula makes hundreds, and none is zeroed first.
    ElementoXml() {}

    std::string nome;         // local name
    std::string_view espaco;  // namespace URI, held by the element LerElemento gave or for good (see there)
    std::vector<LeitorXml::AtributoDoElemento> atributos;
    std::vector<ElementoXml> filhos;
    std::string texto;  // the character data directly inside it, joined (UTF-8)

    // The attribute `nome` (any namespace); null when absent.
    const std::string* Atributo(std::string_view nome) const;
    // The first child called `nome`; null when there is none.
    const ElementoXml* Filho(std::string_view nome) const;

    std::shared_ptr<const void> espacos;  // of the element LerElemento gave: the URIs of it all, once each
};

// `x` stands at an element's start: reads it with all it holds, through its end (elements deeper than
// `profundidade` levels, and those `pular` names, are read through but not kept). The next Proximo gives
// what follows it. The namespaces of the whole tree are held by the element returned: a child is used
// while that element lives.
using PularElemento = bool (*)(const LeitorXml& x);
ElementoXml LerElemento(LeitorXml& x, int profundidade = 200, PularElemento pular = nullptr);

}  // namespace quizarno::leitura
