#pragma once
// A .docx's automatic numbering (numbering.xml and the paragraph styles), rebuilt paragraph by paragraph
// as the word processor shows it, so that a number or an "a)" the author never typed is in the text.
//
// Counters belong to the abstract numbering: several numbering instances (numId) over one abstractNum
// continue one sequence. An instance's startOverride restarts a level the first time the instance is
// used. Numbering one level resets the deeper ones (as their lvlRestart says). A level's start that is
// absent means 0. What a paragraph does not say itself comes from its style chain (its style, the style
// that one is based on, and so on): the nearest numId and the nearest level, each from wherever it is.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "cp1252/texto.h"
#include "leitura/numeracao.h"

namespace quizarno::leitura {

using cp1252::Texto;

// What a paragraph's properties say of its numbering.
struct NumeracaoParagrafo {
    std::string estilo;        // w:pStyle; empty: the default paragraph style
    std::optional<int> numId;  // w:numPr/w:numId; 0 takes the style's numbering away
    std::optional<int> nivel;  // w:numPr/w:ilvl
};

inline constexpr int kNiveisOoxml = 9;

// The parts of numbering.xml and styles.xml the labels need.
struct NivelOoxml {
    long long inicio = 0;
    FormatoNumero formato = FormatoNumero::Decimal;
    Texto texto;        // w:lvlText, Windows-1252: "%1)"
    int reinicio = -1;  // w:lvlRestart (1-based level); -1 when absent
    std::string sufixo = "\t";
    bool legal = false;  // w:isLgl: the numbers of every level in decimal
    std::string estilo;  // w:pStyle: paragraphs of this style take this level
};
struct AbstrataOoxml {
    std::array<NivelOoxml, kNiveisOoxml> niveis;
    std::string estiloNumeracao;  // w:numStyleLink: the levels are those of this numbering style
};
struct InstanciaOoxml {
    int abstrata = -1;
    std::array<std::optional<long long>, kNiveisOoxml> inicioForcado;
    std::array<std::optional<NivelOoxml>, kNiveisOoxml> nivelForcado;
};
struct EstiloOoxml {
    std::string base;
    std::optional<int> numId;
    std::optional<int> nivel;
};
struct ContagemOoxml {
    std::array<long long, kNiveisOoxml> valor{};
    std::array<bool, kNiveisOoxml> iniciado{};
    std::array<std::optional<long long>, kNiveisOoxml> reinicio;  // a startOverride waiting for its level
};

class NumeracaoOoxml {
  public:
    static constexpr int kNiveis = kNiveisOoxml;

    // Read the parts; false when one is not well-formed XML.
    bool LerNumeracao(std::string_view xml);
    bool LerEstilos(std::string_view xml);

    // The label of the next paragraph with these properties, followed by its separator (a tab, a blank
    // or nothing, as the level's w:suff says): "a)\t". Empty when the paragraph is not numbered or its
    // level is a bullet or "none". Counts the paragraph.
    Texto Rotulo(const NumeracaoParagrafo& paragrafo);

  private:
    using Nivel = NivelOoxml;
    using Abstrata = AbstrataOoxml;
    using Instancia = InstanciaOoxml;
    using Estilo = EstiloOoxml;
    using Contagem = ContagemOoxml;

    const Nivel& NivelEfetivo(const Instancia& instancia, int abstrata, int nivel) const;
    int AbstrataDe(const Instancia& instancia) const;

    std::unordered_map<int, Abstrata> abstratas_;
    std::unordered_map<int, Instancia> instancias_;
    std::unordered_map<std::string, Estilo> estilos_;
    std::string estiloPadrao_;
    std::unordered_map<int, Contagem> contagens_;  // by abstractNum
    std::unordered_set<int> usadas_;               // instances already met
};

}  // namespace quizarno::leitura
