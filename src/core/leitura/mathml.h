#pragma once
// LibreOffice's formulas (presentation MathML, as an .odt's formula object holds it, or as Word's .odt
// export writes it) as the TeX Moodle typesets: fractions, scripts, under- and overscripts, roots, fences,
// tables, styled identifiers, text.
#include "leitura/arvore_xml.h"
#include "leitura/omml.h"

namespace quizarno::leitura {

// `formula`: a MathML math element (its StarMath annotation is left out).
TexDaFormula MathmlParaTex(const ElementoXml& formula);

}  // namespace quizarno::leitura
