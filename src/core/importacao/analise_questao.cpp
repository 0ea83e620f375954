#include "importacao/analise_questao.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "cp1252/conversao.h"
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

}  // namespace

std::string LinhasDe(std::size_t de, std::size_t ate) {
    return de == ate ? "linha " + std::to_string(de)
                     : "linhas " + std::to_string(de) + " a " + std::to_string(ate);
}

std::string QuantasAlternativas(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " alternativa" : " alternativas");
}

std::string ListaDeLetras(const std::vector<AlternativaLida>& alternativas) {
    // A bank gone wrong can give thousands: the first ones are enough to find the place.
    constexpr std::size_t kMostradas = 10;
    std::string r;
    for (std::size_t i = 0; i < alternativas.size() && i < kMostradas; ++i)
        r += (r.empty() ? "" : ", ") + Letra(alternativas[i].letra);
    if (alternativas.size() > kMostradas)
        r += ", …";
    return r;
}

void AnalisarQuestao(const QuestaoLida& q, std::size_t linha, const Texto& numero, Achados& achados) {
    auto acrescenta = [&](Gravidade g, Texto mensagem, Causa causa = Causa::Outra) {
        achados.push_back({linha, numero, g, std::move(mensagem), causa});
    };
    if (cp1252::Apara(q.enunciado).empty())
        acrescenta(Gravidade::Erro, leitura::Mensagem(kMsgSemEnunciado));
    if (q.chave.empty())
        acrescenta(Gravidade::Erro, leitura::Mensagem(kMsgSemGabarito), Causa::SemGabarito);
    else if (!q.temRespostaCerta && !q.alternativas.empty())
        acrescenta(Gravidade::Erro,
                   leitura::Mensagem(kMsgGabaritoSemAlternativa, {cp1252::ParaUtf8(q.chave)}),
                   q.chaveForaDasPosicoes ? Causa::GabaritoForaDasPosicoes : Causa::GabaritoSemAlternativa);

    // The layout's count and the alternatives written differ only where the standard layout's first cut
    // finds no "a)": that cut writes nothing, yet counts.
    const Causa contagem = q.contagem != 4 ? Causa::QuantidadeDeAlternativas : Causa::AlternativasSemContagem;
    if (q.alternativas.empty())
        acrescenta(Gravidade::Erro, leitura::Mensagem(kMsgSemAlternativas), contagem);
    else if (q.alternativas.size() != 4 || q.contagem != 4)
        acrescenta(Gravidade::Aviso,
                   leitura::Mensagem(
                       kMsgQuantidade,
                       {QuantasAlternativas(q.alternativas.size() != 4 ? q.alternativas.size() : q.contagem),
                        ListaDeLetras(q.alternativas)}),
                   contagem);

    // Each text with the first alternative that has it: a question of many alternatives is read once.
    // A text repeated many times is told once, at its first repetition.
    std::unordered_map<std::string_view, std::pair<char, bool>> vistas;
    for (const AlternativaLida& a : q.alternativas) {
        if (cp1252::Apara(a.texto).empty()) {
            acrescenta(Gravidade::Erro, leitura::Mensagem(kMsgAlternativaVazia, {Letra(a.letra)}));
            continue;
        }
        const auto [onde, nova] = vistas.emplace(a.texto, std::pair{a.letra, false});
        if (!nova && !onde->second.second) {
            onde->second.second = true;
            acrescenta(Gravidade::Aviso, leitura::Mensagem(kMsgAlternativasIguais,
                                                           {Letra(onde->second.first), Letra(a.letra)}));
        }
    }
}

Texto EntradasPadrao(std::span<const comum::Achado> daQuestao, std::string_view numero) {
    Texto r;
    for (const comum::Achado& a : daQuestao) {
        if (a.causa == Causa::SemGabarito)
            r += Texto(numero) + ", ";
        else if (a.causa == Causa::QuantidadeDeAlternativas)
            r += " " + Texto(numero) + ", ";
    }
    return r;
}

Texto EntradasPorNumero(std::span<const comum::Achado> daQuestao, std::string_view numero) {
    for (const comum::Achado& a : daQuestao)
        if (a.causa == Causa::QuantidadeDeAlternativas || a.causa == Causa::GabaritoForaDasPosicoes)
            return " " + Texto(numero);
    return {};
}

}  // namespace quizarno::importacao
