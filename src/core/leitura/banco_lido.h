#pragma once
// What a reader gives for a whole bank: the lines the layouts read, the pictures, and what it could not
// keep; or why it refused the file.
#include <optional>

#include "comum/achado.h"
#include "comum/formula.h"
#include "comum/imagem.h"
#include "cp1252/texto.h"

namespace quizarno::leitura {

using cp1252::Texto;

struct BancoLido {
    // One line per paragraph, each ending in CR LF (Windows-1252), pictures, formulas and formatting
    // standing as their marks;
    // absent when the file is refused.
    std::optional<Texto> texto;
    // Why it was refused: a Portuguese cause (Windows-1252) that follows the file's name in a message.
    Texto causa;
    comum::Imagens imagens;    // the marks' pictures, by index
    comum::Formulas formulas;  // the marks' formulas, by index
    comum::Achados achados;    // what the reader dropped, each with its line
};

inline BancoLido Recusado(Texto causa) {
    BancoLido r;
    r.causa = std::move(causa);
    return r;
}

}  // namespace quizarno::leitura
