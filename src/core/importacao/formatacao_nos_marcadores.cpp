/*
 * Moves formatting marks out of the layout markers they split, so that a marker reads as one
 * unbroken run of characters. The text is copied once from left to right, and at each mark the
 * characters on both sides are joined and searched for a marker that spans it. An opening mark is
 * inserted back in the output, before the marker; a closing one waits in a queue until the marker
 * has been copied. Marks that split nothing stay where they are.
 */
#include "importacao/formatacao_nos_marcadores.h"

#include <algorithm>
#include <string>
#include <vector>

#include "comum/marca.h"
#include "importacao/marcadores.h"

namespace quizarno::importacao {
namespace {

using comum::kDelimitadorFormatacao;

// The markers of the three layouts that the pattern set does not hold.
constexpr std::string_view kFixos[] = {kRespostaCerta, kReferencia, kExplicacao, "KORVENA",
                                       "<table>",      "</table>",  "</font><p>"};

// Builds the search list in upper case, matching the upper-cased text it is compared with. A
// marker of one character is left out because no mark can fall inside it. The alternative's
// pattern is listed once per letter: ")" gives "A)" to "Z)".
std::vector<std::string> Marcadores(const PadraoFormatacao& m) {
    std::vector<std::string> r;
    for (const std::string_view s : {std::string_view(m.inicio), std::string_view(m.feedback),
                                     std::string_view(m.feedbackFim), std::string_view(m.gabarito)})
        if (s.size() > 1)
            r.emplace_back(cp1252::MaiusculasAscii(s));
    for (const std::string_view s : kFixos)
        r.emplace_back(cp1252::MaiusculasAscii(s));
    if (!m.alternativa.empty())
        for (char c = 'A'; c <= 'Z'; ++c)
            r.push_back(c + cp1252::MaiusculasAscii(m.alternativa));
    return r;
}

// Needs i < t.size(), and sets `tamanho` only when it returns true.
bool Formatacao(std::string_view t, std::size_t i, std::size_t& tamanho) {
    const auto marca = t[i] == kDelimitadorFormatacao ? comum::MarcaEm(t, i) : std::nullopt;
    if (!marca || marca->tipo != comum::TipoMarca::Formatacao)
        return false;
    tamanho = marca->tamanho;
    return true;
}

}  // namespace

void LiberarMarcadores(Texto& texto, const PadraoFormatacao& m) {
    if (texto.find(kDelimitadorFormatacao) == Texto::npos)
        return;
    const std::vector<std::string> marcadores = Marcadores(m);
    std::size_t maior = 0;
    for (const std::string& s : marcadores)
        maior = std::max(maior, s.size());
    struct Adiada {
        std::string marca;
        std::size_t faltam;  // characters still to copy before it
    };
    std::vector<Adiada> adiadas;
    Texto r;
    r.reserve(texto.size());
    const std::string_view t = texto;
    // Ordinary characters are written through here, while marks go straight to `r`, so the
    // countdowns measure text alone.
    auto copia = [&](char c) {
        r += c;
        for (Adiada& a : adiadas)
            --a.faltam;
        while (!adiadas.empty() && adiadas.front().faltam == 0) {
            r += adiadas.front().marca;
            adiadas.erase(adiadas.begin());
        }
    };
    for (std::size_t i = 0; i < t.size();) {
        std::size_t tamanho = 0;
        if (!Formatacao(t, i, tamanho)) {
            copia(t[i++]);
            continue;
        }
        const std::string marca(t.substr(i, tamanho));
        i += tamanho;
        // The text on each side of the mark, other formatting marks left out, a marker's length at most.
        std::string antes, depois;
        // Reads back from the output rather than the source, so marks already moved are seen in
        // their new place. A delimiter met from behind is taken as the end of a mark, and the walk
        // jumps to the delimiter that opens it.
        for (std::size_t j = r.size(); j > 0 && antes.size() < maior;) {
            if (r[j - 1] == kDelimitadorFormatacao && j >= 2) {
                if (const std::size_t abre = r.rfind(kDelimitadorFormatacao, j - 2); abre != Texto::npos) {
                    j = abre;
                    continue;
                }
            }
            antes.insert(antes.begin(), cp1252::MaiusculaAscii(r[--j]));
        }
        for (std::size_t j = i; j < t.size() && depois.size() < maior;) {
            std::size_t n = 0;
            if (Formatacao(t, j, n)) {
                j += n;
                continue;
            }
            depois += cp1252::MaiusculaAscii(t[j++]);
        }
        const std::string juntos = antes + depois;
        // The widest occurrence that starts before the mark and ends after it.
        std::size_t inicio = antes.size(), fim = antes.size();
        for (const std::string& s : marcadores) {
            // Starts at the earliest position from which the marker still reaches past the mark.
            // With "XA" before, ") yes" after and the marker "A)", that is 2 - 2 + 1 = 1; the
            // match gives inicio 1 and fim 3.
            for (std::size_t de = antes.size() >= s.size() ? antes.size() - s.size() + 1 : 0;
                 de < antes.size() && de + s.size() <= juntos.size(); ++de)
                if (de + s.size() > antes.size() && juntos.compare(de, s.size(), s) == 0) {
                    inicio = std::min(inicio, de);
                    fim = std::max(fim, de + s.size());
                }
        }
        if (inicio == fim) {
            r += marca;
            continue;
        }
        // An odd number is a closing mark, an even one an opening mark.
        const auto numero = comum::MarcaEm(marca, 0)->numero;
        if (numero % 2 == 1) {
            // A closing mark moves past the marker and the blanks after it (which the layouts trim off the
            // field that follows): the formatting ends with the marker.
            std::size_t passa = fim - antes.size();
            while (passa < depois.size() && cp1252::EhBranco(depois[passa]))
                ++passa;
            // `passa` is at least 1, since the match ends after the mark, so the countdown cannot
            // start at zero and wrap. In the "A)" example it is 3 - 2 = 1, plus 1 for the blank.
            adiadas.push_back({marca, passa});
        } else {
            // An opening mark moves before it: the formatting starts with it.
            std::size_t volta = antes.size() - inicio, j = r.size();
            // Counts back text characters only, stepping over whole marks. It stops as soon as the
            // marker's first character is passed, so a second opening mark lands after one already
            // moved there and their order holds.
            while (volta > 0 && j > 0) {
                if (r[j - 1] == kDelimitadorFormatacao && j >= 2) {
                    if (const std::size_t abre = r.rfind(kDelimitadorFormatacao, j - 2);
                        abre != Texto::npos) {
                        j = abre;
                        continue;
                    }
                }
                --j;
                --volta;
            }
            r.insert(j, marca);
        }
    }
    for (const Adiada& a : adiadas)
        r += a.marca;
    // `t` is a view of `texto`, so the result replaces it only once reading is over.
    texto = std::move(r);
}

}  // namespace quizarno::importacao
