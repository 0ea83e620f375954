#pragma once
// A .docx bank (WordprocessingML, transitional or Strict) read into the bank's lines.
//
// One line per paragraph, in document order; a table gives one line per paragraph of each cell; a text
// box gives its paragraphs as lines of their own just before the line of the paragraph that anchors it.
// Runs' text, tabs (w:tab, not the tab stops) and line breaks (w:br, w:cr) as they show; an automatic
// number is written in front of its paragraph (ooxml_numeracao.h). Tracked changes read as accepted
// (deletions and moved-away text skipped); a field gives its shown result, not its instruction; of an
// mc:AlternateContent one branch is read; hyperlinks, smart tags and content controls are read through.
// Footnotes, comments, headers and footers are not part of the bank, nor is hidden text (w:vanish, also
// through a style: ooxml_estilos.h), which gets a warning at its line; a paragraph whose shown content
// is nothing because it is hidden gives no line. Pictures become marks (montagem.h).
#include "leitura/banco_lido.h"
#include "leitura/pacote_zip.h"

namespace quizarno::leitura {

// Reads the package's main document, found through _rels/.rels (or at word/document.xml). The bank is
// refused (`causa` set) when the package holds no word-processing document, or a part it needs is
// damaged or past the package's limits.
BancoLido LerOoxml(PacoteZip& pacote);

}  // namespace quizarno::leitura
