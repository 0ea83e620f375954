/*
 * Translates OpenDocument namespace URIs to EspacoOdf values and back through one table, so
 * element tests and attribute lookups agree on the same spelling.
 */
#include "leitura/odf_nomes.h"

namespace quizarno::leitura {
namespace {

struct Espaco {
    std::string_view uri;
    EspacoOdf espaco;
};

constexpr Espaco kEspacos[] = {
    {"urn:oasis:names:tc:opendocument:xmlns:text:1.0", EspacoOdf::Text},
    {"urn:oasis:names:tc:opendocument:xmlns:office:1.0", EspacoOdf::Office},
    {"urn:oasis:names:tc:opendocument:xmlns:style:1.0", EspacoOdf::Style},
    {"urn:oasis:names:tc:opendocument:xmlns:table:1.0", EspacoOdf::Table},
    {"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0", EspacoOdf::Draw},
    {"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0", EspacoOdf::Svg},
    {"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0", EspacoOdf::Fo},
    {"http://www.w3.org/1999/xlink", EspacoOdf::Xlink},
    {"http://www.w3.org/XML/1998/namespace", EspacoOdf::Xml},
    {"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0", EspacoOdf::Manifest},
};

}  // namespace

// The comparison is exact, so a URI that differs by one letter or by its version ending falls
// through to Outro.
EspacoOdf ClassificarOdf(std::string_view uri) {
    for (const Espaco& e : kEspacos)
        if (e.uri == uri)
            return e.espaco;
    return EspacoOdf::Outro;
}

std::string_view UriOdf(EspacoOdf espaco) {
    for (const Espaco& e : kEspacos)
        if (e.espaco == espaco)
            return e.uri;
    // Outro has no row in the table, so asking for its URI gives an empty view.
    return {};
}

}  // namespace quizarno::leitura
