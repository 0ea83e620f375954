/*
 * Turns findings into a JSON array and text into JSON string literals. AchadosEmJson converts the
 * Windows-1252 texts of a finding to UTF-8 and passes them through TextoJson, which replaces
 * invalid bytes before it escapes; severity and cause are fixed ASCII words and go in unescaped.
 */
#include "comum/json.h"

#include <cstdio>

#include "cp1252/conversao.h"
#include "cp1252/utf8.h"

namespace quizarno::comum {

std::string TextoJson(std::string_view utf8) {
    std::string r = "\"";
    // A byte that is not UTF-8 (a file name given in another encoding) becomes U+FFFD.
    std::string valido;
    for (std::size_t i = 0; i < utf8.size();) {
        const cp1252::CaractereUtf8 c = cp1252::LerUtf8(utf8, i);
        if (c.valido) {
            valido += utf8.substr(i, c.bytes);
            i += c.bytes;
        } else {
            valido += "\xEF\xBF\xBD";
            // Skips one byte only, so decoding resumes at the next: a stray 0xE9 before "a" gives
            // U+FFFD, then "a".
            ++i;
        }
    }
    for (char c : valido) {
        switch (c) {
            case '"':
                r += "\\\"";
                break;
            case '\\':
                r += "\\\\";
                break;
            case '\n':
                r += "\\n";
                break;
            case '\r':
                r += "\\r";
                break;
            case '\t':
                r += "\\t";
                break;
            default:
                // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass this
                // test without the cast, to be escaped instead of copied.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                    r += buf;
                } else {
                    r += c;
                }
        }
    }
    return r + "\"";
}

std::string AchadosEmJson(const Achados& achados) {
    std::string r = "[";
    for (std::size_t i = 0; i < achados.size(); ++i) {
        const Achado& a = achados[i];
        r += i ? ",\n  " : "\n  ";
        r += "{\"linha\": " + std::to_string(a.linha) +
             ", \"questao\": " + TextoJson(cp1252::ParaUtf8(a.questao)) + ", \"gravidade\": \"" +
             (a.gravidade == Gravidade::Erro ? "erro" : "aviso") +
             "\", \"mensagem\": " + TextoJson(cp1252::ParaUtf8(a.mensagem)) + ", \"causa\": \"" +
             std::string(PalavraDaCausa(a.causa)) + "\"}";
    }
    // An empty list closes on the same line, as "[]".
    return r + (achados.empty() ? "]" : "\n]");
}

}  // namespace quizarno::comum
