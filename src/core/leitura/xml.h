#pragma once
// One XML part read as a stream of nodes, pulled one at a time: libxml2's SAX2 push parser is fed a
// block of the part at a time and its events are handed out in order, so no tree is built and a part of
// any size is walked in constant memory. Every element gives a start and an end, an empty one (<x/>)
// too. A document type declaration is refused as an error unless the reader is told to take one (an SVG
// picture often has one): no part of a package has one, and refusing it keeps entity tricks out; an
// entity a declaration would define is refused either way. Nothing of libxml2's own is ever printed:
// its errors are values here.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quizarno::leitura {

class LeitorXml {
  public:
    enum class No { Inicio, Fim, Texto, Outro };

    // Where the part's bytes come from: fills the buffer, gives how many bytes it put there, 0 at the
    // end, or a negative number when the bytes cannot be had (then the part reads as not well-formed).
    using Fonte = std::function<long long(char* destino, std::size_t tamanho)>;

    enum class Doctype { Recusado, Aceito };

    // Reads `xml` (UTF-8 or as its declaration says), which must outlive the reader.
    explicit LeitorXml(std::string_view xml, Doctype doctype = Doctype::Recusado);
    explicit LeitorXml(Fonte fonte);
    ~LeitorXml();
    LeitorXml(const LeitorXml&) = delete;
    LeitorXml& operator=(const LeitorXml&) = delete;

    // Moves to the next node; false at the end of the part or on an error (then Erro() is true).
    bool Proximo();
    bool Erro() const;

    No Tipo() const;
    // The current element's local name and namespace URI (also at its end). Their characters stay in
    // place until the reader is gone, and within one part equal names are one string (the parser's
    // dictionary): a URI may be told by the address of its characters.
    std::string_view Nome() const;
    std::string_view Espaco() const;
    std::string_view Prefixo() const;  // "" when it has none
    // A text node's characters, UTF-8 (blanks between elements included); one run of text may come as
    // several text nodes.
    std::string_view Valor() const;
    // An attribute of the current element by local name and namespace URI ("" for none).
    std::optional<std::string> Atributo(std::string_view nome, std::string_view espaco = {}) const;
    // Every attribute of the current element, and every namespace it declares, in the order written:
    // what a writer needs to write the element again. Valid until the next move.
    struct AtributoXml {
        std::string_view nome, prefixo, espaco, valor;
    };
    struct DeclaracaoXml {
        std::string_view prefixo, espaco;  // prefix "" for the default namespace
    };
    std::size_t QuantosAtributos() const;
    AtributoXml AtributoNumero(std::size_t i) const;
    std::size_t QuantasDeclaracoes() const;
    DeclaracaoXml DeclaracaoNumero(std::size_t i) const;
    // Every attribute of the current element, by local name (whatever its namespace), in document order.
    struct AtributoDoElemento {
        std::string nome, valor;
    };
    std::vector<AtributoDoElemento> Atributos() const;
    // The namespace URI bound to `prefixo` where the reader stands; empty when unbound.
    std::string EspacoDoPrefixo(std::string_view prefixo) const;
    // At an element's start: skips all it holds, its end included; the next Proximo gives what follows.
    void Pular();

  private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

}  // namespace quizarno::leitura
