#include "importacao/varredura.h"

#include <algorithm>
#include <cstring>

#include "comum/marca.h"
#include "importacao/remocao_de_tags.h"

namespace quizarno::importacao {
namespace {

using namespace cp1252;

// Removes everything through the first occurrence of `marcador` (a-z folded); when it is absent,
// the first length − 1 characters.
void CortaAteDepoisDe(std::string_view marcador, Texto& texto) {
    const auto p = static_cast<long long>(PosSemCaixa(marcador, texto));
    Remove(texto, 1, p - 1 + static_cast<long long>(marcador.size()));
}

// Removes every LF and every CR (the order of the two makes no difference), moving the text down in
// the stretches between them; a text without either is left untouched after two memchr.
void RemoveQuebras(Texto& texto) {
    constexpr auto npos = Texto::npos;
    std::size_t lf = texto.find('\n'), cr = texto.find('\r');
    if (lf == npos && cr == npos)
        return;
    char* const dados = texto.data();
    std::size_t escrito = 0, de = 0;
    for (;;) {
        const std::size_t q = std::min(lf, cr);
        const std::size_t ate = q == npos ? texto.size() : q;
        std::memmove(dados + escrito, dados + de, ate - de);
        escrito += ate - de;
        if (q == npos)
            break;
        de = q + 1;
        // Only what lies from `de` on is searched: the writes stay before it.
        if (q == lf)
            lf = texto.find('\n', de);
        else
            cr = texto.find('\r', de);
    }
    texto.resize(escrito);
}

}  // namespace

Texto RemoverMarcacao(std::string_view entrada) {
    const std::string_view aparado = Apara(entrada);
    Texto r;
    // A text of one line is read where it stands; only line breaks to take out need a copy of it.
    if (aparado.find('\n') == std::string_view::npos && aparado.find('\r') == std::string_view::npos) {
        r = RemoveTags(aparado);
    } else {
        Texto texto(aparado);
        RemoveQuebras(texto);
        r = RemoveTags(texto);
    }
    AparaNoLugar(r);
    return r;
}

Texto RemoverMarcacaoLiteral(std::string_view entrada) {
    Texto texto(Apara(entrada));
    std::erase(texto, '\n');
    std::erase(texto, '\r');
    // Every round removes at least the tag it found, so the loop ends.
    for (;;) {
        const std::size_t a = texto.find('<');
        if (a == Texto::npos)
            break;
        const std::size_t b = texto.find('>', a + 1);
        if (b == Texto::npos)
            break;
        const Texto tag = texto.substr(a, b - a + 1);
        SubstituiTodos(texto, tag, "");
    }
    return Texto(Apara(texto));
}

void ExtrairAteMarcador(std::string_view marcador, Texto& texto, Texto& out) {
    const auto p = static_cast<long long>(Pos(marcador, texto));
    out = Texto(Apara(Esquerda(texto, p - 1)));
    texto = Texto(AparaEsquerda(texto));
    const auto q = static_cast<long long>(Pos(marcador, texto));
    Remove(texto, 1, q - 1);
    texto = Texto(AparaEsquerda(texto));
}

void ExtrairEntreMarcadores(std::string_view primeiro, std::string_view segundo, Texto& texto, Texto& out) {
    CortaAteDepoisDe(primeiro, texto);
    texto = Texto(Apara(texto));
    const auto q = static_cast<long long>(PosSemCaixa(segundo, texto));
    // What stands between the markers is read as plain text (an answer key), its formatting left out.
    out = Texto(Apara(
        comum::SemMarcas(RemoverMarcacao(Apara(Esquerda(texto, q - 1))), comum::TipoMarca::Formatacao)));
}

Texto ExtrairAposMarcador(std::string_view primeiro, std::string_view segundo, std::string_view entrada) {
    Texto texto(entrada);
    CortaAteDepoisDe(primeiro, texto);
    texto = Texto(Apara(texto));
    SubstituiTodos(texto, segundo, " ");
    const auto q = static_cast<long long>(PosSemCaixa(segundo, texto));
    if (q > 0)
        Remove(texto, q, static_cast<long long>(segundo.size()));
    texto = Texto(Apara(texto));
    return RemoverMarcacao(texto);
}

}  // namespace quizarno::importacao
