#pragma once
// The character formatting of a .docx: what a run shows as bold, italic, underlined, struck through,
// superscript or subscript, from its own properties (w:rPr), its character style and its paragraph's style,
// each style through its w:basedOn chain, over the document's defaults. A property set off ("0", "false",
// "off", an underline "none") turns off what a style below it set.
#include <map>
#include <string>
#include <string_view>

#include "leitura/formatacao_lida.h"
#include "leitura/xml.h"

namespace quizarno::leitura {

// At a w:rPr start: reads it through its end, with what it sets, and its character style (w:rStyle) in
// `estilo` when given. (Its w:rPrChange, the formatting before a tracked change, is left out.)
FormatacaoParcial LerPropriedadesDeRun(LeitorXml& x, std::string* estilo = nullptr);

class FormatacaoOoxml {
  public:
    // styles.xml: the styles' run properties and the defaults. False when it is not well-formed.
    bool LerEstilos(std::string_view xml);

    // A run's formatting: its paragraph's style, its character style (either may be empty) and its own.
    Formatacoes DoRun(std::string_view estiloParagrafo, std::string_view estiloRun,
                      const FormatacaoParcial& propria) const;

  private:
    struct Estilo {
        std::string base;
        FormatacaoParcial propriedades;
    };
    FormatacaoParcial DoEstilo(std::string_view id) const;

    std::map<std::string, Estilo, std::less<>> estilos_;
    FormatacaoParcial padrao_;
    std::string paragrafoPadrao_;  // the style of a paragraph that names none
};

}  // namespace quizarno::leitura
