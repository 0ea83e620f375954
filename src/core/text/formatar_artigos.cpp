#include "text/formatar_artigos.h"

#include <array>

namespace quizarno::text {
namespace {

using cp1252::Apara;

constexpr std::string_view kQuebra = "<br><br>";
constexpr std::string_view kSeparador = " - ";
constexpr int kMaxPassagens = 100;

constexpr auto kFechamento = std::to_array<Substituicao>({
    {"<br>_<br>", "<br><br>"},
    {" -*- ", ""},
    {"inc.", ""},
    {"o Art.", "oArt."},
    {"o art.", "oArt."},
    {" Art.", " <br>Art."},
    {" art.", " <br>Art."},
    {"oArt.", "o Art."},
    {"oart.", "o Art."},
    {"inciso <br><br>", "inciso "},
    {"Inciso <br><br>", "Inciso "},
    {"INCISO <br><br>", "Inciso "},
    {"inciso<br><br>", "inciso"},
    {"Inciso<br><br>", "Inciso"},
    {"INCISO<br><br>", "Inciso"},
    {"e <br><br>", "e "},
    {"E <br><br>", "E "},
    {"<br><br><br><br>", "<br><br>"},
});

// One repair pass; false when it leaves the text as it was (then every later pass would too).
bool RepararRotulo(Texto& texto) {
    // In "<br><br>5 5 - x" the segment is "<br><br>5 5"; word and rest are both "5", so it becomes
    // "<br>_<br>5 -*- ", and the table then yields "<br><br>5 - x".
    const std::size_t quebra = cp1252::Busca(texto, kQuebra);
    const std::size_t traco = cp1252::Busca(texto, kSeparador);
    if (quebra == Texto::npos || traco == Texto::npos || traco <= quebra)
        return false;
    const Texto segmento = texto.substr(quebra, traco - quebra);
    const std::string_view corpo = std::string_view(segmento).substr(kQuebra.size());
    const std::size_t espaco = corpo.find(' ');
    const std::string_view palavra =
        espaco == std::string_view::npos ? std::string_view{} : corpo.substr(0, espaco);
    // Without a space the rest keeps its leading break, so it cannot equal the empty word and the
    // pass ends.
    const std::string_view resto =
        espaco == std::string_view::npos ? std::string_view(segmento) : corpo.substr(espaco + 1);
    if (Apara(resto) != Apara(palavra))
        return false;
    const Texto troca = "<br>_<br>" + Texto(Apara(resto)) + " -*- ";
    cp1252::SubstituiTodos(texto, segmento, troca);
    return true;
}

// The closing rows that start a break before "Art." (rows 4 to 9) in one scan. Each of their search
// strings holds one ".", its last byte, after "rt" and "A" or "a", so no two matches overlap and each is
// found from its "." and the bytes before it. What the rows do together: "o Art." or "o art." (rows 4
// and 5, which row 8 writes back) and "oArt." or "oart." (rows 8 and 9) become "o Art."; " Art." or
// " art." not after "o" (rows 6 and 7) becomes " <br>Art.". No replacement writes a byte another of
// these rows needs before an "rt.".
void PassoArtigos(std::string_view t, Texto& r) {
    r.clear();
    std::size_t copiado = 0;
    for (std::size_t p = t.find('.', 4); p != Texto::npos; p = t.find('.', p + 1)) {
        if (t[p - 1] != 't' || t[p - 2] != 'r' || (t[p - 3] != 'A' && t[p - 3] != 'a'))
            continue;
        std::size_t de = p - 4;
        std::string_view troca = "o Art.";
        if (t[de] == ' ' && de > 0 && t[de - 1] == 'o')
            --de;
        else if (t[de] == ' ')
            troca = " <br>Art.";
        else if (t[de] != 'o')
            continue;
        if (r.empty())
            r.reserve(t.size() + t.size() / 8 + 16);
        r.append(t.substr(copiado, de - copiado));
        r.append(troca);
        copiado = p + 1;
    }
    if (!r.empty())
        r.append(t.substr(copiado));
}

// The rows that take back or collapse breaks (rows 10 to 18) in one scan, run by run of "<br>". Rows 10
// to 17 each match a word ("inciso", "e", ...) right before a run of at least two "<br>", which they
// take off its front (writing "INCISO" as "Inciso"); they leave the word and the rest of the run, so no
// replacement makes a match for a later row of them. Row 18 then halves each four "<br>" of what is left
// of every run, from its front, as its left-to-right pass does.
void PassoQuebras(std::string_view t, Texto& r) {
    constexpr std::string_view kBr = "<br>";
    struct Palavra {
        std::string_view antes, escrita;
    };
    static constexpr Palavra kPalavras[] = {
        {"inciso ", "inciso "}, {"Inciso ", "Inciso "}, {"INCISO ", "Inciso "}, {"inciso", "inciso"},
        {"Inciso", "Inciso"},   {"INCISO", "Inciso"},   {"e ", "e "},           {"E ", "E "},
    };
    auto ehBr = [t](std::size_t p) {
        return p + 4 <= t.size() && t[p] == '<' && t[p + 1] == 'b' && t[p + 2] == 'r' && t[p + 3] == '>';
    };
    r.clear();
    std::size_t copiado = 0;
    for (std::size_t s = t.find('<'); s != Texto::npos;) {
        std::size_t fim = s, quantas = 0;
        while (ehBr(fim)) {
            fim += kBr.size();
            ++quantas;
        }
        if (quantas < 2) {
            s = t.find('<', s + 1);
            continue;
        }
        std::size_t de = s;
        std::string_view escrita;
        // Every word ends in a space, an "o" or an "O".
        if (const char antes = s > 0 ? t[s - 1] : '\0'; antes == ' ' || antes == 'o' || antes == 'O') {
            for (const Palavra& palavra : kPalavras) {
                if (t.substr(0, s).ends_with(palavra.antes)) {
                    de = s - palavra.antes.size();
                    escrita = palavra.escrita;
                    quantas -= 2;
                    break;
                }
            }
        }
        const std::size_t ficam = quantas - 2 * (quantas / 4);
        if (de != s || ficam != quantas) {
            if (r.empty())
                r.reserve(t.size());
            r.append(t.substr(copiado, de - copiado));
            r.append(escrita);
            for (std::size_t i = 0; i < ficam; ++i)
                r.append(kBr);
            copiado = fim;
        }
        s = t.find('<', fim);
    }
    if (!r.empty())
        r.append(t.substr(copiado));
}

// Rows 1 to 3 as they are (the first two only meet the repair's own marks), then the two scans.
Texto Fechar(Texto texto) {
    Texto outro;
    AplicaTabela(texto, Tabela(kFechamento).first(3), outro);
    PassoArtigos(texto, outro);
    if (!outro.empty())
        texto.swap(outro);
    PassoQuebras(texto, outro);
    if (!outro.empty())
        texto.swap(outro);
    return texto;
}

void Reparar(Texto& texto) {
    for (int passagem = 0; passagem < kMaxPassagens; ++passagem) {
        if (!RepararRotulo(texto))
            break;
    }
}

}  // namespace

const Tabela TabelaFechamentoArtigos{kFechamento};

Texto FormatarArtigos(Texto texto) {
    Reparar(texto);
    return Fechar(std::move(texto));
}

Texto FormatarArtigosLiteral(Texto texto) {
    Reparar(texto);
    return AplicaTabelaLiteral(std::move(texto), kFechamento);
}

}  // namespace quizarno::text
