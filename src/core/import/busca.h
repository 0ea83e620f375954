#pragma once
// Searching the source queue's text where it stands, without copying it (a copy per search would make
// an import quadratic in the file's size).
#include <cstddef>
#include <string_view>

namespace quizarno::import {

// 0-based offset of the first occurrence of `marcador` at or after `de`, folding a-z on both sides;
// npos when absent or when `marcador` is empty.
std::size_t BuscaSemCaixa(std::string_view texto, std::string_view marcador, std::size_t de = 0);

// As BuscaSemCaixa, exact.
inline std::size_t Busca(std::string_view texto, std::string_view marcador, std::size_t de = 0) {
    if (marcador.empty())
        return std::string_view::npos;
    return texto.find(marcador, de);
}

}  // namespace quizarno::import
