#include "import/bloco.h"

#include <algorithm>

#include "cp1252/texto.h"
#include "import/avancar.h"

namespace quizarno::import {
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

Texto Vazio(FilaOrigem& fila) {
    fila.Limpar();
    return {};
}

}  // namespace

Texto LerBloco(FilaOrigem& fila, std::string_view inicio, std::string_view fim) {
    if (!Tem(fila, inicio) || !Tem(fila, fim))
        return Vazio(fila);
    AvancarAteMarcador(fila, inicio);
    const std::string_view t = fila.Texto();
    const std::size_t s = Busca(t, inicio, fila.Leitura());
    if (s == npos)
        return Vazio(fila);
    const std::size_t e = Busca(t, fim, s + inicio.size());
    if (e == npos)
        return Vazio(fila);
    Texto bloco(t.substr(s, e + fim.size() - s));
    fila.LerAte(e + fim.size());
    return bloco;
}

Texto LerBlocoTexto(FilaOrigem& fila, std::string_view inicio, std::string_view fim) {
    if (!Tem(fila, inicio))
        return Vazio(fila);
    if (!Tem(fila, fim)) {
        AvancarAteMarcador(fila, inicio);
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
        return Vazio(fila);
    Texto bloco(cp1252::Apara(t.substr(de, q - de)));
    fila.LerAte(q + fim.size());
    return bloco;
}

}  // namespace quizarno::import
