/*
 * Decides which OOXML namespace a URI belongs to, with the transitional and Strict spellings
 * folded into one EspacoOoxml value. Classification, attribute lookup and the test for mc:Choice
 * share one table, and a second list holds namespaces that are accepted without having a value of
 * their own.
 */
#include "leitura/ooxml_nomes.h"

#include <algorithm>

namespace quizarno::leitura {
namespace {

struct Espaco {
    std::string_view uri;
    EspacoOoxml espaco;
};

// The first row must stay the transitional main namespace, because Classificar answers W for it
// without looking at the row. A value may have several rows, tried from top to bottom.
constexpr Espaco kEspacos[] = {
    {"http://schemas.openxmlformats.org/wordprocessingml/2006/main", EspacoOoxml::W},
    {"http://purl.oclc.org/ooxml/wordprocessingml/main", EspacoOoxml::W},
    {"http://schemas.openxmlformats.org/officeDocument/2006/relationships", EspacoOoxml::R},
    {"http://purl.oclc.org/ooxml/officeDocument/relationships", EspacoOoxml::R},
    {"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing", EspacoOoxml::Wp},
    {"http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing", EspacoOoxml::Wp},
    {"http://schemas.openxmlformats.org/drawingml/2006/main", EspacoOoxml::A},
    {"http://purl.oclc.org/ooxml/drawingml/main", EspacoOoxml::A},
    {"http://schemas.openxmlformats.org/markup-compatibility/2006", EspacoOoxml::Mc},
    {"urn:schemas-microsoft-com:vml", EspacoOoxml::V},
    {"urn:schemas-microsoft-com:office:office", EspacoOoxml::O},
    {"http://schemas.openxmlformats.org/officeDocument/2006/math", EspacoOoxml::M},
    {"http://purl.oclc.org/ooxml/officeDocument/math", EspacoOoxml::M},
    {"http://schemas.microsoft.com/office/drawing/2016/SVG/main", EspacoOoxml::Asvg},
    {"http://schemas.openxmlformats.org/package/2006/relationships", EspacoOoxml::Rel},
};

// Namespaces whose markup, chosen in an mc:Choice, this reader takes in full: text boxes and groups of
// Word 2010 shapes, and the extensions that carry nothing this reader needs.
constexpr std::string_view kEntendidos[] = {
    "http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
    "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup",
    "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing",
    "http://schemas.microsoft.com/office/word/2010/wordml",
    "http://schemas.microsoft.com/office/word/2012/wordml",
    "http://schemas.microsoft.com/office/drawing/2010/main",
    "http://schemas.openxmlformats.org/drawingml/2006/picture",
    "http://purl.oclc.org/ooxml/drawingml/picture",
};

}  // namespace

EspacoOoxml Classificar(std::string_view uri) {
    // The main namespace is by far the most frequent: one comparison for it.
    if (uri == kEspacos[0].uri)
        return EspacoOoxml::W;
    for (const Espaco& e : kEspacos)
        if (e.uri == uri)
            return e.espaco;
    return EspacoOoxml::Outro;
}

// Tries each spelling in table order and returns the first attribute found, so an r:embed is found
// in either kind of file.
std::optional<std::string> AtributoOoxml(const LeitorXml& x, EspacoOoxml espaco, std::string_view nome) {
    for (const Espaco& e : kEspacos)
        if (e.espaco == espaco)
            if (auto v = x.Atributo(nome, e.uri))
                return v;
    return std::nullopt;
}

bool EspacoEntendido(std::string_view uri) {
    // Word's shape namespace is accepted through the second list. The drawing canvas namespace is
    // in neither, so a Choice that requires it is passed over for the next branch.
    return Classificar(uri) != EspacoOoxml::Outro ||
           std::find(std::begin(kEntendidos), std::end(kEntendidos), uri) != std::end(kEntendidos);
}

}  // namespace quizarno::leitura
