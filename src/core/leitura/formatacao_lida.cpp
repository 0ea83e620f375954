/*
 * Writes formatting marks into the text from a stack of open tags, with an on/off table beside it,
 * so that tags nest: the last opened is the first closed.
 */
#include "leitura/formatacao_lida.h"

namespace quizarno::leitura {

void TagsAbertas::Muda(std::string& texto, const Formatacoes& desejada, bool abre) {
    std::size_t k = 0;
    while (k < abertas_.size() && desejada[static_cast<std::size_t>(abertas_[k])])
        ++k;
    // With bold then italic open and only italic wanted, k stays 0: both close, and italic reopens
    // below if abre is true.
    while (abertas_.size() > k) {
        comum::AcrescentaFormatacao(texto, abertas_.back(), true);
        estado_[static_cast<std::size_t>(abertas_.back())] = false;
        abertas_.pop_back();
    }
    if (!abre)
        return;
    for (std::size_t f = 0; f < desejada.size(); ++f) {
        if (desejada[f] && !estado_[f]) {
            const auto formatacao = static_cast<comum::Formatacao>(f);
            comum::AcrescentaFormatacao(texto, formatacao, false);
            abertas_.push_back(formatacao);
            estado_[f] = true;
        }
    }
}

void TagsAbertas::Fecha(std::string& texto) {
    while (!abertas_.empty()) {
        comum::AcrescentaFormatacao(texto, abertas_.back(), true);
        abertas_.pop_back();
    }
    estado_ = {};
}

}  // namespace quizarno::leitura
