/*
 * Reads the size of a table from two text boxes and writes the HTML of the filled grid. Both
 * counts go through one reader that enforces the upper bound, while the lower bounds are checked
 * by its caller. The HTML is built from the cells and the options alone, so the header option at
 * that moment decides whether row 0 is a head, whatever was chosen when the grid was sized.
 */
#include "editor/tabela_html.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

namespace quizarno::editor {
namespace {

// "0" put in front and read as a whole number: digits only; nothing when it does not read or exceeds
// `maximo`.
std::optional<int> LerContagem(std::string_view texto, int maximo) {
    if (texto.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Leading zeros go first so that they don't count towards the length: "007" leaves "7", while
    // "000" and an empty box leave nothing, and `n` stays 0.
    const std::string_view digitos = texto.substr(std::min(texto.find_first_not_of('0'), texto.size()));
    // Nine digits always fit an int, so the conversion below can't overflow.
    if (digitos.size() > 9)
        return std::nullopt;
    int n = 0;
    std::from_chars(digitos.data(), digitos.data() + digitos.size(), n);
    if (n > maximo)
        return std::nullopt;
    return n;
}

void AcrescentaLinha(Texto& html, const std::vector<Texto>& linha, std::string_view abre,
                     std::string_view fecha) {
    html += "<tr>";
    for (const Texto& celula : linha) {
        html += abre;
        html += celula;
        html += fecha;
    }
    html += "</tr>";
}

}  // namespace

Texto LimitesTabela() {
    return "Informe de " + std::to_string(kMinLinhas) + " a " + std::to_string(kMaxLinhas) + " linhas e de " +
           std::to_string(kMinColunas) + " a " + std::to_string(kMaxColunas) +
           " colunas (n\xFAmeros inteiros)!!!";
}

std::optional<Dimensoes> LerDimensoes(std::string_view linhas, std::string_view colunas, bool comCabecalho) {
    const std::optional<int> l = LerContagem(linhas, kMaxLinhas);
    const std::optional<int> c = LerContagem(colunas, kMaxColunas);
    if (!l || !c || *l < kMinLinhas || *c < kMinColunas)
        return std::nullopt;
    // The header row comes on top of the bound: 50 rows with a header give 51.
    return Dimensoes{*l + (comCabecalho ? 1 : 0), *c};
}

Texto GerarTabelaHtml(const std::vector<std::vector<Texto>>& celulas, const OpcoesTabela& opcoes) {
    Texto html = "<table border=\"1\" ";
    // Index 0 and anything outside the list write no width.
    if (opcoes.tamanho > 0 && opcoes.tamanho < static_cast<int>(std::size(kTamanhos))) {
        html += "style=\"width:";
        html += kTamanhos[opcoes.tamanho];
        html += '"';
    }
    html += "> ";
    if (opcoes.comTitulo) {
        html += "<caption>";
        html += opcoes.titulo;
        html += "</caption>";
    }
    std::size_t corpo = 0;
    if (opcoes.comCabecalho && !celulas.empty()) {
        html += "<thead>";
        AcrescentaLinha(html, celulas[0], "<th>", "</th>");
        html += "</thead>";
        // Row 0 is already in the head, so the body starts at row 1.
        corpo = 1;
    }
    html += "<tbody>";
    for (std::size_t r = corpo; r < celulas.size(); ++r)
        AcrescentaLinha(html, celulas[r], "<td>", "</td>");
    html += "</tbody></table>";
    return html;
}

}  // namespace quizarno::editor
