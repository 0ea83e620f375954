/*
 * Reads a row or column count from typed text, and writes a table's options and cell texts out as
 * one HTML string.
 */
#include "windows/tabela_html.h"

namespace quizarno::gui {

std::optional<int> LerQuantidade(const cp1252::Texto& texto) {
    int n = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // "12" goes 1, then 12; "51" is refused at its second digit. Checking after each digit
        // keeps n at 50 or less before multiplying, so long input cannot overflow.
        n = n * 10 + (c - '0');
        if (n > kMaxQuantidade) {
            return std::nullopt;
        }
    }
    return n;
}

cp1252::Texto MontarTabelaHtml(const Tabela& t) {
    cp1252::Texto html = "<table border=\"1\" ";
    if (!t.largura.empty()) {
        html += "style=\"width:" + t.largura + "\"";
    }
    html += "> ";
    if (t.comTitulo) {
        html += "<caption>" + t.titulo + "</caption>";
    }
    // The first body row: 1 when row 0 was written as the header, otherwise 0.
    std::size_t corpo = 0;
    if (t.comCabecalho && !t.celulas.empty()) {
        html += "<thead><tr>";
        for (const auto& celula : t.celulas[0]) {
            html += "<th>" + celula + "</th>";
        }
        html += "</tr></thead>";
        corpo = 1;
    }
    for (std::size_t r = corpo; r < t.celulas.size(); ++r) {
        if (r == corpo) {
            html += "<tbody>";
        }
        html += "<tr>";
        for (const auto& celula : t.celulas[r]) {
            html += "<td>" + celula + "</td>";
        }
        html += "</tr>";
    }
    html += "</tbody></table>";
    return html;
}

}  // namespace quizarno::gui
