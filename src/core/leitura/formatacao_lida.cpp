#include "leitura/formatacao_lida.h"

#include <algorithm>

namespace quizarno::leitura {

void TagsAbertas::AjustaFechando(std::string& texto, const Formatacoes& desejada) {
    std::size_t k = 0;
    while (k < abertas_.size() && desejada[static_cast<std::size_t>(abertas_[k])])
        ++k;
    while (abertas_.size() > k) {
        comum::AcrescentaFormatacao(texto, abertas_.back(), true);
        abertas_.pop_back();
    }
}

void TagsAbertas::Ajusta(std::string& texto, const Formatacoes& desejada) {
    AjustaFechando(texto, desejada);
    for (std::size_t f = 0; f < desejada.size(); ++f) {
        const auto formatacao = static_cast<comum::Formatacao>(f);
        if (desejada[f] && std::find(abertas_.begin(), abertas_.end(), formatacao) == abertas_.end()) {
            comum::AcrescentaFormatacao(texto, formatacao, false);
            abertas_.push_back(formatacao);
        }
    }
}

void TagsAbertas::Fecha(std::string& texto) {
    while (!abertas_.empty()) {
        comum::AcrescentaFormatacao(texto, abertas_.back(), true);
        abertas_.pop_back();
    }
}

}  // namespace quizarno::leitura
