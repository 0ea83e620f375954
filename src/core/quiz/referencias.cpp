/*
 * Finds the references to embedded files in a field's HTML and reduces each one to the key its
 * file is stored under. ReferenciasPluginfile marks where every reference starts and ends, and
 * ChaveDeUrl turns its URL into a key. ChaveDeArquivo builds the key from the other side, from a
 * file's folder and name. The two results are compared for equality, so a change in the cleaning
 * of one needs the same change in the other.
 */
#include "quiz/referencias.h"

#include <cstdlib>

#include "cp1252/percentuais.h"
#include "cp1252/utf8.h"
#include "quiz/nomes_moodle.h"
#include "quiz/php.h"

namespace quizarno::quiz {
namespace {

// A fixed set that does not depend on the locale. It has the form feed, which php::Apara does not
// trim, and lacks the NUL, which it does.
constexpr bool EhBrancoPcre(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// URL escapes as Moodle decodes a file reference: every %XX becomes its byte; "+" stays.
using cp1252::DecodificarPercentuais;
using cp1252::ValorHex;

}  // namespace

// A single pass from left to right, never reading its own output again: "&amp;lt;" becomes "&lt;"
// and stays so. A reference that is not recognised leaves its "&" as written, and the scan goes on
// at the next character. Names are compared with their case.
std::string DecodificarEntidades(std::string_view t) {
    struct Nome {
        std::string_view nome;
        unsigned long codigo;
    };
    constexpr Nome kNomes[] = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                               {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '&') {
            r += t[i];
            continue;
        }
        const std::size_t fim = t.find(';', i + 1);
        // A semicolon further than 12 bytes away is not taken as the end of a reference, so a
        // loose "&" in running text stays a plain character.
        if (fim == std::string_view::npos || fim - i > 12) {
            r += t[i];
            continue;
        }
        const std::string_view ref = t.substr(i + 1, fim - i - 1);
        unsigned long codigo = 0;
        bool achou = false;
        if (ref.size() >= 2 && ref[0] == '#') {
            const bool hex = ref[1] == 'x' || ref[1] == 'X';
            const std::string digitos(ref.substr(hex ? 2 : 1));
            char* fimNumero = nullptr;
            // The first digit is checked by hand because strtoul would also accept blanks and a
            // sign there.
            if (!digitos.empty() &&
                (hex ? ValorHex(digitos[0]) >= 0 : (digitos[0] >= '0' && digitos[0] <= '9'))) {
                codigo = std::strtoul(digitos.c_str(), &fimNumero, hex ? 16 : 10);
                // The whole text must have been digits, so "12a" is refused. Zero, surrogates and
                // values above 0x10FFFF are refused too; a number too large for strtoul comes back
                // as its maximum and fails the same limit.
                achou = *fimNumero == '\0' && codigo > 0 && codigo <= 0x10FFFF &&
                        !(codigo >= 0xD800 && codigo <= 0xDFFF);
            }
        } else {
            for (const Nome& n : kNomes)
                if (n.nome == ref) {
                    codigo = n.codigo;
                    achou = true;
                }
        }
        if (!achou) {
            r += t[i];
            continue;
        }
        cp1252::EscreverUtf8(r, static_cast<char32_t>(codigo));
        i = fim;
    }
    return r;
}

std::vector<Referencia> ReferenciasPluginfile(std::string_view html) {
    std::vector<Referencia> refs;
    std::size_t p = 0;
    while (p < html.size()) {
        // Straight to the next reference; the character before it says whether it is quoted.
        const std::size_t achada = html.find(kPluginfile, p);
        if (achada == std::string_view::npos)
            break;
        // Steps back onto the quote, but not behind the point already scanned.
        if (achada > p && (html[achada - 1] == '"' || html[achada - 1] == '\''))
            p = achada - 1;
        else
            p = achada;
        const char c = html[p];
        std::size_t inicioUrl = 0, fimUrl = 0, inicioRef = 0;
        if ((c == '"' || c == '\'') && html.compare(p + 1, kPluginfile.size(), kPluginfile) == 0) {
            inicioRef = p + 1;
            inicioUrl = inicioRef + kPluginfile.size();
            // Inside quotes the URL runs to the same kind of quote, so "a b.png" keeps its blank,
            // while without quotes it would end after "a". If the quote never closes, the URL goes
            // to the end of the text.
            fimUrl = html.find(c, inicioUrl);
            if (fimUrl == std::string_view::npos)
                fimUrl = html.size();
        } else if (html.compare(p, kPluginfile.size(), kPluginfile) == 0) {
            inicioRef = p;
            inicioUrl = p + kPluginfile.size();
            fimUrl = inicioUrl;
            while (fimUrl < html.size() && !EhBrancoPcre(html[fimUrl]) && html[fimUrl] != '"' &&
                   html[fimUrl] != '\'' && html[fimUrl] != '<' && html[fimUrl] != '>')
                ++fimUrl;
        } else {
            ++p;
            continue;
        }
        Referencia ref;
        // The offsets leave the quotes out, so they cover exactly the text kept in escrita.
        ref.inicio = inicioRef;
        ref.fim = fimUrl;
        ref.escrita = std::string(html.substr(inicioRef, fimUrl - inicioRef));
        ref.chave = ChaveDeUrl(html.substr(inicioUrl, fimUrl - inicioUrl));
        refs.push_back(std::move(ref));
        p = fimUrl;
    }
    return refs;
}

std::string ChaveDeUrl(std::string_view url) {
    // The query and fragment are cut before decoding, so an escaped "%3F" or "%23" is not mistaken
    // for their start.
    url = url.substr(0, url.find_first_of("?#"));
    // Blanks are trimmed before %XX is decoded, so only blanks written as such are removed and a
    // "%20" at either end is not trimmed here. The trimmed view points into a temporary string
    // that lives until the end of this expression; do not store it.
    return LimparCaminho("/" + DecodificarPercentuais(php::Apara(DecodificarEntidades(url))));
}

std::string ChaveDeArquivo(std::string_view caminho, std::string_view nome) {
    return LimparCaminho(caminho) + LimparNomeDeArquivo(nome);
}

}  // namespace quizarno::quiz
