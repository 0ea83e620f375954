/*
 * Builds the HTML that embeds KaTeX in a page, its styles and scripts inline, and tells whether
 * some HTML holds a TeX delimiter.
 */
#include "quiz/katex.h"

namespace quizarno::quiz {
namespace {

// The delimiters of Moodle's MathJax filter; a formula that does not typeset shows its TeX in red.
constexpr std::string_view kChamada =
    R"js(<script>document.addEventListener("DOMContentLoaded",function(){)js"
    R"js(renderMathInElement(document.body,{delimiters:[)js"
    R"js({left:"$$",right:"$$",display:true},{left:"\\[",right:"\\]",display:true},)js"
    R"js({left:"\\(",right:"\\)",display:false}],throwOnError:false,)js"
    R"js(errorColor:"#ca3120",strict:"ignore"});});</script>)js";

}  // namespace

std::string KatexParaPagina() {
    std::string r;
    // The 64 spare bytes cover the tags added below, which take 49.
    r.reserve(kKatexCss.size() + kKatexJs.size() + kKatexAutoRender.size() + kChamada.size() + 64);
    r += "<style>";
    r += kKatexCss;
    r += "</style><script>";
    r += kKatexJs;
    r += "</script><script>";
    r += kKatexAutoRender;
    r += "</script>";
    // Comes last, and renders only once the document is loaded, when both scripts have run.
    r += kChamada;
    return r;
}

bool TemTex(std::string_view html) {
    // Only opening marks are sought, so an unpaired "$$" also counts.
    return html.find("\\(") != std::string_view::npos || html.find("\\[") != std::string_view::npos ||
           html.find("$$") != std::string_view::npos;
}

}  // namespace quizarno::quiz
