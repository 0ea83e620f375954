#include "format/preenchimento.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "comum/marca.h"
#include "cp1252/referencia.h"
#include "format/formatacao.h"
#include "format/modelo.h"

namespace quizarno::format {
namespace {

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

// The bytes a CDATA section must look at: "]" (a "]]>" may start there) and the controls.
constexpr std::array<bool, 256> kAtencaoCdata = [] {
    std::array<bool, 256> t{};
    for (int b = 0; b < 0x20; ++b)
        t[b] = true;
    t[']'] = true;
    return t;
}();

// Whether none of the eight bytes at `p` needs a look: none below 0x20 and no "]". (A byte below n
// borrows in x - n·0x01…01 where no byte of x has its top bit; that test is exact for the word as a
// whole, and a byte of 0x80 or more never passes for one below 0x20.)
bool OitoSemAtencao(const char* p) {
    constexpr std::uint64_t kUns = 0x0101010101010101, kAltos = 0x8080808080808080;
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    const std::uint64_t controle = (x - kUns * 0x20) & ~x & kAltos;
    const std::uint64_t y = x ^ (kUns * static_cast<unsigned char>(']'));
    const std::uint64_t colchete = (y - kUns) & ~y & kAltos;
    return (controle | colchete) == 0;
}

void AcrescentaCdata(Texto& destino, std::string_view valor) {
    constexpr std::string_view kFimCdata = "]]>";
    // Each field's formatting is well formed on its own (a field may be cut out of formatted text).
    Texto equilibrado;
    if (valor.find(comum::kDelimitadorFormatacao) != std::string_view::npos) {
        equilibrado = EquilibrarFormatacao(valor);
        valor = equilibrado;
    }
    std::size_t copiado = 0;  // valor[..copiado) is in destino already
    for (std::size_t i = 0; i < valor.size(); ++i) {
        while (i + 8 <= valor.size() && OitoSemAtencao(valor.data() + i))
            i += 8;
        while (i < valor.size() && !kAtencaoCdata[static_cast<unsigned char>(valor[i])])
            ++i;
        if (i == valor.size())
            break;
        const char c = valor[i];
        if (c == ']' && valor.substr(i, kFimCdata.size()) == kFimCdata) {
            destino.append(valor.substr(copiado, i - copiado));
            destino += "]]]]><![CDATA[>";
            i += kFimCdata.size() - 1;
            copiado = i + 1;
        } else if (ProibidoEmXml(c)) {
            destino.append(valor.substr(copiado, i - copiado));
            destino += ' ';
            copiado = i + 1;
        }
    }
    destino.append(valor.substr(copiado));
}

void AcrescentaTextoXml(Texto& destino, std::string_view valor) {
    for (std::size_t i = 0; i < valor.size(); ++i) {
        const char c = valor[i];
        switch (c) {
            case '&':
                // A character the code page lacks stays a reference, which the output writes as the
                // character itself (cp1252/saida.h); any other "&" is escaped.
                if (const auto ref = cp1252::LerReferencia(valor, i)) {
                    destino += valor.substr(i, ref->tamanho);
                    i += ref->tamanho - 1;
                } else {
                    destino += "&amp;";
                }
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

// The template split at its placeholders: each value goes in between two fixed pieces as it is, and is
// never searched for a placeholder.
struct PedacosQuestao {
    std::string_view antesNome, aposNome, aposTexto, aposRotuloFeedback, aposFeedback, fim;
    // aposFeedback cut at the shuffle setting, for a question that keeps its order.
    std::string_view antesEmbaralhar, aposEmbaralhar;
};

constexpr std::string_view kEmbaralhada = "<shuffleanswers>true</shuffleanswers>";
constexpr std::string_view kFixa = "<shuffleanswers>false</shuffleanswers>";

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
    const std::size_t embaralhar = r.aposFeedback.find(kEmbaralhada);
    r.antesEmbaralhar = r.aposFeedback.substr(0, embaralhar);
    r.aposEmbaralhar = r.aposFeedback.substr(embaralhar + kEmbaralhada.size());
    return r;
}

}  // namespace

void AcrescentaAlternativa(Texto& linhas, std::string_view fracao, std::string_view texto) {
    static const std::string_view inicio = ModeloAlternativa.substr(0, ModeloAlternativa.find(kAnswer));
    static const std::string_view meio = [] {
        std::string_view m = ModeloAlternativa.substr(ModeloAlternativa.find(kAnswer) + kAnswer.size());
        return m.substr(0, m.find(kAnswerText));
    }();
    static const std::string_view fim =
        ModeloAlternativa.substr(ModeloAlternativa.find(kAnswerText) + kAnswerText.size());
    linhas.reserve(linhas.size() + ModeloAlternativa.size() + texto.size() + cp1252::kCrLf.size());
    linhas += inicio;
    AcrescentaTextoXml(linhas, fracao);
    linhas += meio;
    AcrescentaCdata(linhas, texto);
    linhas += fim;
    linhas += cp1252::kCrLf;
}

Texto PreencherAlternativa(std::string_view fracao, std::string_view texto) {
    Texto r;
    AcrescentaAlternativa(r, fracao, texto);
    r.resize(r.size() - cp1252::kCrLf.size());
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
                       std::string_view alternativas, Ordem ordem) {
    static const PedacosQuestao p = Divide(ModeloQuestao);
    Texto r;
    r.reserve(ModeloQuestao.size() + 2 * rotulo.size() + texto.size() + feedback.size() +
              alternativas.size());
    r += p.antesNome;
    AcrescentaTextoXml(r, rotulo);
    r += p.aposNome;
    AcrescentaCdata(r, texto);
    r += p.aposTexto;
    AcrescentaCdata(r, rotulo);
    r += p.aposRotuloFeedback;
    AcrescentaCdata(r, feedback);
    if (ordem == Ordem::Fixa) {
        r += p.antesEmbaralhar;
        r += kFixa;
        r += p.aposEmbaralhar;
    } else {
        r += p.aposFeedback;
    }
    r += alternativas;
    r += p.fim;
    return r;
}

}  // namespace quizarno::format
