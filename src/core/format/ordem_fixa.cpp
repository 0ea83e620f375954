#include "format/ordem_fixa.h"

#include <array>

namespace quizarno::format {
namespace {

using cp1252::EhBranco;
using cp1252::EhLetra;

// Folded forms: small letters, one blank between words.
constexpr std::array<std::string_view, 5> kFrases = {"todas as anteriores", "nenhuma das anteriores",
                                                     "as alternativas anteriores", "todas as alternativas",
                                                     "nenhuma das alternativas"};
// "a e b estão corretas": two letters of alternatives, each perhaps with its ")", then one of these.
constexpr std::string_view kEstao = " est\xE3o ";
constexpr std::array<std::string_view, 3> kJulgamentos = {"corretas", "incorretas", "erradas"};

// Small letters (the accented capitals of Windows-1252 too) and every run of blanks one blank.
Texto Dobrado(std::string_view texto) {
    Texto r;
    r.reserve(texto.size());
    for (const char c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if (EhBranco(c) || b == 0xA0) {
            if (!r.empty() && r.back() != ' ')
                r += ' ';
        } else if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
            r += static_cast<char>(b + 32);
        } else {
            r += c;
        }
    }
    return r;
}

// The word of `texto` that ends at `fim` (exclusive), the text folded.
std::string_view PalavraAntes(std::string_view texto, std::size_t fim) {
    std::size_t de = fim;
    while (de > 0 && texto[de - 1] != ' ')
        --de;
    return texto.substr(de, fim - de);
}

// The letter of an alternative written as a word: "a", "a)" or "(a)", a to e; '\0' for any other word.
char LetraComoPalavra(std::string_view palavra) {
    if (palavra.size() == 3 && palavra.front() == '(' && palavra.back() == ')')
        palavra = palavra.substr(1, 1);
    else if (palavra.size() == 2 && palavra.back() == ')')
        palavra.remove_suffix(1);
    return palavra.size() == 1 && palavra[0] >= 'a' && palavra[0] <= 'e' ? palavra[0] : '\0';
}

// "x e y estão corretas" (or "incorretas", "erradas") in `texto`, folded: that phrase; empty when none.
Texto LetrasJulgadas(std::string_view texto) {
    constexpr std::string_view kE = " e ";
    for (std::size_t p = texto.find(kEstao); p != std::string_view::npos; p = texto.find(kEstao, p + 1)) {
        const std::string_view depois = texto.substr(p + kEstao.size());
        std::string_view julgamento;
        for (const std::string_view j : kJulgamentos)
            if (depois.starts_with(j) && (depois.size() == j.size() || !EhLetra(depois[j.size()])))
                julgamento = j;
        const std::string_view segunda = PalavraAntes(texto, p);
        const std::size_t antesDaSegunda = p - segunda.size();
        if (julgamento.empty() || !LetraComoPalavra(segunda) || antesDaSegunda < kE.size() ||
            texto.substr(antesDaSegunda - kE.size(), kE.size()) != kE)
            continue;
        const char primeira = LetraComoPalavra(PalavraAntes(texto, antesDaSegunda - kE.size()));
        if (!primeira)
            continue;
        Texto frase{primeira};
        frase += kE;
        frase += LetraComoPalavra(segunda);
        frase += kEstao;
        frase += julgamento;
        return frase;
    }
    return {};
}

// Whether `alternativa` holds what every phrase needs, unfolded: one of the words "anteriores" and
// "alternativas" (a-z in any capitals: a folded text has such a word only where the text has it, for the
// fold maps each byte that is no blank to one byte, and no other byte to a-z), or "estão" (its "ã" may be
// capital too). Most alternatives hold none of them and are not folded at all.
bool PodeReferir(std::string_view alternativa) {
    if (cp1252::BuscaSemCaixa(alternativa, "anteriores") != std::string_view::npos ||
        cp1252::BuscaSemCaixa(alternativa, "alternativas") != std::string_view::npos)
        return true;
    constexpr std::string_view kEst = "est";
    for (std::size_t p = cp1252::BuscaSemCaixa(alternativa, kEst); p != std::string_view::npos;
         p = cp1252::BuscaSemCaixa(alternativa, kEst, p + 1))
        if (const std::string_view resto = alternativa.substr(p + kEst.size());
            resto.size() >= 2 && (resto[0] == '\xE3' || resto[0] == '\xC3') &&
            (resto[1] == 'o' || resto[1] == 'O'))
            return true;
    return false;
}

}  // namespace

Texto ReferenciaAsOutras(std::string_view alternativa) {
    if (!PodeReferir(alternativa))
        return {};
    return ReferenciaAsOutrasLiteral(alternativa);
}

Texto ReferenciaAsOutrasLiteral(std::string_view alternativa) {
    const Texto texto = Dobrado(alternativa);
    for (const std::string_view frase : kFrases)
        if (texto.find(frase) != Texto::npos)
            return Texto(frase);
    return LetrasJulgadas(texto);
}

}  // namespace quizarno::format
