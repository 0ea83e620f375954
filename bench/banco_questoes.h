/*
 * Assembles a bank by drawing phrases from three small tables and wrapping them in the markers of
 * the chosen layout. The tables and the accented labels are converted first, so the loop appends
 * nothing but Windows-1252 bytes. The random draws happen before the layout is looked at, so the
 * same n gives the same questions, explanations and keys in all three layouts, and their import
 * times can be compared.
 */
#pragma once
// Realistic question banks for the import benchmark: Portuguese exam questions with accents, legal
// citations, "?", "§", Roman-numeral items, lettered items, "( )" blanks and typographic quotes, written in
// each layout (Windows-1252).
#include <cstddef>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "cp1252/conversao.h"
#include "importacao/layouts.h"

namespace quizarno::bench {

namespace banco {

// Written in UTF-8 here and turned into Windows-1252 once (the bank is made of these bytes). As in real
// banks, many question texts end in "?" and some explanations ask one: the import's clean-up replaces every
// "?" in the bank, which a bank without any would never make it do.
inline constexpr const char* kEnunciados[] = {
    "De acordo com a Lei nº 8.112/1990, assinale a alternativa correta acerca do regime jurídico dos "
    "servidores públicos civis da União, das autarquias e das fundações públicas federais.",
    "Segundo o art. 37 da Constituição Federal, a administração pública direta e indireta de qualquer dos "
    "Poderes obedecerá aos princípios de legalidade, impessoalidade, moralidade, publicidade e eficiência. "
    "Julgue os itens: I - a investidura depende de concurso; II - o prazo de validade é de até dois anos; "
    "III - é vedada a acumulação remunerada. Quais itens estão corretos?",
    "Conforme a Lei nº 9.784/1999, que regula o processo administrativo no âmbito da Administração Pública "
    "Federal, é “correto” afirmar que ( ) o recurso terá efeito suspensivo em regra?",
    "Qual é o prazo, em dias, para que o servidor empossado em cargo público entre em exercício, contados "
    "da data da posse, nos termos do art. 15, § 1º, da Lei nº 8.112/1990?",
    "Extinto o cargo ou declarada a sua desnecessidade, o que ocorre com o servidor estável, segundo o "
    "§ 3º do art. 41 da Constituição? Considere: I. a disponibilidade remunerada; II. a exoneração de "
    "ofício; III. o aproveitamento em outro cargo.",
};

// Banco takes four neighbours from this table per question, so it needs at least four entries for
// the alternatives of a question to differ.
inline constexpr const char* kAlternativas[] = {
    "o servidor habilitado em concurso público e empossado em cargo de provimento efetivo adquire "
    "estabilidade após três anos de efetivo exercício",
    "a posse ocorrerá no prazo de trinta dias contados da publicação do ato de provimento",
    "é de quinze dias o prazo para o servidor empossado em cargo público entrar em exercício",
    "a readaptação é a investidura do servidor em cargo de atribuições compatíveis",
    "somente os itens I e III",
    "a disponibilidade, com remuneração proporcional ao tempo de serviço, até o aproveitamento",
};

// Neither text holds a line break, so lettered items such as "a) a posse" stay in mid-line, while
// the alternatives Banco writes start theirs.
inline constexpr const char* kExplicacoes[] = {
    "Nos termos do art. 41 da CF/88, são estáveis após três anos de efetivo exercício os servidores "
    "nomeados para cargo de provimento efetivo em virtude de concurso público. § 1º O servidor público "
    "estável só perderá o cargo: I - em virtude de sentença judicial transitada em julgado; II - mediante "
    "processo administrativo em que lhe seja assegurada ampla defesa; conforme o inciso III do art. 41, "
    "Lei 8.112, art. 13.",
    "Por que a alternativa está correta? Porque, segundo o parágrafo único do art. 15, é de quinze dias o "
    "prazo para entrar em exercício; §§ 1º e 2º: a) a posse; b) o exercício; c) a exoneração de ofício, "
    "nos termos do inc. II do art. 34. E se o servidor não entrar em exercício? Será exonerado.",
};

// Texts written above in UTF-8, in Windows-1252.
inline std::vector<std::string> Cp1252(std::span<const char* const> utf8) {
    // Keeps the order of the table, and the span takes its length from the array, so a phrase can
    // be added without touching a count. New phrases must keep to characters that Windows-1252
    // has.
    std::vector<std::string> r;
    for (const char* t : utf8)
        r.push_back(cp1252::DeUtf8(t));
    return r;
}

}  // namespace banco

// A bank of `n` well-formed questions in `layout`, the same for the same arguments.
inline std::string Banco(importacao::TipoLayout layout, int n) {
    const std::vector<std::string> enunciados = banco::Cp1252(banco::kEnunciados);
    const std::vector<std::string> alternativas = banco::Cp1252(banco::kAlternativas);
    const std::vector<std::string> explicacoes = banco::Cp1252(banco::kExplicacoes);
    // Labels with accents need the conversion; the plain ASCII markers further down are the same
    // bytes in both encodings and are appended directly.
    const std::string tambem = cp1252::DeUtf8("Ver também a Súmula 473 do STF.");
    const std::string referencia = cp1252::DeUtf8("Referência :\tLei 8.112, art. 20");
    const std::string explicacao = cp1252::DeUtf8("Explicação :\t");
    const std::string rotulo = cp1252::DeUtf8(" - VEDU FÁCIL ");
    // The fixed seed and the plain remainder make the bank repeatable: the standard fixes the
    // sequence of mt19937, whereas its distributions may differ between libraries.
    std::mt19937 rng(42);
    std::string b;
    // An estimate that spares reallocations, not a limit. n must not be negative: cast to size_t
    // it would become a huge size and reserve would throw. Zero gives an empty bank.
    b.reserve(static_cast<std::size_t>(n) * 1100);
    const char letras[] = "abcd";
    for (int i = 1; i <= n; ++i) {
        const std::string num = std::to_string(i);
        // Three draws per question, in this order: statement, explanation, key. Adding, removing
        // or moving one changes the bank from there on, and with it any comparison with earlier
        // timings.
        const std::string& enunciado = enunciados[rng() % enunciados.size()];
        const std::string& razao = explicacoes[rng() % explicacoes.size()];
        // Drawn without regard to the phrases, so the key does not mark the legally right answer.
        const char chave = letras[rng() % 4];
        auto alternativa = [&](int a) -> const std::string& {
            // Rotates instead of drawing, so no alternative repeats within a question: with six
            // phrases, question 1 takes indices 1, 2, 3, 4 and question 4 takes 4, 5, 0, 1.
            return alternativas[static_cast<std::size_t>(i + a) % alternativas.size()];
        };
        switch (layout) {
            case importacao::TipoLayout::Padrao:
                // Subtracting 32 turns an ASCII lower-case letter into its capital ('b', 98,
                // becomes 'B', 66); the cast is needed because the subtraction yields an int. Here
                // the key comes before the alternatives, in the other two layouts after them.
                b += num + ")<*> " + enunciado + "\r\n" + static_cast<char>(chave - 32) + ")<**>\r\n";
                for (int a = 0; a < 4; ++a)
                    b += std::string(1, letras[a]) + ") " + alternativa(a) + "\r\n";
                // The explanation spans two lines before its closing marker, so this layout also
                // exercises a field that goes on past a line break.
                b += "f<*> " + razao + "\r\n" + tambem + " f<**>\r\n\r\n";
                break;
            case importacao::TipoLayout::Html:
                b += "<table>\r\n<tr><td><b>" + num + "</b> -  <font color=\"#000080\">" + enunciado +
                     "</font><p>\r\n";
                for (int a = 0; a < 4; ++a)
                    b += std::string(1, letras[a]) + ") " + alternativa(a) + "<br>\r\n";
                // Reference and explanation share one line here, told apart by their labels alone;
                // the text layout gives each its own line.
                b += std::string("Resposta Certa: <b>") + static_cast<char>(chave - 32) + "</b><br>\r\n" +
                     referencia + " " + explicacao + razao + "\r\n</td></tr></table>\r\n<p></p>\r\n";
                break;
            case importacao::TipoLayout::Texto:
                b += num + rotulo + enunciado + "\r\n";
                for (int a = 0; a < 4; ++a)
                    b += std::string(1, letras[a]) + ") " + alternativa(a) + "\r\n";
                // The key stays in lower case in this layout, after a tab, and a line with KORVENA
                // ends the question.
                b += std::string("Resposta Certa\t") + chave + "\r\n" + referencia + "\r\n" + explicacao +
                     razao + "\r\nKORVENA\r\n";
                break;
        }
    }
    return b;
}

}  // namespace quizarno::bench
