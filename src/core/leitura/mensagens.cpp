/*
 * Fills each "%s" of a model in order and converts the whole from UTF-8 at the end; inserted text
 * is not searched again for "%s".
 */
#include "leitura/mensagens.h"

#include "cp1252/conversao.h"

namespace quizarno::leitura {

Texto Mensagem(std::string_view modelo, std::initializer_list<std::string_view> partes) {
    std::string r;
    auto parte = partes.begin();
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        // With no part left a "%s" stays as written, and parts beyond the last "%s" are ignored.
        if (modelo.substr(i, 2) == "%s" && parte != partes.end()) {
            r += *parte++;
            ++i;
        } else {
            r += modelo[i];
        }
    }
    return cp1252::DeUtf8(r);
}

}  // namespace quizarno::leitura
