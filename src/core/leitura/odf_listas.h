#pragma once
// OpenDocument list numbering: the levels of a list style, and the label each list paragraph gets from
// its list's counters: prefix, the number(s) in the level's format, suffix and the separator the label
// is followed by. A bullet or image level, or a level without a number format, gives no label.
#include <array>
#include <optional>

#include "cp1252/texto.h"
#include "leitura/numeracao.h"
#include "leitura/xml.h"

namespace quizarno::leitura {

using cp1252::Texto;

inline constexpr int kNiveisOdf = 10;

struct NivelOdf {
    bool numerado = false;
    FormatoNumero formato = FormatoNumero::Decimal;
    Letras letras = Letras::EmSequencia;  // style:num-letter-sync="true" makes them Repetidas
    Texto prefixo, sufixo;                // style:num-prefix, style:num-suffix
    long long inicio = 1;                 // text:start-value
    int niveisMostrados = 1;              // text:display-levels: "1.2" shows two
    Texto separador = "\t";               // text:label-followed-by: listtab, space or nothing
};

struct EstiloLista {
    std::array<NivelOdf, kNiveisOdf> niveis;
    // text:consecutive-numbering: one count runs through every level, none starts over, and a label
    // shows that count alone.
    bool consecutiva = false;
};

// At the start of a text:list-style or text:outline-style element: reads it to its end.
EstiloLista LerEstiloLista(LeitorXml& x);

struct ContagemOdf {
    std::array<long long, kNiveisOdf> valor{};
    std::array<bool, kNiveisOdf> iniciado{};
    long long consecutivo = 0;  // the count of a style with consecutive numbering
    bool consecutivoIniciado = false;
};

// Counts a paragraph at `nivel` (0-based) of a list and gives its label with the separator; `reinicio`
// (a list item's text:start-value) restarts the level there. Deeper levels start over.
Texto RotuloOdf(const EstiloLista& estilo, ContagemOdf& contagem, int nivel,
                std::optional<long long> reinicio = std::nullopt);

}  // namespace quizarno::leitura
