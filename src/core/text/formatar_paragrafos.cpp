#include "text/formatar_paragrafos.h"

#include <array>
#include <string_view>
#include <unordered_set>

namespace quizarno::text {
namespace {

using cp1252::SubstituiTodos;

constexpr std::string_view kQuebra = "<br><br>";
// What may stand right before an item. The rows of one numeral or one letter go through these in
// order; the order cannot change the result, because each row's match begins at its own separator and
// what a row inserts ("<br><br>", after the separator) holds none of them.
constexpr std::string_view kSeparadores = " ;.,:";
constexpr std::array<std::string_view, 3> kTerminacoes = {" ", " -", "-"};
constexpr std::string_view kLetrasRomanas = "IVXLC";

constexpr std::array<Substituicao, 4> kTitulos = {{{"Explica\xE7\xE3o", " Explica\xE7\xE3o"},
                                                   {"EXPLICA\xC7\xC3O", " EXPLICA\xC7\xC3O"},
                                                   {"Refer\xEAncia", " Refer\xEAncia"},
                                                   {"REFER\xCANCIA", " REFER\xCANCIA"}}};

// "§§" is parked as "*****" so that the single-sign row leaves it alone.
constexpr std::array<Substituicao, 6> kParagrafos = {{{"\xA7\xA7", "<br><br>*****"},
                                                      {"\xA7", "<br><br>\xA7"},
                                                      {"*****", "\xA7\xA7"},
                                                      {"par\xE1grafo", "<br><br>Par\xE1grafo"},
                                                      {"Par\xE1grafo", "<br><br>Par\xE1grafo"},
                                                      {"PAR\xC1GRAFO", "<br><br>PAR\xC1GRAFO"}}};

// What each byte may be for the numeral scan, looked up once per byte of the text.
enum : unsigned char { kSeparador = 1, kLetraRomana = 2 };
constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> t{};
    for (const char c : kSeparadores)
        t[static_cast<unsigned char>(c)] = kSeparador;
    for (const char c : kLetrasRomanas)
        t[static_cast<unsigned char>(c)] = kLetraRomana;
    return t;
}();

bool EhSeparador(char c) {
    return kClasses[static_cast<unsigned char>(c)] == kSeparador;
}
bool EhLetraRomana(char c) {
    return kClasses[static_cast<unsigned char>(c)] == kLetraRomana;
}
bool EhLetra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

const std::unordered_set<std::string_view>& NumeraisValidos() {
    static const std::unordered_set<std::string_view> conjunto = [] {
        std::unordered_set<std::string_view> s;
        const ListaRomanos& r = RomanosPreenchidos();
        for (int i = 1; i <= kQtdRomanos; ++i)
            s.insert(r.Em(i));
        return s;
    }();
    return conjunto;
}

// The numeral pass in one scan. Each of its rows only inserts "<br><br>" between a separator and a
// numeral, which creates no new separator-numeral pair; and the numeral between a separator and its
// " " or "-" is the whole run of numeral letters. So every position is decided by one numeral, and
// the only interplay between rows is the overlap of the " N " row with itself: in " N N " the second
// space is taken by the first match, and the second N only breaks when " -" follows it.
void PassoNumerais(const Texto& t, Texto& r) {
    const auto& validos = NumeraisValidos();
    r.clear();
    r.reserve(t.size() + t.size() / 16);
    std::size_t copiadoAte = 0;
    std::size_t fimUltimoEspacoEspaco = std::string_view::npos;  // end of the last " N " matched
    std::string_view ultimoNumeral;
    const std::size_t n = t.size();
    // Numeral letters are capitals, few in a text: the scan hops from one to the next.
    for (std::size_t i = cp1252::ProximoDeUm(t, kLetrasRomanas, 1); i < n;
         i = cp1252::ProximoDeUm(t, kLetrasRomanas, i + 1)) {
        if (!EhSeparador(t[i - 1]))
            continue;
        std::size_t j = i;
        while (j < n && EhLetraRomana(t[j]))
            ++j;
        if (j >= n || (t[j] != ' ' && t[j] != '-')) {
            i = j;
            continue;
        }
        const std::string_view numeral(t.data() + i, j - i);
        if (!validos.contains(numeral)) {
            i = j;
            continue;
        }
        bool quebra = true;
        if (t[i - 1] == ' ' && t[j] == ' ') {
            const bool bloqueado = fimUltimoEspacoEspaco == i - 1 && ultimoNumeral == numeral;
            if (bloqueado) {
                quebra = j + 1 < n && t[j + 1] == '-';
            } else {
                fimUltimoEspacoEspaco = j;
                ultimoNumeral = numeral;
            }
        }
        if (quebra) {
            r.append(t, copiadoAte, i - copiadoAte);
            r.append(kQuebra);
            copiadoAte = i;
        }
        i = j - 1;  // the next numeral letter is looked for from j
    }
    r.append(t, copiadoAte, std::string_view::npos);
}

// Lettered items in one scan: a row inserts "<br><br>" after a separator, which no other row can use.
void PassoLetras(const Texto& t, Texto& r) {
    r.clear();
    r.reserve(t.size() + t.size() / 16);
    std::size_t copiadoAte = 0;
    // Hops from one ")" to the next (memchr): the item's letter stands before it, the separator before that.
    for (std::size_t q = t.find(')', 2); q != Texto::npos; q = t.find(')', q + 1)) {
        const std::size_t i = q - 1;
        if (EhLetra(t[i]) && EhSeparador(t[i - 1])) {
            r.append(t, copiadoAte, i - copiadoAte);
            r.append(kQuebra);
            copiadoAte = i;
        }
    }
    r.append(t, copiadoAte, std::string_view::npos);
}

}  // namespace

Texto FormatarParagrafos(Texto texto, const ListaRomanos& romanos) {
    if (&romanos != &RomanosPreenchidos() && romanos != RomanosPreenchidos())
        return FormatarParagrafosLiteral(std::move(texto), romanos);
    // The passes write into two buffers in turn, so that a large text is not copied into new memory
    // at every pass.
    Texto outro;
    AplicaTabela(texto, kTitulos, outro);
    PassoNumerais(texto, outro);
    AplicaTabela(outro, kParagrafos, texto);
    PassoLetras(outro, texto);
    return texto;
}

Texto FormatarParagrafosLiteral(Texto texto, const ListaRomanos& romanos) {
    for (const Substituicao& s : kTitulos)
        SubstituiTodos(texto, s.busca, s.troca);
    for (int i = 1; i <= kQtdRomanos; ++i) {
        const Texto& numeral = romanos.Em(i);
        for (std::string_view fim : kTerminacoes) {
            for (char sep : kSeparadores) {
                const Texto busca = sep + numeral + Texto(fim);
                SubstituiTodos(texto, busca, sep + Texto(kQuebra) + numeral + Texto(fim));
            }
        }
    }
    for (const Substituicao& s : kParagrafos)
        SubstituiTodos(texto, s.busca, s.troca);
    for (char letra = 'a'; letra <= 'z'; ++letra) {
        for (char sep : kSeparadores) {
            for (char l : {letra, static_cast<char>(letra - 32)}) {
                const Texto item = Texto(1, l) + ")";
                SubstituiTodos(texto, sep + item, sep + Texto(kQuebra) + item);
            }
        }
    }
    return texto;
}

}  // namespace quizarno::text
