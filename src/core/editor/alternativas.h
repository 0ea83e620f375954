#pragma once
// Splitting the alternatives box into alternatives. The k-th alternative (k = 1, 2, ...) is introduced by
// the marker made of the character of code 96 + k and ")": "a)", "b)", ... "z)", then the characters after
// "z" in the code table. Markers are searched with a-z folded ("A)" and "a)" both match) and are always
// two characters long. Windows-1252 text.
#include <optional>
#include <string_view>
#include <vector>

#include "cp1252/texto.h"

namespace quizarno::editor {

using cp1252::Texto;

// The k-th marker, k >= 1 (k up to 159 stays within one byte).
Texto Marcador(int k);

// Takes the box's lines from the top (CR LF, lone CR and lone LF each end a line), appends every line
// that is not blank after trimming, trimmed, after a single space, and trims the result. `caixa` is left
// empty (the assembly hands it a copy of the box, which keeps its text when nothing is added).
Texto ColetarAlternativas(Texto& caixa);

// Cuts one alternative off the front of `restante`. Positions are those of the first a-z folded
// occurrence, 0 when absent; a cut takes `count` characters from `start` (a start below 1 counts as 1, a
// start past the end or a count below 1 takes nothing).
//  - `proximo` occurs: restante is trimmed; alternativa := cut from pos(atual) + 2, count pos(proximo) - 3
//    (2 is the marker's length, 3 the marker's length plus one); then everything before `proximo` is
//    removed, so that restante starts with it.
//  - otherwise (the last alternative): alternativa := cut from pos(atual) + 2, count length - 2;
//    restante := empty.
// Both are trimmed at the end. With restante starting with `atual`, the alternative is exactly the
// text between the two markers. `restante` is a view cut in place, so that a box of many alternatives
// is never copied once per alternative.
void ExtrairAlternativa(std::string_view atual, std::string_view proximo, std::string_view& restante,
                        Texto& alternativa);

// The most alternatives one question may have.
inline constexpr int kMaxAlternativas = 100;

struct Alternativas {
    std::vector<Texto> linhas;  // the filled answer lines, in order
    Texto letras;               // a space and the letter prefix of each alternative
    Texto ultimoPrefixo;        // the last alternative's letter prefix; empty when none
    int contadas = 0;
    bool temRespostaCerta = false;  // some alternative got fraction "100": the answer key names one
    // How the first alternative that refers to the others does so (format::ReferenciaAsOutras); empty
    // when none does. Such a question keeps its alternatives in order.
    Texto referencia;
};

// Cuts `restante` (as ColetarAlternativas gives it) alternative by alternative while it is not blank.
// The letter prefix of the k-th is the upper-cased (a-z) text up to and including the first occurrence
// of its marker, empty when the marker is absent; the alternative gets fraction "100" when its prefix
// equals `letraGabarito` (a-z folded), "0" otherwise. Nothing when more than kMaxAlternativas are found.
std::optional<Alternativas> DividirAlternativas(Texto restante, std::string_view letraGabarito);

}  // namespace quizarno::editor
