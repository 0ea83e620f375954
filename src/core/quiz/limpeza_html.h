#pragma once
// A question's HTML made safe to show inside the preview page: the markup kept as HTML, but nothing that
// runs (scripts, event handlers, javascript: URLs) and nothing that loads from elsewhere (external
// pictures, frames, objects, style sheets, url() in styles). Picture sources are handed to the caller,
// who gives a data: URI for each or nothing. UTF-8 in and out.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quizarno::quiz {

// For an <img src>: the data: URI to show, or, when absent, a short text (UTF-8) shown instead.
struct FonteImagem {
    std::optional<std::string> uri;
    std::string textoNoLugar;
};
using ResolverImagem = std::function<FonteImagem(const std::string& src)>;

// The HTML fragment parsed as a browser would (libxml2's HTML parser, which also balances the tags) and
// written back with only known-harmless elements and attributes.
std::string LimparHtml(std::string_view html, const ResolverImagem& imagem);

// Text written so that HTML shows it as it is ("&", "<", ">", '"' as references).
std::string EscaparHtml(std::string_view texto);

}  // namespace quizarno::quiz
