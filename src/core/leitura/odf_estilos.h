#pragma once
// The styles of an OpenDocument text that decide what of its text is part of the bank and how it shows:
// the list style a paragraph style gives, whether text is hidden (style:text-properties
// text:display="none"), and what it shows as bold, italic, underlined, struck through, superscript or
// subscript, each through the styles a style inherits from (style:parent-style-name). Automatic and
// common styles alike. A formatting property set to its plain value ("normal", "none", a position of 0%)
// turns off what a parent set.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "leitura/formatacao_lida.h"
#include "leitura/xml.h"

namespace quizarno::leitura {

class EstilosOdf {
  public:
    // At the start of a style:style element, and at each style:text-properties inside one; at a
    // style:style's end.
    void Iniciar(const LeitorXml& x);
    void PropriedadesDeTexto(const LeitorXml& x);
    void Terminar();

    // The list style a paragraph style gives, through its parents; empty when none.
    std::string ListaDoParagrafo(std::string_view estilo) const;
    // Whether a paragraph style, or a text style (of a span), hides its text; absent when the style
    // does not say (then what holds the text decides).
    std::optional<bool> ParagrafoOculto(std::string_view estilo) const;
    std::optional<bool> TextoOculto(std::string_view estilo) const;
    // The formatting of a paragraph in a paragraph style, and of a span in a text style inside text
    // formatted `fora`.
    Formatacoes FormatacaoDoParagrafo(std::string_view estilo) const;
    Formatacoes FormatacaoDoTexto(std::string_view estilo, const Formatacoes& fora) const;

  private:
    struct Estilo {
        std::string pai, lista;
        std::optional<bool> oculto;
        FormatacaoParcial formatacao;
    };
    using Familia = std::map<std::string, Estilo, std::less<>>;
    static std::optional<bool> Oculto(const Familia& familia, std::string_view estilo);
    static Formatacoes Formatacao(const Familia& familia, std::string_view estilo, const Formatacoes& fora);

    Familia paragrafos_, textos_;
    Estilo* atual_ = nullptr;  // the style:style being read
};

}  // namespace quizarno::leitura
