#include "importacao/analise_questao.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "cp1252/conversao.h"
#include "format/ordem_fixa.h"
#include "importacao/mensagens.h"
#include "leitura/mensagens.h"

namespace quizarno::importacao {

using comum::Achados;
using comum::Causa;
using comum::Gravidade;
namespace {

std::string Letra(char c) {
    return cp1252::ParaUtf8(std::string(1, c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c));
}

// A bank gone wrong can give thousands: the first ones are enough to find the place.
constexpr std::size_t kMostradas = 10;

// The letters of the first alternatives as they were read, one past those shown when there are more:
// what a question's count keeps until the bank is judged (a few bytes, no text made for each question).
std::string PrimeirasLetras(const std::vector<AlternativaLida>& alternativas) {
    std::string r;
    for (std::size_t i = 0; i < alternativas.size() && i <= kMostradas; ++i)
        r += alternativas[i].letra;
    return r;
}

// PrimeirasLetras as the finding shows them.
std::string Mostradas(std::string_view letras) {
    std::string r;
    for (std::size_t i = 0; i < letras.size() && i < kMostradas; ++i)
        r += (r.empty() ? "" : ", ") + Letra(letras[i]);
    if (letras.size() > kMostradas)
        r += ", …";
    return r;
}

}  // namespace

std::string LinhasDe(std::size_t de, std::size_t ate) {
    return de == ate ? "linha " + std::to_string(de)
                     : "linhas " + std::to_string(de) + " a " + std::to_string(ate);
}

std::string QuantasAlternativas(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " alternativa" : " alternativas");
}

std::string ListaDeLetras(const std::vector<AlternativaLida>& alternativas) {
    return Mostradas(PrimeirasLetras(alternativas));
}

format::Ordem OrdemDasAlternativas(QuestaoLida& q) {
    for (std::size_t i = 0; i < q.alternativas.size(); ++i) {
        if (Texto referencia = format::ReferenciaAsOutras(q.alternativas[i].texto); !referencia.empty()) {
            q.queSeRefere = i;
            q.referencia = std::move(referencia);
            return format::Ordem::Fixa;
        }
    }
    return format::Ordem::Embaralhada;
}

void QuantidadesDoBanco::Anotar(std::size_t linha, const Texto& numero,
                                const std::vector<AlternativaLida>& alternativas, const Achados& achados) {
    anotadas_.push_back({achados.size(), linha, alternativas.size(), numero, PrimeirasLetras(alternativas)});
}

std::size_t QuantidadesDoBanco::Usual() const {
    std::map<std::size_t, std::size_t> vezes;
    for (const Anotada& a : anotadas_)
        if (a.quantidade >= 2)
            ++vezes[a.quantidade];
    std::size_t usual = 4, mais = 0;
    const auto distancia = [](std::size_t n) { return n > 4 ? n - 4 : 4 - n; };
    for (const auto& [quantidade, n] : vezes)  // rising: the smaller of two as near comes first
        if (n > mais || (n == mais && distancia(quantidade) < distancia(usual)))
            usual = quantidade, mais = n;
    return usual;
}

void QuantidadesDoBanco::Avaliar(Achados& achados) const {
    const std::size_t usual = Usual();
    Achados juntos;
    std::size_t i = 0;
    for (const Anotada& a : anotadas_) {
        if (a.quantidade == usual)
            continue;
        for (; i < a.posicao; ++i)
            juntos.push_back(std::move(achados[i]));
        juntos.push_back(
            {a.linha, a.numero, Gravidade::Aviso,
             leitura::Mensagem(kMsgQuantidadeDoBanco, {QuantasAlternativas(a.quantidade), Mostradas(a.letras),
                                                       std::to_string(usual)}),
             Causa::QuantidadeDeAlternativas});
    }
    if (juntos.empty())
        return;
    for (; i < achados.size(); ++i)
        juntos.push_back(std::move(achados[i]));
    achados = std::move(juntos);
}

void AnalisarQuestao(const QuestaoLida& q, std::size_t linha, const Texto& numero, Achados& achados,
                     QuantidadesDoBanco& quantidades) {
    auto acrescenta = [&](Gravidade g, Texto mensagem, Causa causa = Causa::Outra, std::size_t onde = 0) {
        achados.push_back({onde != 0 ? onde : linha, numero, g, std::move(mensagem), causa});
    };
    // What the key and the count would say then comes from what another question or alternative lent.
    const bool continua = q.linhaDaSeguinte != 0;
    const bool engoliu = std::any_of(q.alternativas.begin(), q.alternativas.end(),
                                     [](const AlternativaLida& a) { return a.vazia; });
    if (cp1252::Apara(q.enunciado).empty())
        acrescenta(Gravidade::Erro, leitura::Mensagem(kMsgSemEnunciado));
    if (continua) {
        const std::string esta = cp1252::ParaUtf8(numero), seguinte = cp1252::ParaUtf8(q.numeroDaSeguinte);
        acrescenta(Gravidade::Erro,
                   leitura::Mensagem(kMsgQuestaoContinua, {esta.empty() ? "sem número" : esta,
                                                           seguinte.empty() ? "seguinte" : seguinte,
                                                           cp1252::ParaUtf8(q.marcadorGabarito)}),
                   Causa::Outra, q.linhaDaSeguinte);
    }
    if (q.chave.empty())
        acrescenta(Gravidade::Erro, leitura::Mensagem(kMsgSemGabarito), Causa::SemGabarito);
    else if (!q.temRespostaCerta && !q.alternativas.empty() && !continua && !engoliu)
        acrescenta(Gravidade::Erro,
                   leitura::Mensagem(kMsgGabaritoSemAlternativa, {cp1252::ParaUtf8(q.chave)}),
                   q.chaveForaDasPosicoes ? Causa::GabaritoForaDasPosicoes : Causa::GabaritoSemAlternativa);

    // Fewer than two alternatives stop Moodle's import at this question: an error, not a count to judge.
    if (q.alternativas.empty())
        acrescenta(Gravidade::Erro, leitura::Mensagem(kMsgSemAlternativas), Causa::QuantidadeDeAlternativas);
    else if (q.alternativas.size() == 1)
        acrescenta(Gravidade::Erro, leitura::Mensagem(kMsgUmaAlternativa, {ListaDeLetras(q.alternativas)}),
                   Causa::QuantidadeDeAlternativas);
    else if (!continua && !engoliu)
        quantidades.Anotar(linha, numero, q.alternativas, achados);

    if (!q.referencia.empty()) {
        const AlternativaLida& a = q.alternativas[q.queSeRefere];
        acrescenta(Gravidade::Aviso,
                   leitura::Mensagem(kMsgOrdemFixa, {Letra(a.letra), cp1252::ParaUtf8(q.referencia)}),
                   Causa::Outra, a.linha);
    }

    // Each text with the first alternative that has it: looked through in turn for the usual few, by a
    // table for a question of many alternatives, so that such a question is read once. A text repeated
    // many times is told once, at its first repetition.
    struct Primeira {
        std::string_view texto;
        char letra;
        bool dita;
    };
    constexpr std::size_t kPoucas = 16;
    const bool poucas = q.alternativas.size() <= kPoucas;
    std::vector<Primeira> primeiras;
    primeiras.reserve(q.alternativas.size());
    std::unordered_map<std::string_view, std::size_t> porTexto;  // for many: the index in `primeiras`
    for (const AlternativaLida& a : q.alternativas) {
        if (a.vazia || cp1252::Apara(a.texto).empty()) {
            acrescenta(Gravidade::Erro, leitura::Mensagem(kMsgAlternativaVazia, {Letra(a.letra)}),
                       Causa::Outra, a.linha);
            continue;
        }
        Primeira* igual = nullptr;
        if (poucas) {
            for (Primeira& p : primeiras)
                if (p.texto == a.texto) {
                    igual = &p;
                    break;
                }
        } else if (const auto i = porTexto.find(a.texto); i != porTexto.end()) {
            igual = &primeiras[i->second];
        }
        if (igual == nullptr) {
            if (!poucas)
                porTexto.emplace(a.texto, primeiras.size());
            primeiras.push_back({a.texto, a.letra, false});
        } else if (!igual->dita) {
            igual->dita = true;
            acrescenta(Gravidade::Aviso,
                       leitura::Mensagem(kMsgAlternativasIguais, {Letra(igual->letra), Letra(a.letra)}));
        }
    }
}

Texto EntradasPadrao(const QuestaoLida& q, std::string_view numero) {
    Texto r;
    if (q.chave.empty())
        r += Texto(numero) + ", ";
    if (q.contagem != 4 || q.longoDemais)
        r += " " + Texto(numero) + ", ";
    return r;
}

Texto EntradasPorNumero(const QuestaoLida& q, std::string_view numero) {
    const bool foraDasPosicoes =
        q.chaveForaDasPosicoes && !q.chave.empty() && !q.temRespostaCerta && !q.alternativas.empty();
    return q.contagem != 4 || foraDasPosicoes || q.longoDemais ? " " + Texto(numero) : Texto();
}

}  // namespace quizarno::importacao
