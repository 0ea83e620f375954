#pragma once
// The table builder: the grid's size read at "&Definir" and the table's HTML built at "OK".
// Windows-1252 text; cell and title texts are copied unchanged (no escaping; a CR LF typed in a cell stays).
#include <optional>
#include <string_view>
#include <vector>

#include "cp1252/texto.h"

namespace quizarno::editor {

using cp1252::Texto;

// Bounds of the row and column boxes (the header row, when asked for, comes on top of the rows).
inline constexpr int kMinLinhas = 0;
inline constexpr int kMaxLinhas = 50;
inline constexpr int kMinColunas = 1;
inline constexpr int kMaxColunas = 20;
// Shown by "&Definir" for a count it refuses: the bounds above, in words.
Texto LimitesTabela();

// Items of the size radio group, index 0..3; the first one writes no width.
inline constexpr std::string_view kTamanhos[] = {"Autom\xE1tico", "50%", "80%", "100%"};

// Cell geometry, in pixels: the cell of row r, column c has its top-left corner at
// (kEsquerdaCelula + kPassoColuna * c, kTopoCelula + kPassoLinha * r) and the given size.
inline constexpr int kTopoCelula = 65, kPassoLinha = 70, kEsquerdaCelula = 10, kPassoColuna = 220;
inline constexpr int kLarguraCelula = 217, kAlturaCelula = 65;

struct Dimensoes {
    int QtdLinhas = 0;  // header row included
    int QtdColunas = 0;
    bool operator==(const Dimensoes&) const = default;
};

// "&Definir": each box read as a whole number with "0" put in front (so an empty box is 0; digits 0-9
// only, leading zeros allowed); rows 0..kMaxLinhas, columns kMinColunas..kMaxColunas; one row more for
// the header when `comCabecalho`. Nothing (and the window shows LimitesTabela()) for anything else.
std::optional<Dimensoes> LerDimensoes(std::string_view linhas, std::string_view colunas, bool comCabecalho);

struct OpcoesTabela {
    int tamanho = 0;            // index into kTamanhos
    bool comTitulo = false;     // "Com Título" ticked at "OK"
    Texto titulo;               // the title box's text
    bool comCabecalho = false;  // "Com Cabecalho" ticked at "OK"
};

// "OK": `celulas` holds QtdLinhas rows of QtdColunas texts (none before "&Definir"). Writes
// '<table border="1" ', the width part ('style="width:' item '"') for a size other than the first, "> ",
// the caption when asked for, then, with the header ticked now, row 0 as
// "<thead><tr><th>..</th></tr></thead>" (no head when there is no row at all), then "<tbody>", each remaining
// row as "<tr><td>..</td></tr>", and "</tbody></table>". "<tbody></tbody>" stands even when no body row is
// left.
Texto GerarTabelaHtml(const std::vector<std::vector<Texto>>& celulas, const OpcoesTabela& opcoes);

}  // namespace quizarno::editor
