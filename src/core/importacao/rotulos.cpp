#include "importacao/rotulos.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace quizarno::importacao {
namespace {

constexpr std::string_view kDisciplinas[] = {"VEDU", "QUIRANTE", "MOLVEN", "TARVI", "GORMINASTERIA"};
constexpr std::string_view kNiveis[] = {
    "F\xC1"
    "CIL",
    "DIF\xCD"
    "CIL",
    "M\xC9"
    "DIO"};
constexpr std::string_view kSeparadores[] = {"\t", " ", ""};
static_assert(kQtdRotulos == std::size(kDisciplinas) * std::size(kNiveis) * std::size(kSeparadores));

}  // namespace

const std::array<Texto, kQtdRotulos>& RotulosDisciplinaNivel() {
    static const std::array<Texto, kQtdRotulos> rotulos = [] {
        std::array<Texto, kQtdRotulos> r;
        std::size_t i = 0;
        for (std::string_view d : kDisciplinas)
            for (std::string_view n : kNiveis)
                for (std::string_view s : kSeparadores)
                    r[i++] = Texto(d) + Texto(s) + Texto(n);
        return r;
    }();
    return rotulos;
}

namespace {

// Where each level word stands in the text, by level; a label holds its level word at its end.
class Niveis {
  public:
    explicit Niveis(std::string_view texto) { Achar(texto); }

    void Achar(std::string_view texto) {
        for (std::size_t n = 0; n < std::size(kNiveis); ++n) {
            posicoes_[n].clear();
            // From the accented capital: exam text and the quiz's markup hold few of them.
            for (std::size_t p = cp1252::BuscaPeloByte(texto, kNiveis[n], kAcento[n]); p != Texto::npos;
                 p = cp1252::BuscaPeloByte(texto, kNiveis[n], kAcento[n], p + 1))
                posicoes_[n].push_back(p);
        }
    }
    bool Nenhum() const {
        return std::all_of(std::begin(posicoes_), std::end(posicoes_),
                           [](const auto& v) { return v.empty(); });
    }
    // Whether `antes` stands right before some word of level `n`: whether the label antes + level occurs.
    bool Precedido(std::string_view texto, std::size_t n, std::string_view antes) const {
        for (const std::size_t p : posicoes_[n])
            if (p >= antes.size() && texto.substr(p - antes.size(), antes.size()) == antes)
                return true;
        return false;
    }

  private:
    static constexpr std::size_t kAcento[] = {1, 3, 1};  // Á of FÁCIL, Í of DIFÍCIL, É of MÉDIO
    std::vector<std::size_t> posicoes_[std::size(kNiveis)];
};

}  // namespace

void LimparRotulos(Texto& texto) {
    // A label is a subject code, a separator and a level word, and a replacement writes only a space: no
    // level word is ever made, so the words found at the start are all there can be. Each label, in
    // table order, is replaced when one of its level's words has its code and separator before it, and
    // the words are found again after each replacement.
    Niveis niveis(texto);
    if (niveis.Nenhum())
        return;
    const auto& rotulos = RotulosDisciplinaNivel();
    std::size_t i = 0;
    for (std::string_view d : kDisciplinas) {
        for (std::size_t n = 0; n < std::size(kNiveis); ++n) {
            for (std::string_view s : kSeparadores) {
                const Texto& rotulo = rotulos[i++];
                const std::string_view antes = std::string_view(rotulo).substr(0, d.size() + s.size());
                if (niveis.Precedido(texto, n, antes) && cp1252::SubstituiTodos(texto, rotulo, " ") > 0)
                    niveis.Achar(texto);
            }
        }
    }
}

}  // namespace quizarno::importacao
