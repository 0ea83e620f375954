#pragma once
// Whether Moodle's XML import takes a quiz file, and why not: the rules Moodle applies to an upload through
// "Question bank > Import > Moodle XML format" with the form's defaults (grades must match, stop on error),
// applied in Moodle's order, each breach a finding with its line. A finding is an Erro when Moodle refuses
// the file or the question because of it, or saves a question no student can answer right (no answer at
// 100%); an Aviso when Moodle imports it but the author should look (a picture a student will not see, a
// file over the usual upload limit, …).
#include <cstddef>
#include <string>
#include <string_view>

#include "cp1252/texto.h"
#include "quiz/modelo.h"

namespace quizarno::quiz {

struct OpcoesVerificacao {
    std::size_t limiteEnvio = 2 * 1024 * 1024;  // the site's upload limit, bytes (PHP's default, 2 MB)
    std::string nomeArquivo;  // the file's name when known: Moodle takes only names ending in .xml
};

// Reads the quiz file's bytes as Moodle does. The result holds every question Moodle sees or would have
// seen (with its verdict) and the findings; Quiz::aceito says whether Moodle imports the whole file.
Quiz Verificar(std::string_view bytes, const OpcoesVerificacao& opcoes = {});

// Whether Moodle's XML library gives up on the quiz `bytes` (UTF-8) for a CDATA section longer than it
// reads at once (about 10,000,000 bytes; how much exactly depends on the text around it), refusing the
// whole file. Only the parse is made, without the rest of the check.
bool TemTextoLongoDemais(std::string_view bytes);

// A one-answer question whose best saved answer is worth less than 100% (no correct answer): Moodle imports
// it as it is, and no student can answer it right.
bool SemRespostaCerta(const Questao& questao);

// What Moodle does with a checked file, in one Windows-1252 sentence without a final stop: "o Moodle importa
// o arquivo: 20 questões, 1 aviso", "o Moodle importa o arquivo: 20 questões, 2 delas sem resposta certa;
// 3 erros, 1 aviso" or "o Moodle não importa o arquivo como está: 20 questões, 3 importadas; 2 erros, 1
// aviso".
cp1252::Texto ResumoDaVerificacao(const Quiz& quiz);

}  // namespace quizarno::quiz
