#pragma once
// A package's relationship parts (_rels/*.rels): which part is the main document, where a picture's
// bytes are, and which targets are outside the package.
#include <string>
#include <string_view>
#include <unordered_map>

namespace quizarno::leitura {

struct Relacao {
    std::string tipo;
    std::string alvo;  // a part name from the package's root ("word/media/image1.png"), or as written
                       // when external
    bool externa = false;
};

using Relacoes = std::unordered_map<std::string, Relacao>;  // by relationship id

// The relationship part of `parte`: "word/document.xml" → "word/_rels/document.xml.rels";
// "" → "_rels/.rels".
std::string ParteDeRelacoes(std::string_view parte);

// `alvo` (a relative URI, percent-encoded) resolved against the folder of `parte`: "media/a.png" from
// "word/document.xml" is "word/media/a.png"; "/x" is "x"; "." and ".." steps are followed (never above
// the root).
std::string ResolverAlvo(std::string_view parte, std::string_view alvo);

// Reads `xml`, the relationship part of `parte` ("" for the package's own), its targets resolved against
// `parte`. False when it is not well-formed XML.
bool LerRelacoes(std::string_view xml, std::string_view parte, Relacoes& relacoes);

// The first relationship whose type ends with "/" and `tipo` ("officeDocument", "numbering", "styles");
// null when none.
const Relacao* PorTipo(const Relacoes& relacoes, std::string_view tipo);

}  // namespace quizarno::leitura
