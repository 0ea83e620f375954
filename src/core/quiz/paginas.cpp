/*
 * Builds one page of the preview as a complete HTML string. MontarPagina moves a stream reader
 * past the questions of earlier pages, renders a section and a list item for each question of this
 * page, then joins head, sections and tail, with the navigation links passed to the tail. With a
 * verdict, the list, the total and haMais come from it; without one, they rest on what was read.
 * NomeDaPagina and PaginaDoNome are inverses, so a link can be turned back into its page number.
 */
#include "quiz/paginas.h"

#include <charconv>
#include <optional>
#include <vector>

#include "quiz/katex.h"
#include "quiz/leitor.h"
#include "quiz/previa.h"

namespace quizarno::quiz {
namespace {

constexpr std::string_view kPrefixo = "pagina-";
constexpr std::string_view kSufixo = ".html";

std::string Link(std::size_t numero, std::string_view texto) {
    return "<a href=\"" + NomeDaPagina(numero) + "\">" + std::string(texto) + "</a>";
}

// The links to the pages around this one, once above the questions and once below them.
std::string Navegacao(const PaginaDaPrevia& p, std::size_t totalDeQuestoes, std::size_t porPagina) {
    if (p.numero == 1 && !p.haMais)
        return {};
    std::string meio = "<span>Página " + std::to_string(p.numero);
    // Rounds up: 250 questions at 100 a page give (250 + 99) / 100 = 3. A total of 0, as when
    // there is no verdict yet, leaves the count out.
    if (totalDeQuestoes > 0)
        meio += " de " + std::to_string((totalDeQuestoes + porPagina - 1) / porPagina);
    if (p.primeira > 0) {
        meio += " · questões " + std::to_string(p.primeira) + " a " + std::to_string(p.ultima);
        if (totalDeQuestoes > 0)
            meio += " de " + std::to_string(totalDeQuestoes);
    }
    meio += "</span>";
    const std::string anterior = p.numero > 1 ? Link(p.numero - 1, "« Página anterior") : std::string();
    const std::string proxima = p.haMais ? Link(p.numero + 1, "Próxima página »") : std::string();
    const std::string links = anterior + meio + proxima;
    return "<nav class=\"paginas\">" + links + "</nav>\n<nav class=\"paginas fim\">" + links + "</nav>\n";
}

}  // namespace

std::string NomeDaPagina(std::size_t numero) {
    return std::string(kPrefixo) + std::to_string(numero) + std::string(kSufixo);
}

std::size_t PaginaDoNome(std::string_view nome) {
    if (!nome.starts_with(kPrefixo) || !nome.ends_with(kSufixo))
        return 0;
    // The prefix has no "." and the suffix no "-", so the two cannot overlap in a name and the
    // length cannot go below zero.
    nome = nome.substr(kPrefixo.size(), nome.size() - kPrefixo.size() - kSufixo.size());
    std::size_t numero = 0;
    const auto [fim, erro] = std::from_chars(nome.data(), nome.data() + nome.size(), numero);
    // Refuses an empty or overflowing number, trailing characters and a leading zero:
    // "pagina-03.html" gives 0, so a page has a single valid name.
    if (erro != std::errc() || fim != nome.data() + nome.size() || nome.starts_with('0'))
        return 0;
    return numero;
}

// At 100 a page, question 100 is on page 1 and question 101 on page 2. porPagina must not be 0.
std::size_t PaginaDaQuestao(std::size_t numero, std::size_t porPagina) {
    return numero == 0 ? 1 : (numero - 1) / porPagina + 1;
}

PaginaDaPrevia MontarPagina(arquivo::Fonte& fonte, std::string_view titulo, std::size_t numero,
                            const Quiz* verificado, std::size_t porPagina, const std::atomic<bool>* parar,
                            const OpcoesVerificacao& opcoes) {
    PaginaDaPrevia p;
    p.numero = numero == 0 ? 1 : numero;
    p.verificada = verificado != nullptr;
    const std::size_t antes = (p.numero - 1) * porPagina;
    LeitorDeQuiz leitor(fonte, opcoes);
    leitor.Pular(antes);
    std::string secoes;
    std::vector<ItemDaLista> itens;
    const auto parado = [parar] { return parar != nullptr && parar->load(std::memory_order_relaxed); };
    while (itens.size() < porPagina && !parado()) {
        const std::optional<QuestaoLida> q = leitor.Proxima();
        if (!q)
            break;
        secoes += SecaoDaQuestao(*q);
        itens.push_back(ItemDe(*q));
    }
    p.interrompida = parado();
    std::size_t total = 0;
    if (verificado != nullptr) {
        // The verdict also holds the questions of a file Moodle cannot parse, which have no section.
        total = verificado->questoes.size();
        itens.clear();
        // Page 3 of 250 questions takes indexes 200 to 249, and 300 < 250 being false, nothing
        // follows it.
        for (std::size_t i = antes; i < total && i < antes + porPagina; ++i)
            itens.push_back(ItemDe(verificado->questoes[i]));
        p.haMais = antes + porPagina < total;
    } else if (itens.size() == porPagina && !p.interrompida) {
        // With no total to go by, a full page reads one question more to learn whether another
        // page is needed; a short page has already met the end.
        p.haMais = leitor.Proxima().has_value();
    }
    if (!itens.empty()) {
        p.primeira = itens.front().numero;
        p.ultima = itens.back().numero;
    }
    p.html = InicioDaPagina(titulo, TemTex(secoes)) + secoes +
             FimDaPagina(titulo, verificado, itens, Navegacao(p, total, porPagina));
    return p;
}

}  // namespace quizarno::quiz
