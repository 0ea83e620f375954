/*
 * Turns the text of the alternatives box into filled answer lines. The lines are first joined into
 * one string, which is then cut from the front, marker by marker, through a view that shrinks each
 * round. Each cut leaves the view starting at the next marker, which the following round looks for
 * as its own.
 */
#include "editor/alternativas.h"

#include "format/modelo.h"
#include "format/ordem_fixa.h"
#include "format/preenchimento.h"

namespace quizarno::editor {

using namespace cp1252;

Texto Marcador(int k) {
    // The braces build a string of two characters: k = 1 gives "a)".
    return {static_cast<char>(96 + k), ')'};
}

Texto ColetarAlternativas(Texto& caixa) {
    Texto r;
    std::string_view resto = caixa;
    while (!resto.empty()) {
        const std::size_t fim = resto.find_first_of("\r\n");
        const std::string_view linha = resto.substr(0, fim);
        if (const std::string_view aparada = Apara(linha); !aparada.empty()) {
            r += ' ';
            r += aparada;
        }
        if (fim == std::string_view::npos)
            break;
        // A CR LF pair is skipped whole; a lone CR or LF counts one.
        const std::size_t quebra = resto.substr(fim, 2) == kCrLf ? 2 : 1;
        resto.remove_prefix(fim + quebra);
    }
    // Only now, since `resto` looks into this text.
    caixa.clear();
    return Texto(Apara(r));
}

void ExtrairAlternativa(std::string_view atual, std::string_view proximo, std::string_view& restante,
                        Texto& alternativa) {
    if (const std::size_t posProximo = PosSemCaixa(proximo, restante); posProximo != 0) {
        // Trimming can shift the text, so both positions are searched afterwards.
        restante = Apara(restante);
        const auto pAtual = static_cast<long long>(PosSemCaixa(atual, restante));
        const auto pProximo = static_cast<long long>(PosSemCaixa(proximo, restante));
        // "a) um b) dois": positions 1 and 7, so 4 characters from 3, " um ", trimmed below.
        alternativa = Texto(Copia(restante, pAtual + 2, pProximo - 3));
        restante = Copia(restante, pProximo, static_cast<long long>(restante.size()));  // from `proximo` on
    } else {
        const auto pAtual = static_cast<long long>(PosSemCaixa(atual, restante));
        alternativa = Texto(Copia(restante, pAtual + 2, static_cast<long long>(restante.size()) - 2));
        restante = {};
    }
    restante = Apara(restante);
    alternativa = Texto(Apara(alternativa));
}

std::optional<Alternativas> DividirAlternativas(Texto caixa, std::string_view letraGabarito) {
    const Texto gabarito = MaiusculasAscii(letraGabarito);
    std::string_view restante = caixa;
    Alternativas r;
    Texto alternativa;
    while (!Apara(restante).empty()) {
        const int k = r.contadas + 1;
        const Texto atual = Marcador(k);
        // Taken before the cut moves `restante`. The position is that of the letter, so "a) um"
        // gives "A", without the parenthesis.
        const Texto prefixo =
            MaiusculasAscii(Esquerda(restante, static_cast<long long>(PosSemCaixa(atual, restante))));
        ExtrairAlternativa(atual, Marcador(k + 1), restante, alternativa);
        // The 100th passes; a 101st discards everything.
        if (k > kMaxAlternativas)
            return std::nullopt;
        r.contadas = k;
        r.letras += ' ';
        r.letras += prefixo;
        r.ultimoPrefixo = prefixo;
        const bool certa = prefixo == gabarito;
        r.temRespostaCerta = r.temRespostaCerta || certa;
        r.linhas.push_back(
            format::PreencherAlternativa(certa ? format::kFracaoCerta : format::kFracaoErrada, alternativa));
        if (r.referencia.empty())
            r.referencia = format::ReferenciaAsOutras(alternativa);
    }
    return r;
}

}  // namespace quizarno::editor
