#include "importacao/rotulos.h"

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

void LimparRotulos(Texto& texto) {
    // The labels come subject by subject; a subject code that the text does not hold (at its turn,
    // after the labels before it were blanked) rules out its labels without a search of each.
    const auto& rotulos = RotulosDisciplinaNivel();
    constexpr std::size_t kPorDisciplina = kQtdRotulos / std::size(kDisciplinas);
    for (std::size_t d = 0; d < std::size(kDisciplinas); ++d) {
        if (cp1252::Busca(texto, kDisciplinas[d]) == std::string_view::npos)
            continue;
        // Each label starts with its subject code: the search hops over the code's least common byte,
        // which the quiz's own markup (tabs, small letters) does not hold.
        const std::size_t k = cp1252::ByteMenosComum(kDisciplinas[d]);
        for (std::size_t i = d * kPorDisciplina; i < (d + 1) * kPorDisciplina; ++i)
            if (cp1252::BuscaPeloByte(texto, rotulos[i], k) != std::string_view::npos)
                cp1252::SubstituiTodos(texto, rotulos[i], " ");
    }
}

}  // namespace quizarno::importacao
