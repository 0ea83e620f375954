/*
 * Turns an answer key into a position and writes a question's answer lines; Definir must create a
 * position before MarcarCerta can mark it.
 */
#include "importacao/alternativas.h"

#include "format/modelo.h"
#include "format/preenchimento.h"

namespace quizarno::importacao {

std::size_t PosicaoDaChave(std::string_view chave) {
    constexpr std::string_view kLetras = "ABCDE";
    if (chave.size() != 1)
        return 0;
    const std::size_t p = kLetras.find(cp1252::MaiusculaAscii(chave[0]));
    return p == std::string_view::npos ? 0 : p + 1;
}

void ListaAlternativas::Definir(std::size_t posicao, Texto texto) {
    if (posicao > textos_.size())
        textos_.resize(posicao);
    // `posicao` must be at least 1; defining 3 on an empty list leaves 1 and 2 as holes.
    textos_[posicao - 1] = std::move(texto);
}

bool ListaAlternativas::MarcarCerta(std::size_t posicao) {
    // Refuses the 0 PosicaoDaChave gives for an unusable key; an earlier mark stays.
    if (posicao < 1 || posicao > textos_.size())
        return false;
    certa_ = posicao;
    return true;
}

Texto ListaAlternativas::Respostas() const {
    // With `certa_` still 0, no i + 1 matches and every line gets kFracaoErrada.
    Texto linhas;
    for (std::size_t i = 0; i < textos_.size(); ++i)
        format::AcrescentaAlternativa(linhas, i + 1 == certa_ ? format::kFracaoCerta : format::kFracaoErrada,
                                      textos_[i]);
    return linhas;
}

}  // namespace quizarno::importacao
