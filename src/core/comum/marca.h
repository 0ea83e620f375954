#pragma once
// Marks: what the text rules must not touch (a picture, a formula, a change of formatting) stands in the
// internal text as one mark: a delimiter byte, a number in decimal digits, the same delimiter again. The
// delimiters are bytes Windows-1252 leaves undefined, which no reader lets through as text, and the mark
// holds no letter, no blank and no punctuation: the normalisers, the trimming and the layouts' marker
// searches leave it whole wherever it stands, and it travels with the text around it into the question
// text, the feedback or the alternative. Only the quiz writer turns marks into HTML (format/marcas.h).
//
// The number is an index into the bank's list of that kind (pictures, formulas), counted from 0, or, for
// formatting, which tag opens or closes (Formatacao below).
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::comum {

enum class TipoMarca { Imagem, Formula, Formatacao };

inline constexpr char kDelimitadorImagem = '\x81';
inline constexpr char kDelimitadorFormula = '\x8D';
inline constexpr char kDelimitadorFormatacao = '\x8F';

constexpr char Delimitador(TipoMarca tipo) {
    return tipo == TipoMarca::Imagem    ? kDelimitadorImagem
           : tipo == TipoMarca::Formula ? kDelimitadorFormula
                                        : kDelimitadorFormatacao;
}

// Whether `c` delimits some mark. The other two undefined bytes (0x90, 0x9D) are kept free.
constexpr bool EhDelimitador(char c) {
    return c == kDelimitadorImagem || c == kDelimitadorFormula || c == kDelimitadorFormatacao;
}
inline constexpr char kDelimitadores[] = {kDelimitadorImagem, kDelimitadorFormula, kDelimitadorFormatacao};

// The offset of the first delimiter of a mark at or after `de`; the size when there is none. Most texts
// hold none: they are crossed sixteen bytes at a time.
inline std::size_t ProximoDelimitador(std::string_view texto, std::size_t de = 0) {
    return cp1252::ProximoDeUm(texto, std::string_view(kDelimitadores, std::size(kDelimitadores)), de);
}

// Whether `texto` holds a delimiter of any mark (a text without one is taken as it is).
inline bool TemMarca(std::string_view texto) {
    return ProximoDelimitador(texto) != texto.size();
}

inline void AcrescentaMarca(std::string& texto, TipoMarca tipo, std::size_t numero) {
    texto += Delimitador(tipo);
    texto += std::to_string(numero);
    texto += Delimitador(tipo);
}

struct Marca {
    TipoMarca tipo;
    std::size_t numero;
    std::size_t tamanho;  // bytes of the mark in the text
};

// The mark that starts at `texto[i]`: a delimiter, one to ten digits, the same delimiter. Absent when
// none starts there.
inline std::optional<Marca> MarcaEm(std::string_view texto, std::size_t i) {
    if (i >= texto.size() || !EhDelimitador(texto[i]))
        return std::nullopt;
    const char d = texto[i];
    std::size_t j = i + 1, n = 0;
    while (j < texto.size() && j - i <= 10 && texto[j] >= '0' && texto[j] <= '9')
        n = n * 10 + static_cast<std::size_t>(texto[j++] - '0');
    if (j == i + 1 || j >= texto.size() || texto[j] != d)
        return std::nullopt;
    const TipoMarca tipo = d == kDelimitadorImagem    ? TipoMarca::Imagem
                           : d == kDelimitadorFormula ? TipoMarca::Formula
                                                      : TipoMarca::Formatacao;
    return Marca{tipo, n, j + 1 - i};
}

// The formatting a mark opens or closes: the tags Moodle keeps in a field's HTML.
enum class Formatacao { Negrito, Italico, Sublinhado, Tachado, Sobrescrito, Subscrito };
inline constexpr std::size_t kFormatacoes = 6;

// The HTML tag of each (by the enum's order).
inline constexpr std::string_view kTagsFormatacao[kFormatacoes] = {"b", "i", "u", "s", "sup", "sub"};

// A formatting mark's number: 2 × the formatting + 1 for the closing one.
constexpr std::size_t NumeroFormatacao(Formatacao f, bool fecha) {
    return 2 * static_cast<std::size_t>(f) + (fecha ? 1 : 0);
}
inline void AcrescentaFormatacao(std::string& texto, Formatacao f, bool fecha) {
    AcrescentaMarca(texto, TipoMarca::Formatacao, NumeroFormatacao(f, fecha));
}

// `texto` without its marks of kind `tipo` (without its formatting, where only plain text counts: an
// answer key). A text without them comes back as it is.
inline std::string SemMarcas(std::string_view texto, TipoMarca tipo) {
    const char d = Delimitador(tipo);
    if (texto.find(d) == std::string_view::npos)
        return std::string(texto);
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        if (const auto m = texto[i] == d ? MarcaEm(texto, i) : std::nullopt) {
            i += m->tamanho;
            continue;
        }
        r += texto[i++];
    }
    return r;
}

}  // namespace quizarno::comum
