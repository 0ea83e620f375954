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

}  // namespace

Texto RemoverMarcacao(std::string_view entrada) {
    const std::string_view aparado = Apara(entrada);
    Texto r;
    // A text of one line is read where it stands; only lines to join need a copy of it.
    if (aparado.find('\n') == std::string_view::npos && aparado.find('\r') == std::string_view::npos) {
        r = RemoveTags(aparado);
    } else {
        Texto texto(aparado);
        JuntaLinhas(texto);
        r = RemoveTags(texto);
    }
    AparaNoLugar(r);
    return r;
}

Texto RemoverMarcacaoLiteral(std::string_view entrada) {
    // Line by line: each CR and each LF ends one, and a blank line is left out.
    Texto texto;
    std::string_view resto = Apara(entrada);
    for (;;) {
        const std::size_t fim = resto.find_first_of("\r\n");
        if (const std::string_view linha = resto.substr(0, fim); !Apara(linha).empty())
            AcrescentaLinha(texto, linha);
        if (fim == std::string_view::npos)
            break;
        resto.remove_prefix(fim + 1);
    }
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
