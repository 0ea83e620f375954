/*
 * Blanks out subject-and-level labels in a text, using a table built on the first call and reused
 * afterwards.
 */
#include "import/rotulos.h"

namespace quizarno::import {
namespace {

constexpr std::string_view kDisciplinas[] = {"VEDU", "QUIRANTE", "MOLVEN", "TARVI", "GORMINASTERIA"};
// Each literal is split after its hex escape, which would otherwise take the C or D that follows
// as another digit.
constexpr std::string_view kNiveis[] = {
    "F\xC1"
    "CIL",
    "DIF\xCD"
    "CIL",
    "M\xC9"
    "DIO"};
constexpr std::string_view kSeparadores[] = {"\t", " ", ""};

}  // namespace

const std::array<Texto, kQtdRotulos>& RotulosDisciplinaNivel() {
    static const std::array<Texto, kQtdRotulos> rotulos = [] {
        std::array<Texto, kQtdRotulos> r;
        // Nothing checks this index: 5 subjects by 3 levels by 3 separators fill 45 slots, so
        // kQtdRotulos must follow the lists.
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
    for (const Texto& rotulo : RotulosDisciplinaNivel())
        cp1252::SubstituiTodos(texto, rotulo, " ");
}

}  // namespace quizarno::import
