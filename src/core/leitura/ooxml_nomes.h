#pragma once
// The XML namespaces of an OOXML word-processing package, in their transitional and Strict spellings.
#include <string_view>

#include "leitura/xml.h"

namespace quizarno::leitura {

enum class EspacoOoxml {
    W,     // WordprocessingML: paragraphs, runs, numbering, styles
    R,     // relationship ids (r:embed, r:id)
    Wp,    // the drawing's frame in the text (wp:extent)
    A,     // DrawingML (a:blip)
    Mc,    // markup compatibility (mc:AlternateContent)
    V,     // VML pictures and text boxes of older documents
    O,     // Office VML extensions (o:relid)
    M,     // Office math
    Asvg,  // the SVG original behind a picture's PNG
    Rel,   // the package's relationship parts
    Outro,
};

EspacoOoxml Classificar(std::string_view uri);

// The element the reader stands at is `nome` in namespace `espaco`.
inline bool Eh(const LeitorXml& x, EspacoOoxml espaco, std::string_view nome) {
    return x.Nome() == nome && Classificar(x.Espaco()) == espaco;
}

// An attribute in `espaco`, under either spelling of its namespace.
std::optional<std::string> AtributoOoxml(const LeitorXml& x, EspacoOoxml espaco, std::string_view nome);

// An on/off property's w:val: on when absent, off for "0", "false" and "off".
inline bool Ligado(const std::optional<std::string>& val) {
    return !val || (*val != "0" && *val != "false" && *val != "off");
}

// Whether a namespace named in mc:Choice's Requires is one this reader reads in full.
bool EspacoEntendido(std::string_view uri);

}  // namespace quizarno::leitura
