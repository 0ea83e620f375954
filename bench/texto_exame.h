/*
 * Builds a text of exactly the requested number of bytes by joining sentences drawn at random from
 * a fixed list. The list is converted from UTF-8 on the first call and shared by later ones, while
 * the generator is created anew each time, so the same size and seed give the same text again
 * within a program.
 */
#pragma once
// Realistic exam and explanation text in Windows-1252 for the benchmarks: Portuguese sentences with
// legal citations, Roman-numeral items, "( )" blanks, "§", lettered items and article references.
#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "cp1252/conversao.h"

namespace quizarno::bench {

inline std::string TextoDeExame(std::size_t bytes, unsigned semente = 1) {
    static const std::array<std::string, 14> frases = [] {
        const char* utf8[] = {
            "Julgue os itens a seguir, acerca do regime jurídico dos servidores públicos civis da União. ",
            "I - O servidor habilitado em concurso público tomará posse no prazo de trinta dias; ",
            "II - A posse ocorrerá no prazo de trinta dias contados da publicação do ato de provimento. ",
            "III. É vedada a acumulação remunerada de cargos públicos, exceto quando houver "
            "compatibilidade. ",
            "( ) A vacância decorrerá de exoneração, demissão, promoção ou readaptação. ",
            "Explicação: nos termos do art. 37 da Constituição Federal, § 1º, a publicidade dos atos deve "
            "ter caráter educativo. ",
            "Conforme o inciso IV do art. 5, parágrafo único, é livre a manifestação do pensamento; ",
            "a) exoneração; b) demissão; c) promoção; d) readaptação; e) aposentadoria. ",
            "Referência: Lei 8.112/1990, art. 13, §§ 1º e 2º, inc. II. ",
            "O prazo para o servidor entrar em exercício é de quinze dias, contados da data da posse. ",
            "Segundo a doutrina majoritária, o ato administrativo goza de presunção de legitimidade, "
            "imperatividade e autoexecutoriedade, conforme o art. 2 da Lei 9.784/1999. ",
            "Nos termos do Art. 41, são estáveis após três anos de efetivo exercício os servidores "
            "nomeados. ",
            "V - a demissão será aplicada nos casos de crime contra a administração pública; ",
            "Está correta a alternativa que afirma: “o servidor responde civil, penal e "
            "administrativamente”. ",
        };
        // The loop below runs to this array's size, not the list's, so the 14 here and in the type
        // of frases must change together with the number of sentences.
        std::array<std::string, 14> r;
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i] = cp1252::DeUtf8(utf8[i]);
        return r;
    }();
    std::mt19937 g(semente);
    std::uniform_int_distribution<std::size_t> d(0, frases.size() - 1);
    std::string texto;
    // The loop can overshoot by less than one sentence; 200 spare bytes cover the longest one, so
    // appending never reallocates.
    texto.reserve(bytes + 200);
    while (texto.size() < bytes)
        texto += frases[d(g)];
    // Cuts the last sentence at the exact size, perhaps mid-word, but never inside a character,
    // since Windows-1252 uses one byte for each.
    texto.resize(bytes);
    return texto;
}

}  // namespace quizarno::bench
