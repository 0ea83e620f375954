#include "format/preenchimento.h"

#include "format/modelo.h"

namespace quizarno::format {
namespace {

using cp1252::SubstituiTodos;

constexpr std::string_view kNumero = "#numero";
constexpr std::string_view kTexto = "#texto";
constexpr std::string_view kFeedback = "#feedback";
constexpr std::string_view kAlternativas = "#alternativas";
constexpr std::string_view kAnswerText = "#answertext";
constexpr std::string_view kAnswer = "#answer";

bool ProibidoEmXml(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && b != '\t' && b != '\n' && b != '\r';
}

void AcrescentaCdata(Texto& destino, std::string_view valor) {
    for (std::size_t i = 0; i < valor.size(); ++i) {
        if (valor.substr(i, 3) == "]]>") {
            destino += "]]]]><![CDATA[>";
            i += 2;
        } else {
            destino += ProibidoEmXml(valor[i]) ? ' ' : valor[i];
        }
    }
}

void AcrescentaTextoXml(Texto& destino, std::string_view valor) {
    for (char c : valor) {
        switch (c) {
            case '&':
                destino += "&amp;";
                break;
            case '<':
                destino += "&lt;";
                break;
            case '>':
                destino += "&gt;";
                break;
            default:
                destino += ProibidoEmXml(c) ? ' ' : c;
        }
    }
}

// The template split at its placeholders. Every fixed piece begins and ends with characters that no
// placeholder can continue, so replacing in each value on its own gives what replacing in the whole
// block would give.
struct PedacosQuestao {
    std::string_view antesNome, aposNome, aposTexto, aposRotuloFeedback, aposFeedback, fim;
};

PedacosQuestao Divide(std::string_view m) {
    auto corta = [&m](std::string_view marcador) {
        const std::size_t p = m.find(marcador);
        const std::string_view antes = m.substr(0, p);
        m.remove_prefix(p + marcador.size());
        return antes;
    };
    PedacosQuestao r;
    r.antesNome = corta(kNumero);
    r.aposNome = corta(kTexto);
    r.aposTexto = corta(kNumero);
    r.aposRotuloFeedback = corta(kFeedback);
    r.aposFeedback = corta(kAlternativas);
    r.fim = m;
    return r;
}

}  // namespace

Texto PreencherAlternativa(std::string_view fracao, std::string_view texto) {
    static const std::string_view inicio = ModeloAlternativa.substr(0, ModeloAlternativa.find(kAnswer));
    static const std::string_view meio = [] {
        std::string_view m = ModeloAlternativa.substr(ModeloAlternativa.find(kAnswer) + kAnswer.size());
        return m.substr(0, m.find(kAnswerText));
    }();
    static const std::string_view fim =
        ModeloAlternativa.substr(ModeloAlternativa.find(kAnswerText) + kAnswerText.size());
    Texto valor(texto);
    SubstituiTodos(valor, kAnswer, fracao);
    Texto r;
    r.reserve(ModeloAlternativa.size() + valor.size());
    r += inicio;
    AcrescentaTextoXml(r, fracao);
    r += meio;
    AcrescentaCdata(r, valor);
    r += fim;
    return r;
}

Texto JuntarAlternativas(const std::vector<Texto>& linhas) {
    Texto r;
    for (const Texto& l : linhas) {
        r += l;
        r += cp1252::kCrLf;
    }
    return r;
}

Texto PreencherQuestao(std::string_view rotulo, std::string_view texto, std::string_view feedback,
                       std::string_view alternativas) {
    static const PedacosQuestao p = Divide(ModeloQuestao);
    Texto rotuloFinal(rotulo);
    SubstituiTodos(rotuloFinal, kTexto, texto);
    SubstituiTodos(rotuloFinal, kFeedback, feedback);
    SubstituiTodos(rotuloFinal, kAlternativas, alternativas);
    Texto textoFinal(texto);
    SubstituiTodos(textoFinal, kFeedback, feedback);
    SubstituiTodos(textoFinal, kAlternativas, alternativas);
    Texto feedbackFinal(feedback);
    SubstituiTodos(feedbackFinal, kAlternativas, alternativas);

    Texto r;
    r.reserve(ModeloQuestao.size() + 2 * rotuloFinal.size() + textoFinal.size() + feedbackFinal.size() +
              alternativas.size());
    r += p.antesNome;
    AcrescentaTextoXml(r, rotuloFinal);
    r += p.aposNome;
    AcrescentaCdata(r, textoFinal);
    r += p.aposTexto;
    AcrescentaCdata(r, rotuloFinal);
    r += p.aposRotuloFeedback;
    AcrescentaCdata(r, feedbackFinal);
    r += p.aposFeedback;
    r += alternativas;
    r += p.fim;
    return r;
}

}  // namespace quizarno::format
