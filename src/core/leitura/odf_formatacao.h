#pragma once
// The character formatting of an OpenDocument text: what a paragraph or span shows as bold, italic,
// underlined, struck through, superscript or subscript, from the text properties of its style (automatic
// or named) through the style's parents. A property set to its plain value ("normal", "none", a position
// of 0%) turns off what a parent set.
#include <map>
#include <string>
#include <string_view>

#include "leitura/formatacao_lida.h"
#include "leitura/xml.h"

namespace quizarno::leitura {

// At a style:text-properties element: what it sets.
FormatacaoParcial PropriedadesDeTextoOdf(const LeitorXml& x);

class FormatacaoOdf {
  public:
    // A paragraph or text style and its parent (empty for none).
    void Estilo(const std::string& nome, std::string pai);
    // The text properties of style `nome`, met after it.
    void Propriedades(const std::string& nome, const FormatacaoParcial& p);

    // The formatting of text in style `nome` (empty: none) inside text formatted `fora`.
    Formatacoes De(std::string_view nome, const Formatacoes& fora) const;

  private:
    struct Estilo_ {
        std::string pai;
        FormatacaoParcial propriedades;
    };
    std::map<std::string, Estilo_, std::less<>> estilos_;
};

}  // namespace quizarno::leitura
