#pragma once
// The formatting a reader meets (bold, italic, underline, strikethrough, superscript, subscript) and how it
// becomes formatting marks in the text (comum/marca.h): a tag opens at the next character that is not
// blank and closes at the next character of any kind, so blanks never open a tag ("10<sup>3</sup> m", not
// "10<sup>3 </sup>m"; a run of blanks alone in bold gives no tag) and runs of one formatting join into one.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "comum/marca.h"

namespace quizarno::leitura {

// On or off for each formatting, by comum::Formatacao's order.
using Formatacoes = std::array<bool, comum::kFormatacoes>;

// What one style or one run says: each formatting set on, set off, or left as what it is based on.
struct FormatacaoParcial {
    std::array<std::optional<bool>, comum::kFormatacoes> valores;

    void Define(comum::Formatacao f, bool v) { valores[static_cast<std::size_t>(f)] = v; }
    // `base` with what this one sets laid over it.
    Formatacoes Sobre(const Formatacoes& base) const {
        Formatacoes r = base;
        for (std::size_t i = 0; i < r.size(); ++i)
            if (valores[i])
                r[i] = *valores[i];
        return r;
    }
    // This one laid over `base` (a style over the style it is based on).
    FormatacaoParcial Sobre(const FormatacaoParcial& base) const {
        FormatacaoParcial r = base;
        for (std::size_t i = 0; i < valores.size(); ++i)
            if (valores[i])
                r.valores[i] = valores[i];
        return r;
    }
    bool operator==(const FormatacaoParcial&) const = default;
};

// The tags open in one line of text, kept in step with the formatting asked for.
class TagsAbertas {
  public:
    // Before a character that is not blank: closes the first tag open that is no longer asked for (with
    // every tag opened inside it), then opens what is asked for and not open, in a fixed order.
    void Ajusta(std::string& texto, const Formatacoes& desejada) {
        if (desejada != estado_)
            Muda(texto, desejada, true);
    }
    // Before a blank: only the closing part of Ajusta.
    void AjustaFechando(std::string& texto, const Formatacoes& desejada) {
        if (!abertas_.empty() && desejada != estado_)
            Muda(texto, desejada, false);
    }
    // Where a line or paragraph ends: closes every tag, innermost first.
    void Fecha(std::string& texto);

  private:
    void Muda(std::string& texto, const Formatacoes& desejada, bool abre);

    std::vector<comum::Formatacao> abertas_;  // innermost last
    Formatacoes estado_{};                    // what abertas_ holds
};

}  // namespace quizarno::leitura
