#include "format/formatacao.h"

#include <algorithm>
#include <vector>

#include "comum/marca.h"

namespace quizarno::format {

using comum::Formatacao;
using comum::kDelimitadorFormatacao;
using comum::kFormatacoes;
namespace {

struct Pedaco {
    bool marca;
    Formatacao f;
    bool fecha;
    std::string_view texto;  // when not a mark
};

// The pieces written so far; a mark that undoes the one just before it removes it instead.
class Saida {
  public:
    void Texto(std::string_view t) {
        if (!t.empty())
            pedacos_.push_back({false, {}, false, t});
    }
    void Marca(Formatacao f, bool fecha) {
        if (!pedacos_.empty() && pedacos_.back().marca && pedacos_.back().f == f &&
            pedacos_.back().fecha != fecha)
            pedacos_.pop_back();
        else
            pedacos_.push_back({true, f, fecha, {}});
    }
    // `noInicio`: the formattings open from the field's start, innermost first. An opening there that the
    // first pieces close at once goes with them.
    std::string Junta(const std::vector<Formatacao>& noInicio) const {
        std::size_t j = 0;
        while (j < noInicio.size() && j < pedacos_.size() && pedacos_[j].marca && pedacos_[j].fecha &&
               pedacos_[j].f == noInicio[j])
            ++j;
        std::string r;
        for (std::size_t k = noInicio.size(); k > j; --k)
            comum::AcrescentaFormatacao(r, noInicio[k - 1], false);
        for (std::size_t k = j; k < pedacos_.size(); ++k) {
            const Pedaco& p = pedacos_[k];
            if (p.marca)
                comum::AcrescentaFormatacao(r, p.f, p.fecha);
            else
                r += p.texto;
        }
        return r;
    }

  private:
    std::vector<Pedaco> pedacos_;
};

}  // namespace

std::string EquilibrarFormatacao(std::string_view valor) {
    if (valor.find(kDelimitadorFormatacao) == std::string_view::npos)
        return std::string(valor);
    Saida saida;
    std::vector<Formatacao> abertas;   // innermost last
    std::vector<Formatacao> noInicio;  // opened at the field's start, found in this order (innermost first)
    std::size_t i = 0, copiado = 0;
    while (i < valor.size()) {
        const auto m = valor[i] == kDelimitadorFormatacao ? comum::MarcaEm(valor, i) : std::nullopt;
        if (!m || m->tipo != comum::TipoMarca::Formatacao || m->numero >= 2 * kFormatacoes) {
            ++i;
            continue;
        }
        saida.Texto(valor.substr(copiado, i - copiado));
        i += m->tamanho;
        copiado = i;
        const auto f = static_cast<Formatacao>(m->numero / 2);
        const bool fecha = m->numero % 2 == 1;
        const auto aberta = std::find(abertas.begin(), abertas.end(), f);
        if (!fecha) {
            if (aberta == abertas.end()) {
                abertas.push_back(f);
                saida.Marca(f, false);
            }
            continue;
        }
        // What was opened inside it closes first and opens again after it.
        const auto de = aberta == abertas.end() ? abertas.begin() : aberta + 1;
        const std::vector<Formatacao> dentro(de, abertas.end());
        for (auto d = dentro.rbegin(); d != dentro.rend(); ++d)
            saida.Marca(*d, true);
        if (aberta == abertas.end()) {
            if (std::find(noInicio.begin(), noInicio.end(), f) != noInicio.end())
                continue;  // closed already
            noInicio.push_back(f);
            abertas.erase(abertas.begin(), abertas.end());
        } else {
            abertas.erase(aberta, abertas.end());
        }
        saida.Marca(f, true);
        for (const Formatacao d : dentro) {
            abertas.push_back(d);
            saida.Marca(d, false);
        }
    }
    saida.Texto(valor.substr(copiado));
    for (auto a = abertas.rbegin(); a != abertas.rend(); ++a)
        saida.Marca(*a, true);
    return saida.Junta(noInicio);
}

}  // namespace quizarno::format
