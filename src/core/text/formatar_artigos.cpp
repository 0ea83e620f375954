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
    const std::size_t quebra = cp1252::Busca(texto, kQuebra);
    const std::size_t traco = cp1252::Busca(texto, kSeparador);
    if (quebra == Texto::npos || traco == Texto::npos || traco <= quebra)
        return false;
    const Texto segmento = texto.substr(quebra, traco - quebra);
    const std::string_view corpo = std::string_view(segmento).substr(kQuebra.size());
    const std::size_t espaco = corpo.find(' ');
    const std::string_view palavra =
        espaco == std::string_view::npos ? std::string_view{} : corpo.substr(0, espaco);
    const std::string_view resto =
        espaco == std::string_view::npos ? std::string_view(segmento) : corpo.substr(espaco + 1);
    if (Apara(resto) != Apara(palavra))
        return false;
    const Texto troca = "<br>_<br>" + Texto(Apara(resto)) + " -*- ";
    cp1252::SubstituiTodos(texto, segmento, troca);
    return true;
}

}  // namespace

const Tabela TabelaFechamentoArtigos{kFechamento};

Texto FormatarArtigos(Texto texto) {
    for (int passagem = 0; passagem < kMaxPassagens; ++passagem) {
        if (!RepararRotulo(texto))
            break;
    }
    return AplicaTabela(std::move(texto), kFechamento);
}

}  // namespace quizarno::text
