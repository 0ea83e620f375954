#pragma once
// An OpenDocument text bank (.odt, or the flat .fodt) read into the bank's lines.
//
// One line per paragraph (text:p, text:h), in document order; a table gives one line per paragraph of
// each cell; the paragraphs of a frame or shape (a text box) come as lines of their own just before the
// line of the paragraph that anchors it. Blanks collapse as the format says: a run of them is one blank,
// none at a paragraph's start, and one at its end is kept (text:s, text:tab and text:line-break give
// blanks, tabs and line breaks). A numbered list paragraph gets its label in front
// (odf_listas.h): a new list starts over unless it continues another (text:continue-list names it;
// text:continue-numbering continues the last list of the same list style), a list item's
// text:start-value restarts it and its text:style-override labels it in another style; numbered headings
// take the outline numbering. Tracked changes read as accepted, notes, comments, headers and footers are not
// part of the bank, nor is hidden text (a style's text:display="none", a hidden section, a hidden-text or
// hidden-paragraph field), which gets a warning at its line; a paragraph whose text is all hidden gives
// no line. Pictures (draw:image from the package or as office:binary-data) become marks.
#include <string_view>

#include "leitura/banco_lido.h"
#include "leitura/limites.h"
#include "leitura/pacote_zip.h"

namespace quizarno::leitura {

// An .odt package: content.xml, with styles.xml for the list styles it names. Refused (`causa` set) when
// the package is not a text document, is encrypted, or a part is damaged or past the limits.
BancoLido LerOdf(PacoteZip& pacote);

// A flat OpenDocument text (one XML file). Its pictures are those it holds as office:binary-data; one
// that names a file is linked, not held. Its text may grow to the limits' total.
BancoLido LerOdfPlano(std::string_view xml, const LimitesPacote& limites = {});

}  // namespace quizarno::leitura
