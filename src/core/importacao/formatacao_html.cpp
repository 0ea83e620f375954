/*
 * Copies a text from left to right, replacing the formatting tags it knows with formatting marks
 * and leaving other text unchanged. Each '<' is paired with the next '>', and the name between
 * them is looked up in a single table, ignoring case.
 */
#include "importacao/formatacao_html.h"

#include "comum/marca.h"

namespace quizarno::importacao {
namespace {

using comum::Formatacao;

struct TagHtml {
    std::string_view nome;
    Formatacao formatacao;
};

constexpr TagHtml kTags[] = {
    {"b", Formatacao::Negrito},      {"strong", Formatacao::Negrito}, {"i", Formatacao::Italico},
    {"em", Formatacao::Italico},     {"u", Formatacao::Sublinhado},   {"s", Formatacao::Tachado},
    {"strike", Formatacao::Tachado}, {"del", Formatacao::Tachado},    {"sup", Formatacao::Sobrescrito},
    {"sub", Formatacao::Subscrito},
};

}  // namespace

Texto ProtegerFormatacaoHtml(std::string_view texto) {
    Texto r;
    r.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        const std::size_t abre = texto.find('<', i);
        if (abre == std::string_view::npos) {
            r.append(texto.substr(i));
            break;
        }
        r.append(texto.substr(i, abre - i));
        i = abre + 1;
        const std::size_t fim = texto.find('>', abre);
        if (fim == std::string_view::npos) {
            r += '<';
            continue;
        }
        std::string_view dentro = texto.substr(abre + 1, fim - abre - 1);
        const bool fecha = dentro.starts_with('/');
        if (fecha)
            dentro.remove_prefix(1);
        const std::size_t fimNome = dentro.find_first_of(" \t\r\n/");
        const std::string_view nome = dentro.substr(0, fimNome);
        // A closing tag counts only when nothing but blanks follows its name: "/b " matches, "/b
        // x" stays as text. An opening tag may carry attributes.
        const bool soNome = fimNome == std::string_view::npos ||
                            dentro.substr(fimNome).find_first_not_of(" \t\r\n") == std::string_view::npos;
        const bool vazia = dentro.ends_with('/');  // <b/> formats nothing
        bool protegida = false;
        for (const TagHtml& t : kTags) {
            if (cp1252::IguaisSemCaixa(nome, t.nome) && (!fecha || soNome)) {
                if (!vazia)
                    comum::AcrescentaFormatacao(r, t.formatacao, fecha);
                protegida = true;
                break;
            }
        }
        // Without a match only the '<' is consumed, not the span up to '>'. In "1 < 2" followed by
        // a bold tag, the first '<' pairs with that tag's '>', and resuming right after it still
        // finds the tag.
        if (protegida)
            i = fim + 1;
        else
            r += '<';
    }
    return r;
}

}  // namespace quizarno::importacao
