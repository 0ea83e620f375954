/*
 * Collects one question's alternatives by 1-based position, remembers which is right, and turns
 * them into answer lines in position order.
 */
#include "import/alternativas.h"

#include "format/modelo.h"
#include "format/preenchimento.h"

namespace quizarno::import {

void ListaAlternativas::Definir(std::size_t posicao, Texto texto) {
    // Setting position 3 on an empty list leaves 1 and 2 as empty texts, which still become answer
    // lines.
    if (posicao > textos_.size())
        textos_.resize(posicao);
    textos_[posicao - 1] = std::move(texto);
}

bool ListaAlternativas::MarcarCerta(std::size_t posicao) {
    // A position beyond the list is refused and the earlier mark stays, so texts must be set
    // first.
    if (posicao < 1 || posicao > textos_.size())
        return false;
    certa_ = posicao;
    return true;
}

Texto ListaAlternativas::Respostas(const Questao& questao) const {
    std::vector<Texto> linhas;
    linhas.reserve(textos_.size());
    for (std::size_t i = 0; i < textos_.size(); ++i)
        linhas.push_back(PreencherResposta(
            questao, i + 1 == certa_ ? format::kFracaoCerta : format::kFracaoErrada, textos_[i]));
    return format::JuntarAlternativas(linhas);
}

}  // namespace quizarno::import
