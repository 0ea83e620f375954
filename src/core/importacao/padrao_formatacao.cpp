/*
 * Reads the marker settings from "key:value" lines into a PadraoFormatacao. LerPadraoFormatacao
 * first stores the raw trimmed values through the key table, then cuts all five markers to their
 * widths, so the cut also reaches markers that no line named.
 */
#include "importacao/padrao_formatacao.h"

#include "importacao/fila_origem.h"

namespace quizarno::importacao {
namespace {

using namespace cp1252;

// Ties a key to the member it sets, so a new key needs only a row in the table.
struct Chave {
    std::string_view nome;
    Texto PadraoFormatacao::*campo;
};

constexpr Chave kChaves[] = {
    {"inicio", &PadraoFormatacao::inicio},           {"texto", &PadraoFormatacao::inicio},
    {"feedback", &PadraoFormatacao::feedback},       {"feedbackFim", &PadraoFormatacao::feedbackFim},
    {"alternativa", &PadraoFormatacao::alternativa}, {"gabarito", &PadraoFormatacao::gabarito},
};

// `desvio` is where the cut starts relative to the first ":": 0 keeps the colon, 1 starts after it.
void Corta(Texto& marcador, long long largura, long long desvio) {
    // With width 5 and `desvio` 1, "x:)<**>" has p = 2, so the copy starts at 3 and gives ")<**>".
    const auto p = static_cast<long long>(Pos(":", marcador));
    marcador = Texto(p == 0 ? Esquerda(marcador, largura) : Copia(marcador, p + desvio, largura));
}

}  // namespace

void LerPadraoFormatacao(std::string_view linhas, PadraoFormatacao& padrao) {
    FilaOrigem aux;  // the scratch copy, consumed from the top
    aux.DefinirTexto(Texto(linhas));
    for (; !aux.Vazia(); aux.RemoverPrimeira()) {
        const std::string_view linha = aux.PrimeiraLinha();
        const std::size_t p = linha.find(':');
        if (p == std::string_view::npos)
            continue;
        const std::string_view chave = linha.substr(0, p);
        // A key given twice keeps its last value, and an empty value empties the marker.
        for (const Chave& c : kChaves)
            if (c.nome == chave)
                padrao.*c.campo = Texto(Apara(linha.substr(p + 1)));
    }
    Corta(padrao.inicio, kLarguraInicio, 0);
    Corta(padrao.feedback, kLarguraFeedback, 1);
    Corta(padrao.feedbackFim, kLarguraFeedbackFim, 1);
    Corta(padrao.alternativa, kLarguraAlternativa, 1);
    Corta(padrao.gabarito, kLarguraGabarito, 1);
}

// Goes through the same reader as typed text, so the defaults obey the same cuts.
PadraoFormatacao PadraoInicial() {
    PadraoFormatacao p;
    LerPadraoFormatacao(kPadraoInicial, p);
    return p;
}

}  // namespace quizarno::importacao
