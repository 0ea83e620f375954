#pragma once
// An SVG picture made safe to embed. Moodle serves a question's files as they are, from its own site, so
// a picture that runs a script there acts for whoever opens it. Taken out: script, handler,
// foreignObject, iframe, object and embed elements, and animations that change a link; event-handler
// attributes (on…); every attribute whose value holds a javascript: or vbscript: URL; and every reference
// to something outside the picture: an href or src that is neither "#…" nor a data: picture, a CSS url()
// of another file or an @import, xml:base. A picture with nothing to take out is kept byte for byte; one
// with something is written again without it (and without comments, processing instructions or a
// document type); so is one whose document type declares attributes or entities, or that holds a
// processing instruction besides the XML declaration (an xml-stylesheet).
#include <optional>
#include <string>
#include <string_view>

namespace quizarno::leitura {

struct SvgSeguro {
    // Absent when the picture cannot be read as XML, or uses entities of a document type (its meaning
    // cannot be checked): then it is not embedded.
    std::optional<std::string> bytes;
    bool alterado = false;  // something was taken out
};

SvgSeguro TornarSvgSeguro(std::string_view svg);

}  // namespace quizarno::leitura
