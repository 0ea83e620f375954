/*
 * Checks the TeX in a piece of HTML and lists what would stop it from being typeset. ConferirTex
 * walks the text once, finds each opening delimiter, and asks Fim for the matching end. A complete
 * span has its entities decoded and goes to Motivo, which returns the first reason found or an
 * empty text. Each span thus gives at most one problem, while delimiters without a partner are
 * reported by ConferirTex itself.
 */
#include "quiz/tex.h"

#include <algorithm>

#include "quiz/comandos_katex.h"
#include "quiz/referencias.h"

namespace quizarno::quiz {
namespace {

// ASCII letters only, as in the name of a TeX command: a digit or an accented letter ends the
// name.
bool Letra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

struct Delimitadores {
    std::string_view abre, fecha;
};
// No two openers can match at the same place, so the order of the table does not matter.
constexpr Delimitadores kDelimitadores[] = {{"$$", "$$"}, {"\\[", "\\]"}, {"\\(", "\\)"}};

// Where the span that starts after `de` ends: the closing delimiter's position, or npos when a tag other
// than <br> (or the end of the text) comes first.
std::size_t Fim(std::string_view html, std::size_t de, std::string_view fecha) {
    for (std::size_t i = de; i < html.size(); ++i) {
        // The closing delimiter is tested before the escapes; otherwise the backslash of "\)"
        // would be skipped as an escape and the span would never end.
        if (html.compare(i, fecha.size(), fecha) == 0)
            return i;
        // The escaped character is skipped too, so in "\$$$" the first dollar is text and the
        // other two close the span.
        if (html[i] == '\\' && i + 1 < html.size() && html[i + 1] != '(' && html[i + 1] != '[')
            ++i;  // an escaped character ("\$", "\\") is not a delimiter
        else if (html[i] == '<' &&
                 !(html.compare(i, 3, "<br") == 0 && (i + 3 == html.size() || !Letra(html[i + 3]))))
            return std::string_view::npos;
    }
    return std::string_view::npos;
}

// What would keep one span's TeX from being typeset; empty when nothing.
std::string Motivo(std::string_view tex) {
    int chaves = 0;
    int esquerdas = 0;
    // Open environments, innermost last. Counters are enough for braces and for \left, but \end
    // has to name the environment opened last.
    std::vector<std::string> ambientes;
    for (std::size_t i = 0; i < tex.size(); ++i) {
        const char c = tex[i];
        if (c == '{') {
            ++chaves;
        } else if (c == '}') {
            // Tested at each step and not only at the end: "}{" adds up to zero but is still
            // wrong.
            if (--chaves < 0)
                return "uma chave \"}\" fecha o que não abriu";
        } else if (c == '\\' && i + 1 < tex.size()) {
            if (!Letra(tex[i + 1])) {
                ++i;  // "\{", "\\", "\,": a control symbol
                continue;
            }
            std::size_t j = i + 1;
            while (j < tex.size() && Letra(tex[j]))
                ++j;
            const std::string_view nome = tex.substr(i + 1, j - i - 1);
            // Stops on the last letter of the name, because the loop adds one more.
            i = j - 1;
            if (nome == "left") {
                ++esquerdas;
            } else if (nome == "right") {
                if (--esquerdas < 0)
                    return "um \\right sem \\left";
            } else if (nome == "begin" || nome == "end") {
                // Blanks between \begin or \end and the brace are allowed.
                std::size_t k = j;
                while (k < tex.size() && tex[k] == ' ')
                    ++k;
                const std::size_t fecha =
                    k < tex.size() && tex[k] == '{' ? tex.find('}', k) : std::string_view::npos;
                if (fecha == std::string_view::npos)
                    return "\\" + std::string(nome) + " sem o nome do ambiente entre chaves";
                const std::string ambiente(tex.substr(k + 1, fecha - k - 1));
                if (nome == "begin") {
                    if (!AmbienteConhecido(ambiente))
                        return "ambiente desconhecido \"" + ambiente + "\"";
                    ambientes.push_back(ambiente);
                } else if (ambientes.empty() || ambientes.back() != ambiente) {
                    return "\\end{" + ambiente + "} sem o \\begin{" + ambiente + "} correspondente";
                } else {
                    ambientes.pop_back();
                }
                // Jumps to the closing brace of the name, so the braces around it do not enter the
                // count.
                i = fecha;
            } else if (!ComandoConhecido(nome)) {
                return "comando desconhecido \\" + std::string(nome);
            }
        }
    }
    // What is still open at the end is reported in a fixed order: braces, then \left, then the
    // innermost environment.
    if (chaves > 0)
        return "uma chave \"{\" não fecha";
    if (esquerdas > 0)
        return "um \\left sem \\right";
    if (!ambientes.empty())
        return "\\begin{" + ambientes.back() + "} sem \\end{" + ambientes.back() + "}";
    return {};
}

// Limits an excerpt to 60 bytes: at most 57 of text and 3 for the ellipsis in UTF-8. The cut moves
// back while it stands on a continuation byte, so no character is split.
std::string Curto(std::string s) {
    if (s.size() > 60) {
        std::size_t corte = 57;
        while (corte > 0 && (static_cast<unsigned char>(s[corte]) & 0xC0) == 0x80)
            --corte;
        s = s.substr(0, corte) + "…";
    }
    return s;
}

}  // namespace

std::vector<ProblemaTex> ConferirTex(std::string_view html) {
    std::vector<ProblemaTex> r;
    // Every delimiter has a backslash or "$$" in it, so most plain text ends here without a scan.
    if (html.find('\\') == std::string_view::npos && html.find("$$") == std::string_view::npos)
        return r;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] != '\\' && html[i] != '$')
            continue;
        // Whole spans are skipped below, so a closer seen here was not used by a span before it.
        if (html.compare(i, 2, "\\)") == 0 || html.compare(i, 2, "\\]") == 0) {
            r.push_back(
                {std::string(html.substr(i, 2)), "um \"" + std::string(html.substr(i, 2)) + "\" sem \"" +
                                                     (html[i + 1] == ')' ? "\\(" : "\\[") + "\" antes"});
            ++i;
            continue;
        }
        const Delimitadores* d = nullptr;
        for (const Delimitadores& k : kDelimitadores)
            if (html.compare(i, k.abre.size(), k.abre) == 0)
                d = &k;
        // A single "$" is ordinary text. After a backslash the next character is skipped, so the
        // dollar of "\$" cannot begin a "$$".
        if (!d) {
            if (html[i] == '\\')
                ++i;  // "\$" and other escapes
            continue;
        }
        const std::size_t de = i + d->abre.size();
        const std::size_t fim = Fim(html, de, d->fecha);
        if (fim == std::string_view::npos) {
            r.push_back(
                {Curto(DecodificarEntidades(html.substr(i, std::min<std::size_t>(html.size() - i, 80)))),
                 "um \"" + std::string(d->abre) + "\" sem \"" + std::string(d->fecha) + "\" depois"});
            // Resumes just after the opener, not at the end of the text, so that later spans are
            // still checked.
            i = de - 1;
            continue;
        }
        // The HTML writes "<" and "&" as entities; Motivo must see the characters they stand for,
        // since "&lt;" is not TeX.
        const std::string tex = DecodificarEntidades(html.substr(de, fim - de));
        if (const std::string motivo = Motivo(tex); !motivo.empty())
            r.push_back({Curto(std::string(d->abre) + tex + std::string(d->fecha)), motivo});
        // Lands on the last byte of the closer, and the loop steps past it: for "\(x\)" at 0, fim
        // is 3 and i becomes 4.
        i = fim + d->fecha.size() - 1;
    }
    return r;
}

}  // namespace quizarno::quiz
