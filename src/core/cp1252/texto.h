#pragma once
// Internal text: 8-bit Windows-1252, one byte per character, lines ending in CR LF.
// Every matching helper of the program lives here, so that the rules below hold everywhere:
//  - positions are 1-based and 0 means absent;
//  - trimming removes every character of code 0 to 32 (not the no-break space 160);
//  - case-insensitive search folds only the letters a-z;
//  - an empty marker is never found;
//  - cutting with a start below 1 or a count below 1 takes or removes nothing, and a cut
//    that runs past the end stops there;
//  - replace-all is one left-to-right pass of non-overlapping exact matches whose inserted
//    text is not searched again by that pass.
#include <cstddef>
#include <string>
#include <string_view>

namespace quizarno::cp1252 {

using Texto = std::string;

inline constexpr std::string_view kCrLf = "\r\n";

constexpr bool EhBranco(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// A letter of Windows-1252: a-z, A-Z and the accented letters (Š Œ Ž š œ ž Ÿ and À to ÿ but × and ÷).
constexpr bool EhLetra(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == 0x8A || b == 0x8C || b == 0x8E ||
           b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F || (b >= 0xC0 && b != 0xD7 && b != 0xF7);
}

// Upper-cases a-z only; every other byte (accented letters included) stays.
constexpr char MaiusculaAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
Texto MaiusculasAscii(std::string_view texto);
// Whether the two are equal with a-z folded, neither made anew.
bool IguaisSemCaixa(std::string_view a, std::string_view b);

// 0-based offset of the first exact occurrence of `marcador` at or after offset `de`; npos when absent or
// when `marcador` is empty. For searching a large text where it stands (the import's source queue).
std::size_t Busca(std::string_view texto, std::string_view marcador, std::size_t de = 0);
// As Busca, hopping from one occurrence of busca[k] (k < busca.size()) to the next: fast when the text
// holds few of that byte.
std::size_t BuscaPeloByte(std::string_view texto, std::string_view busca, std::size_t k, std::size_t de = 0);
// How common a byte is in exam text, roughly (0 rare … 4 the space; accented letters are common in
// Portuguese), and the index of the byte of `marcador` that scores least (the last of equals).
constexpr int FrequenciaEmExame(char c) {
    if (c == ' ')
        return 4;
    if (c >= 'a' && c <= 'z')
        return 3;
    if (c == '<' || c == '>' || c == '.' || c == ',' || static_cast<unsigned char>(c) >= 0xC0)
        return 2;
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return 1;
    return 0;
}
std::size_t ByteMenosComum(std::string_view marcador);
// As Busca, folding a-z on both sides, without copying either text.
std::size_t BuscaSemCaixa(std::string_view texto, std::string_view marcador, std::size_t de = 0);

// The offset of the first byte of `texto` at or after `de` that is not ASCII (0x80 or above); the size
// when there is none. Plain ASCII is most of any bank: it is crossed sixteen bytes at a time.
std::size_t ProximoNaoAscii(std::string_view texto, std::size_t de = 0);

// The offset of the first byte of `texto` at or after `de` that is one of `bytes`; the size when there is
// none. For a few rare bytes (up to eight) sought through a long text, sixteen bytes at a time.
std::size_t ProximoDeUm(std::string_view texto, std::string_view bytes, std::size_t de = 0);

// How many times the byte `c` occurs in `texto`.
std::size_t ContaByte(std::string_view texto, char c);
// Whether every CR and every LF of `texto` stands in a CR LF pair.
bool QuebrasSaoCrLf(std::string_view texto);

// 1-based position of the first exact occurrence of `marcador` at or after `inicio` (1-based); 0 when absent
// or when `marcador` is empty.
std::size_t Pos(std::string_view marcador, std::string_view texto, std::size_t inicio = 1);
// As Pos, folding a-z on both sides.
std::size_t PosSemCaixa(std::string_view marcador, std::string_view texto);
inline bool Contem(std::string_view texto, std::string_view marcador) {
    return Pos(marcador, texto) != 0;
}

std::string_view AparaEsquerda(std::string_view texto);
std::string_view AparaDireita(std::string_view texto);
std::string_view Apara(std::string_view texto);
// The same, on the text itself (no new string).
void AparaEsquerdaNoLugar(Texto& texto);
void AparaNoLugar(Texto& texto);

// The first n characters (empty when n <= 0).
std::string_view Esquerda(std::string_view texto, long long n);
// Up to `n` characters from 1-based `indice`; an index below 1 counts from 1 (the cutting rule above).
std::string_view Copia(std::string_view texto, long long indice, long long n);
// Removes `n` characters from 1-based `indice`; nothing when indice < 1 or n <= 0.
void Remove(Texto& texto, long long indice, long long n);

// Lines joined into one text: one blank goes between two non-empty pieces when neither the end of the
// first nor the start of the second is blank, so that the words on the two sides of a line break stay
// apart ("abaixo." and "I - a" give "abaixo. I - a"). Appends `linha` to `juntas` so.
void AcrescentaLinha(Texto& juntas, std::string_view linha);
// Joins the lines of `texto` (any CR or LF ends one) by that rule, in place: a run of line breaks is one
// seam, and a blank line adds nothing.
void JuntaLinhas(Texto& texto);

// One left-to-right pass of non-overlapping exact replacements; returns how many were made.
std::size_t SubstituiTodos(Texto& texto, std::string_view busca, std::string_view troca);
inline Texto SubstituidoTodos(Texto texto, std::string_view busca, std::string_view troca) {
    SubstituiTodos(texto, busca, troca);
    return texto;
}

}  // namespace quizarno::cp1252
