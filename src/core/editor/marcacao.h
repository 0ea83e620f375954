#pragma once
// The feedback box's bold, italic and underline commands: one toggle that wraps the selected words in
// HTML tags or takes the tags away again. The box keeps no record of what is tagged except the character
// attribute of the range the last command selected (setting the box's text drops all the others), and
// the toggle reads that attribute to choose between wrapping and unwrapping.
//
// Written for any character type, so that the window can run it on its own UTF-16 text and cursor
// positions (std::u16string) while the core and the tests run it on Windows-1252 bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace quizarno::editor {

enum class Atributo { Negrito, Italico, Sublinhado };

struct Marcacao {
    Atributo atributo;
    std::string_view abre;  // always three characters long
    std::string_view fecha;
};

inline constexpr Marcacao kMarcacoes[] = {
    {Atributo::Negrito, "<b>", "</b>"},
    {Atributo::Italico, "<i>", "</i>"},
    {Atributo::Sublinhado, "<u>", "</u>"},
};

// The feedback box as the toggle sees it.
template <typename C>
struct CaixaFeedback {
    std::basic_string<C> texto;  // the whole text
    std::size_t inicio = 0;      // selection start, 0-based, in characters of `texto`
    std::size_t tamanho = 0;     // selection length
    bool atributo = false;       // whether the selection carries the command's attribute
    bool operator==(const CaixaFeedback&) const = default;
};

namespace detalhe {

template <typename C>
std::basic_string_view<C> Aparado(std::basic_string_view<C> t) {
    auto branco = [](C c) {
        return static_cast<unsigned long>(static_cast<std::make_unsigned_t<C>>(c)) <= 32;
    };
    while (!t.empty() && branco(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && branco(t.back()))
        t.remove_suffix(1);
    return t;
}

template <typename C>
std::basic_string<C> Alargado(std::string_view ascii) {
    return std::basic_string<C>(ascii.begin(), ascii.end());
}

// Replaces the first exact occurrence only; false when there is none.
template <typename C>
bool TrocaPrimeira(std::basic_string<C>& texto, std::basic_string_view<C> busca,
                   std::basic_string_view<C> troca) {
    const std::size_t p = texto.find(busca);
    if (p == std::basic_string<C>::npos)
        return false;
    texto.replace(p, busca.size(), troca);
    return true;
}

}  // namespace detalhe

// One command on the box. `copiado` is the text the clipboard holds after the selection was copied to it
// (the window copies the selection, reads the clipboard back and passes it; the clipboard keeps it).
// S := `copiado` trimmed (codes 0-32), W := opening tag, S, closing tag.
//  - The selection carries the attribute (unwrap): the first W in the whole text becomes S; the first S
//    of the new text is selected, without the attribute.
//  - Otherwise (wrap): the first S in the whole text becomes W; the first W of the new text is selected
//    inside its tags, with the attribute.
// The first occurrence is always taken, even when the selected words also stand earlier in the text.
// Nothing changes when the selection is empty (the window must then not touch the clipboard), when S is
// empty, or when the text holds neither W nor S.
// The result is the box to show: its text, the selection, and whether that selection carries the
// attribute; no other range of the box carries any attribute afterwards.
template <typename C>
CaixaFeedback<C> Alternar(const Marcacao& m, CaixaFeedback<C> caixa,
                          std::type_identity_t<std::basic_string_view<C>> copiado) {
    using Vista = std::basic_string_view<C>;
    if (caixa.tamanho == 0)
        return caixa;
    const Vista s = detalhe::Aparado(copiado);
    if (s.empty())
        return caixa;
    const std::basic_string<C> abre = detalhe::Alargado<C>(m.abre);
    std::basic_string<C> w = abre;
    w += s;
    w += detalhe::Alargado<C>(m.fecha);

    std::basic_string<C> novo = caixa.texto;
    if (caixa.atributo) {
        detalhe::TrocaPrimeira(novo, Vista(w), s);
        const std::size_t p = novo.find(s);
        if (p == std::basic_string<C>::npos)
            return caixa;
        return {std::move(novo), p, s.size(), false};
    }
    if (!detalhe::TrocaPrimeira(novo, s, Vista(w)))
        return caixa;
    const std::size_t p = novo.find(w);
    return {std::move(novo), p + abre.size(), s.size(), true};
}

template <typename C>
CaixaFeedback<C> AlternarNegrito(CaixaFeedback<C> caixa,
                                 std::type_identity_t<std::basic_string_view<C>> copiado) {
    return Alternar(kMarcacoes[0], std::move(caixa), copiado);
}
template <typename C>
CaixaFeedback<C> AlternarItalico(CaixaFeedback<C> caixa,
                                 std::type_identity_t<std::basic_string_view<C>> copiado) {
    return Alternar(kMarcacoes[1], std::move(caixa), copiado);
}
template <typename C>
CaixaFeedback<C> AlternarSublinhado(CaixaFeedback<C> caixa,
                                    std::type_identity_t<std::basic_string_view<C>> copiado) {
    return Alternar(kMarcacoes[2], std::move(caixa), copiado);
}

}  // namespace quizarno::editor
