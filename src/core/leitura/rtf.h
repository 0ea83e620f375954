#pragma once
// Rich Text Format reduced to the text it displays, the way a question bank saved as RTF by a word
// processor is read: one line per paragraph.
#include <string_view>

#include "comum/achado.h"
#include "comum/imagem.h"
#include "cp1252/texto.h"

namespace quizarno::leitura {

using comum::Achados;
using comum::Imagens;

using cp1252::Texto;

// True when the bytes begin (after blanks) with "{\rtf".
bool EhRtf(std::string_view bytes);

// The displayed text as Windows-1252: "\par", "\line", "\row", "\page" and "\sect" end a line (CR LF);
// "\tab" and "\cell" are a tab; "\'hh" is the byte hh (the file's code page is taken as Windows-1252);
// "\uN" is the Unicode character N (a character Windows-1252 lacks becomes "&#N;"), and the next "\ucN"
// (default 1) characters, its fallback, are skipped; "\~" is a no-break space, "\_" a hyphen, "\-" nothing;
// the quote, dash and bullet words are their characters. Groups that are not displayed are skipped whole:
// "{\*...}" destinations, fonttbl, colortbl, stylesheet, info, pict, header*, footer*, fldinst, object and
// the other tables of the document's head. "\binN" is followed by N bytes of data, skipped whatever they
// hold. Line breaks in the RTF source itself are not text. A file cut short, or with unbalanced braces,
// gives what was read up to its end.
// Groups nested deeper than 256 levels (word processors use a few dozen) are counted, not kept: their
// text is read as the 256th level reads it, and what they would change there (a "{\*" or a skipped
// destination, "\ucN") is not done, since it could not be undone where they close. So memory stays
// bounded and the reading stays one pass, however deep a file nests.
Texto RtfParaTexto(std::string_view rtf);

struct RtfLido {
    Texto texto;
    Imagens imagens;
    Achados achados;  // pictures that stay out of the quiz, each at its line
};

// As RtfParaTexto, but each \pict group (also inside {\*\shppict} and a floating picture's \shpinst)
// becomes a picture of the bank, its mark (comum/imagem.h) where the group stood (rtf_imagem.h), and the
// character formatting (\b, \i, \ul and its kinds, \uldb, \strike, \striked1, \super, \sub, each off with a
// 0; \ulnone, \nosupersub, \plain) becomes formatting marks (leitura/formatacao_lida.h).
RtfLido LerRtf(std::string_view rtf);

}  // namespace quizarno::leitura
