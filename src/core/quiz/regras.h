#pragma once
// Moodle's import rules as the quiz reader applies them (quiz/leitor.h): each question checked alone as
// it is read, then the file's verdict once all are known, in the order Moodle applies its rules. Findings
// are Windows-1252, with their place.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/arvore.h"
#include "quiz/leitura.h"
#include "quiz/modelo.h"
#include "quiz/verificacao.h"

namespace quizarno::quiz::regras {

// What the file's verdict needs of one question.
struct Resumo {
    bool errosDeLeitura = false;  // Moodle counts import errors on it ("string expected", no name)
    bool fatal = false;           // reading it ends on Moodle's error page
    bool notaForaDaLista = false;
    bool menosDeDuas = false;  // fewer than two <answer> elements
};

// Moodle's rules on one question read (`leitura` from LerQuestao): its findings go to q.achados, in
// file order. `depoisDaParada`: an earlier question already has fewer than two answers.
Resumo ConferirQuestao(QuestaoLida& q, const Leitura& leitura, const OpcoesVerificacao& o,
                       bool depoisDaParada);

// The file's findings that come before or while it is read.
void AvisoDeTamanho(Quiz& quiz, const OpcoesVerificacao& o);
// The form refuses a file whose name does not end in .xml; true when it does so.
bool RecusaPeloNome(Quiz& quiz, const OpcoesVerificacao& o);
// The form refuses a file that is not UTF-8: the first bad byte, its line and column (1-based).
void RecusaPelaCodificacao(Quiz& quiz, unsigned char byte, std::size_t linha, std::size_t coluna);
void ErroDeXml(Quiz& quiz, const ArvoreXml& arvore);
// The first CDATA section of the file long enough for the parser to give up on it.
struct SecaoLonga {
    std::size_t linha = 0;  // of its start; 0 when the file has none
    std::size_t bytes = 0;  // of its text
    std::string elemento;   // the nearest start tag before it other than <text>
};
// The parser gave up on a CDATA section too long for it to hold: the question that holds `secao` is
// named, once the questions of the raw text are in `quiz`.
void TextoLongoDemais(Quiz& quiz, const SecaoLonga& secao);
// `comeco`: the parsed text's first bytes (its XML declaration, if any), at file line `linha`.
void AvisoDeDeclaracao(Quiz& quiz, std::string_view comeco, bool soAscii, std::size_t linha);
void AvisoDeElementosAbertos(Quiz& quiz, const ArvoreXml& arvore);
// The reason given to each question in the part of the file the parser never reached.
std::string NaoAlcancada(std::size_t linhaParada);

// The verdict, in Moodle's order, once every question is in `quiz` (with `resumos`, one per question
// read; the questions after them were never parsed): the file's findings, each question's importada,
// Quiz::aceito.
void Veredito(Quiz& quiz, const std::vector<Resumo>& resumos, const OpcoesVerificacao& o);

}  // namespace quizarno::quiz::regras
