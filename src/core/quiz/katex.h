#pragma once
// KaTeX, embedded whole with its fonts (from Debian's libjs-katex, at build time), so that a page typesets
// TeX with nothing loaded from anywhere: the preview page, in the window, from `visualizar` and in the
// browser edition alike. It finds TeX with the delimiters of Moodle's MathJax filter: "\( … \)" inline,
// "\[ … \]" and "$$ … $$" display.
#include <string>
#include <string_view>

namespace quizarno::quiz {

// KaTeX's style sheet (fonts as data: URIs), its script and its auto-render extension, as shipped.
extern const std::string_view kKatexCss;
extern const std::string_view kKatexJs;
extern const std::string_view kKatexAutoRender;

// The elements a page puts in its head to typeset its TeX when it loads: a <style> and two <script>
// elements, then the call that typesets the body. Its script runs inline and its fonts are data: URIs
// (a page's Content-Security-Policy allows 'unsafe-inline' scripts and data: fonts).
std::string KatexParaPagina();

// Whether `html` holds a delimiter of TeX that Moodle's filter would typeset.
bool TemTex(std::string_view html);

}  // namespace quizarno::quiz
