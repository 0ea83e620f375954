#include "importacao/bloco.h"

#include <algorithm>

#include "cp1252/texto.h"
#include "importacao/avancar.h"

namespace quizarno::importacao {
namespace {

using cp1252::Busca;
constexpr auto npos = std::string_view::npos;

// Whether `marcador` stands anywhere in the queue's text. What follows the read position is searched
// first: the head line before it is searched only when nothing follows (then the queue ends), so a long
// line holding many blocks is not scanned again for each of them.
bool Tem(const FilaOrigem& fila, std::string_view marcador) {
    if (marcador.empty())
        return false;
    const std::string_view t = fila.Texto();
    const std::size_t leitura = fila.Leitura();
    return Busca(t, marcador, leitura) != npos ||
           Busca(t.substr(0, std::min(t.size(), leitura + marcador.size() - 1)), marcador) != npos;
}

bool EhBranco(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Notes in `corte` what the queue still holds from its read position on (text outside tags that is
// not blank) and whether a start marker stands there without an end marker after it; then clears it.
Texto Vazio(FilaOrigem& fila, Corte* corte = nullptr, std::string_view inicio = {},
            std::string_view fim = {}) {
    if (corte) {
        const std::string_view t = fila.Texto();
        std::size_t primeiro = npos, ultimo = npos;
        bool emTag = false;
        // A "<" opens a tag only when a ">" follows somewhere; the last ">" tells that at once.
        const std::size_t ultimoMaior = t.rfind('>');
        for (std::size_t i = fila.Leitura(); i < t.size(); ++i) {
            if (emTag) {
                emTag = t[i] != '>';
            } else if (t[i] == '<' && ultimoMaior != npos && ultimoMaior > i) {
                emTag = true;
            } else if (!EhBranco(t[i])) {
                if (primeiro == npos)
                    primeiro = i;
                ultimo = i;
            }
        }
        if (primeiro != npos) {
            corte->sobraDe = fila.NumeroDaLinhaDe(primeiro);
            corte->sobraAte = fila.NumeroDaLinhaDe(ultimo);
        }
        const std::size_t s = inicio.empty() ? npos : Busca(t, inicio, fila.Leitura());
        if (s != npos && Busca(t, fim, s + inicio.size()) == npos) {
            corte->semFim = true;
            corte->linhaSemFim = fila.NumeroDaLinhaDe(s);
            corte->fim = fim;
        }
    }
    fila.Limpar();
    return {};
}

}  // namespace

Texto LerBloco(FilaOrigem& fila, std::string_view inicio, std::string_view fim, Corte* corte) {
    if (!Tem(fila, inicio) || !Tem(fila, fim))
        return Vazio(fila, corte, inicio, fim);
    AvancarAteMarcador(fila, inicio);
    const std::string_view t = fila.Texto();
    const std::size_t s = Busca(t, inicio, fila.Leitura());
    if (s == npos)
        return Vazio(fila, corte, inicio, fim);
    const std::size_t e = Busca(t, fim, s + inicio.size());
    if (e == npos)
        return Vazio(fila, corte, inicio, fim);
    if (corte)
        corte->linha = fila.NumeroDaLinhaDe(s);
    Texto bloco(t.substr(s, e + fim.size() - s));
    fila.LerAte(e + fim.size());
    return bloco;
}

Texto LerBlocoTexto(FilaOrigem& fila, std::string_view inicio, std::string_view fim, Corte* corte) {
    if (!Tem(fila, inicio))
        return Vazio(fila, corte);
    // The block starts at its line's first character that is not blank (the block is trimmed).
    auto linhaDoBloco = [&](std::size_t de) {
        if (!corte)
            return;
        const std::string_view t = fila.Texto();
        while (de < t.size() && EhBranco(t[de]))
            ++de;
        corte->linha = fila.NumeroDaLinhaDe(de);
    };
    if (!Tem(fila, fim)) {
        AvancarAteMarcador(fila, inicio);
        linhaDoBloco(fila.Leitura());
        Texto bloco(cp1252::Apara(fila.TextoALer()));
        fila.Limpar();
        return bloco;
    }
    AvancarAteMarcador(fila, inicio);
    if (fila.Vazia())
        return {};
    const std::string_view t = fila.Texto();
    const std::size_t de = fila.Leitura();
    const std::size_t q = Busca(t, fim, de);
    // No exact end marker after the start: only the one this queue's head line closed is left, so the
    // last question has no end marker of its own and is not read.
    if (q == npos)
        return Vazio(fila, corte, inicio, fim);
    linhaDoBloco(de);
    Texto bloco(cp1252::Apara(t.substr(de, q - de)));
    fila.LerAte(q + fim.size());
    return bloco;
}

}  // namespace quizarno::importacao
