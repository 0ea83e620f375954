/*
 * Brings file names, folders and question names to their stored form. LimparCaminho splits a
 * folder at its slashes and runs each part through LimparNomeDeArquivo; NomeArmazenado removes
 * NULs, then tags, then outer blanks, and cuts last. The functions share no state and work byte by
 * byte, counting UTF-8 characters only for the length limit.
 */
#include "quiz/nomes_moodle.h"

#include <vector>

#include "quiz/php.h"

namespace quizarno::quiz {
namespace {

constexpr bool EhBrancoC(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Number of UTF-8 characters (lead bytes) in a valid UTF-8 text.
std::size_t Caracteres(std::string_view s) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "ção" has 5 bytes and
    // gives 3.
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// The first n UTF-8 characters.
std::string_view Primeiros(std::string_view s, std::size_t n) {
    // Stops at the lead byte after the nth character, so a character is never split: "ção" with n
    // = 2 gives the 4 bytes of "çã". A shorter text comes back whole.
    std::size_t i = 0;
    for (; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n-- == 0)
            break;
    return s.substr(0, i);
}

}  // namespace

std::string LimparNomeDeArquivo(std::string_view nome) {
    constexpr std::string_view proibidos = "&<>\"`|':\\/";
    std::string r;
    for (char c : nome) {
        // Without the cast, UTF-8 bytes would be negative where char is signed, pass as below 0x20
        // and be removed.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || proibidos.find(c) != std::string_view::npos)
            continue;
        r += c;
    }
    // Tested after the removal, since that can produce a dot name: ".:." becomes ".." and then
    // empty.
    return (r == "." || r == "..") ? std::string() : r;
}

std::string LimparCaminho(std::string_view caminho) {
    std::string barras(caminho);
    for (char& c : barras)
        if (c == '\\')
            c = '/';
    std::string juntas;
    std::size_t inicio = 0;
    for (std::size_t k = 0;; ++k) {
        const std::size_t fim = barras.find('/', inicio);
        const std::string_view parte =
            std::string_view(barras).substr(inicio, fim == std::string::npos ? fim : fim - inicio);
        if (k > 0)
            juntas += '/';
        juntas += (k == 0 && parte == ".") ? std::string(parte) : LimparNomeDeArquivo(parte);
        if (fim == std::string::npos)
            break;
        inicio = fim + 1;
    }
    // Has to follow the cleaning, because an emptied part leaves two slashes: "a/../b" becomes
    // "a//b" and here "a/b".
    std::string r;
    for (char c : juntas)
        if (!(c == '/' && !r.empty() && r.back() == '/'))
            r += c;
    // "/./" (repeated) becomes "/".
    std::string s;
    for (std::size_t i = 0; i < r.size();) {
        if (r[i] == '/' && r.compare(i + 1, 2, "./") == 0) {
            std::size_t j = i + 1;
            while (r.compare(j, 2, "./") == 0)
                j += 2;
            s += '/';
            i = j;
        } else {
            s += r[i++];
        }
    }
    return s;
}

std::string SemTags(std::string_view html) {
    std::string r;
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c != '<' || i + 1 >= html.size() || EhBrancoC(html[i + 1])) {
            r += c;
            ++i;
            continue;
        }
        // Comments are taken before tags because a ">" inside one does not end it: "<!-- a > b
        // -->x" gives "x". An unclosed comment removes the rest of the text.
        if (html.compare(i, 4, "<!--") == 0) {
            const std::size_t fim = html.find("-->", i + 4);
            i = fim == std::string_view::npos ? html.size() : fim + 3;
            continue;
        }
        if (html[i + 1] == '?') {
            const std::size_t fim = html.find("?>", i + 2);
            i = fim == std::string_view::npos ? html.size() : fim + 2;
            continue;
        }
        // A tag: up to the first ">" outside quotes.
        char aspa = 0;
        ++i;
        for (; i < html.size(); ++i) {
            // Inside quotes only the same quote counts, so '<a title="x>y">z' gives "z". A tag or
            // quote left open removes everything to the end.
            if (aspa) {
                if (html[i] == aspa)
                    aspa = 0;
            } else if (html[i] == '"' || html[i] == '\'') {
                aspa = html[i];
            } else if (html[i] == '>') {
                ++i;
                break;
            }
        }
    }
    return r;
}

std::string NomeArmazenado(std::string_view nome) {
    std::string semNulos;
    for (char c : nome)
        if (c != '\0')
            semNulos += c;
    // Trimming follows the tag removal, which can uncover blanks: "<b> x </b>" gives "x".
    std::string r(php::Apara(SemTags(semNulos)));
    // Exactly 255 characters are kept; 256 become 251 plus "...", 254 in all.
    if (Caracteres(r) > 255)
        r = std::string(Primeiros(r, 251)) + "...";
    return r;
}

}  // namespace quizarno::quiz
