#pragma once
// The character formatting of a .docx: whether a run is hidden (w:vanish), which decides what of its text
// is part of the bank, and what it shows as bold, italic, underlined, struck through, superscript or
// subscript. A run's own properties win; what they do not say comes from its character style, then from
// its paragraph's style (each through the styles it is based on), then from the document's defaults. A
// property set off ("0", "false", "off", an underline "none") turns off what a style below it set. (Word's
// toggling of such a property between a character and a paragraph style is not followed: the nearer one
// wins.)
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "leitura/formatacao_lida.h"
#include "leitura/xml.h"

namespace quizarno::leitura {

// What one w:rPr says (a run's, a paragraph mark's or a style's); absent where it says nothing.
struct PropriedadesRun {
    std::string estilo;            // w:rStyle: the character style
    std::optional<bool> oculto;    // w:vanish
    FormatacaoParcial formatacao;  // w:b, w:i, w:u, w:strike, w:dstrike, w:vertAlign
};

// At the start of a w:rPr element: reads it to its end (a recorded change, w:rPrChange, is the old
// formatting and is skipped).
PropriedadesRun LerPropriedadesRun(LeitorXml& x);

class EstilosOoxml {
  public:
    // Reads styles.xml; false when it is not well-formed.
    bool Ler(std::string_view xml);

    // The run is hidden, given its own properties and the style of its paragraph ("": the default one).
    bool Oculto(const PropriedadesRun& run, std::string_view estiloParagrafo) const;
    // The run's formatting, likewise.
    Formatacoes Formatacao(const PropriedadesRun& run, std::string_view estiloParagrafo) const;

  private:
    struct Estilo {
        std::string base;
        PropriedadesRun propriedades;
        std::optional<bool> oculto;    // resolved through the chain of base styles
        FormatacaoParcial formatacao;  // likewise
    };
    std::optional<bool> DoEstilo(std::string_view id) const;
    FormatacaoParcial FormatacaoDoEstilo(std::string_view id) const;

    std::unordered_map<std::string, Estilo> estilos_;
    std::string estiloPadrao_;  // the default paragraph style
    PropriedadesRun padrao_;    // w:docDefaults
};

}  // namespace quizarno::leitura
