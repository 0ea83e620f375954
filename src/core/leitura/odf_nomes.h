#pragma once
// The XML namespaces of an OpenDocument text.
#include <string_view>

#include "leitura/xml.h"

namespace quizarno::leitura {

enum class EspacoOdf { Office, Style, Text, Table, Draw, Svg, Fo, Xlink, Xml, Manifest, Outro };

EspacoOdf ClassificarOdf(std::string_view uri);

// The URI of a namespace, for reading its attributes.
std::string_view UriOdf(EspacoOdf espaco);

inline bool EhOdf(const LeitorXml& x, EspacoOdf espaco, std::string_view nome) {
    return x.Nome() == nome && ClassificarOdf(x.Espaco()) == espaco;
}

inline std::optional<std::string> AtributoOdf(const LeitorXml& x, EspacoOdf espaco, std::string_view nome) {
    return x.Atributo(nome, UriOdf(espaco));
}

}  // namespace quizarno::leitura
