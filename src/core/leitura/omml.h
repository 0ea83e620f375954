#pragma once
// Word's formulas (Office MathML, the m: elements of a .docx) as the TeX Moodle typesets: fractions, scripts
// and pre-scripts, radicals, n-ary operators with their limits, delimiters, functions, accents and bars,
// group characters, limits, matrices, equation arrays, boxes, phantoms, normal text and styled letters,
// every Unicode symbol as its command.
#include <string>
#include <vector>

#include "leitura/arvore_xml.h"

namespace quizarno::leitura {

struct TexDaFormula {
    std::string tex;                     // UTF-8, braces balanced, without delimiters
    std::vector<std::string> estranhos;  // elements not understood (their text was kept): "m:name"
};

// `formula`: an m:oMath element (or anything that holds math content, read as one). Tracked changes read
// as accepted.
TexDaFormula OmmlParaTex(const ElementoXml& formula);

}  // namespace quizarno::leitura
