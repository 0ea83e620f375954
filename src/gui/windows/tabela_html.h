#pragma once
// The table builder's inputs and its HTML, Windows-1252 text.
#include <optional>
#include <string>
#include <vector>

#include "cp1252/texto.h"

namespace quizarno::gui {

// The largest row or column count "&Definir" accepts (each cell is a box of its own).
inline constexpr int kMaxQuantidade = 50;

struct Tabela {
    cp1252::Texto largura;  // "", "50%", "80%" or "100%"
    bool comTitulo = false;
    cp1252::Texto titulo;
    bool comCabecalho = false;
    std::vector<std::vector<cp1252::Texto>> celulas;  // row 0 is the header when comCabecalho
};

// A count box: "0" put in front and read as a whole number; empty reads 0. Nothing for letters, signs,
// blanks or a count above kMaxQuantidade.
std::optional<int> LerQuantidade(const cp1252::Texto& texto);

cp1252::Texto MontarTabelaHtml(const Tabela& tabela);

}  // namespace quizarno::gui
