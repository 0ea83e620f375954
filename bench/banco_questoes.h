#pragma once
// Realistic question banks for the import benchmark: Portuguese exam questions with legal citations,
// Roman-numeral items, "( )" blanks and typographic quotes, written in each layout (Windows-1252).
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "importacao/layouts.h"

namespace quizarno::bench {

namespace banco {

inline constexpr const char* kEnunciados[] = {
    "De acordo com a Lei n\xBA 8.112/1990, assinale a alternativa correta acerca do regime jur\xED"
    "dico dos servidores p\xFA"
    "blicos civis da Uni\xE3o, das autarquias e das funda\xE7\xF5"
    "es p\xFA"
    "blicas federais.",
    "Segundo o art. 37 da Constitui\xE7\xE3o Federal, a administra\xE7\xE3o p\xFA"
    "blica direta e indireta de qualquer dos Poderes obedecer\xE1 aos princ\xED"
    "pios de legalidade, impessoalidade, moralidade, publicidade e efici\xEAncia. Julgue os itens: I - a "
    "investidura depende de concurso; II - o prazo de validade \xE9 de at\xE9 dois anos; III - \xE9 vedada "
    "a acumula\xE7\xE3o remunerada.",
    "Conforme a Lei n\xBA 9.784/1999, que regula o processo administrativo no \xE2mbito da "
    "Administra\xE7\xE3o P\xFA"
    "blica Federal, \xE9 \x93"
    "correto\x94"
    " afirmar que ( ) o recurso ter\xE1 efeito suspensivo em regra.",
};

inline constexpr const char* kAlternativas[] = {
    "o servidor habilitado em concurso p\xFA"
    "blico e empossado em cargo de provimento efetivo adquire estabilidade ap\xF3s tr\xEAs anos de "
    "efetivo exerc\xED"
    "cio",
    "a posse ocorrer\xE1 no prazo de trinta dias contados da publica\xE7\xE3o do ato de provimento",
    "\xE9 de quinze dias o prazo para o servidor empossado em cargo p\xFA"
    "blico entrar em exerc\xED"
    "cio",
    "a readapta\xE7\xE3o \xE9 a investidura do servidor em cargo de atribui\xE7\xF5"
    "es compat\xED"
    "veis",
};

inline constexpr const char* kExplicacao =
    "Nos termos do art. 41 da CF/88, s\xE3o est\xE1veis ap\xF3s tr\xEAs anos de efetivo exerc\xED"
    "cio os servidores nomeados para cargo de provimento efetivo em virtude de concurso p\xFA"
    "blico. \xA7 1\xBA O servidor p\xFA"
    "blico est\xE1vel s\xF3 perder\xE1 o cargo: I - em virtude de senten\xE7"
    "a judicial transitada em julgado; II - mediante processo administrativo em que lhe seja assegurada "
    "ampla defesa; conforme o inciso III do art. 41, Lei 8.112, art. 13.";

}  // namespace banco

// A bank of `n` well-formed questions in `layout`, the same for the same arguments.
inline std::string Banco(importacao::TipoLayout layout, int n) {
    using namespace banco;
    std::mt19937 rng(42);
    std::string b;
    b.reserve(static_cast<std::size_t>(n) * 1000);
    const char letras[] = "abcd";
    for (int i = 1; i <= n; ++i) {
        const std::string num = std::to_string(i);
        const char* enunciado = kEnunciados[rng() % 3];
        const char chave = letras[rng() % 4];
        switch (layout) {
            case importacao::TipoLayout::Padrao:
                b += num + ")<*> " + enunciado + "\r\n" + static_cast<char>(chave - 32) + ")<**>\r\n";
                for (int a = 0; a < 4; ++a)
                    b += std::string(1, letras[a]) + ") " + kAlternativas[(i + a) % 4] + "\r\n";
                b += std::string("f<*> ") + kExplicacao +
                     "\r\nVer tamb\xE9m a S\xFAmula 473 do STF. f<**>\r\n\r\n";
                break;
            case importacao::TipoLayout::Html:
                b += "<table>\r\n<tr><td><b>" + num + "</b> -  <font color=\"#000080\">" + enunciado +
                     "</font><p>\r\n";
                for (int a = 0; a < 4; ++a)
                    b += std::string(1, letras[a]) + ") " + kAlternativas[(i + a) % 4] + "<br>\r\n";
                b += std::string("Resposta Certa: <b>") + static_cast<char>(chave - 32) +
                     "</b><br>\r\nRefer\xEAncia : Lei 8.112, art. 20 Explica\xE7\xE3o : " + kExplicacao +
                     "\r\n</td></tr></table>\r\n<p></p>\r\n";
                break;
            case importacao::TipoLayout::Texto:
                b += num +
                     " - VEDU F\xC1"
                     "CIL " +
                     enunciado + "\r\n";
                for (int a = 0; a < 4; ++a)
                    b += std::string(1, letras[a]) + ") " + kAlternativas[(i + a) % 4] + "\r\n";
                b += std::string("Resposta Certa\t") + chave +
                     "\r\nRefer\xEAncia :\tLei 8.112, art. 20\r\nExplica\xE7\xE3o :\t" + kExplicacao +
                     "\r\nKORVENA\r\n";
                break;
        }
    }
    return b;
}

}  // namespace quizarno::bench
