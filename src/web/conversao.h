#pragma once
// The page's conversion: a bank and the import window's choices in, everything the page shows out. It is
// `quizarno-cli importar` without its argument parser: the same run, the quiz written whole as it writes
// it, and with "leave out" or a split the same save plan (format/plano_gravacao.h), so the page's files
// are the command line's byte for byte.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "importacao/layouts.h"
#include "importacao/resultado.h"

namespace quizarno::web {

struct Pedido {
    std::string banco;  // the bank's path; pictures it names by a relative path are looked for beside it
    importacao::TipoLayout tipo = importacao::TipoLayout::Padrao;
    std::string disciplina;             // "Disciplina", UTF-8 as typed
    std::string padrao;                 // "Padrão de formatação": the pattern lines, UTF-8 as typed
    bool omitirSemResposta = false;     // --omitir-sem-resposta
    std::size_t dividir = 0;            // --dividir: parts of at most this many bytes; 0 for one file
    std::string pastaSaida = "/saida";  // where the files are written (the page's own file system)
    // Told now and then while the bank is converted: the share of the bank read, 0 to 1.
    std::function<void(double)> progresso;
};

struct Arquivo {
    std::string nome;   // "quiz.xml", "quiz-1.xml", …
    std::string bytes;  // as `importar` writes them
};

struct Resultado {
    std::vector<Arquivo> arquivos;  // the quiz, or its parts with `dividir`; none for a refused bank
    // JSON, UTF-8: {"lido": bool, "erro": the refusal's message, "questoes", "falhas", "achados" (as
    // `importar --json` gives them), "relatorio" and "conclusao" (the window's report and completion
    // text), "mensagens" (the "Erro!!!!!!!" boxes), "omitidas" (the numbers of the questions left out,
    // with `omitirSemResposta`; "#N" for one without a number), "acimaDoLimite" (1-based parts a
    // question alone makes pass the limit)}.
    std::string resumo;
    importacao::QuizImportado quiz;  // the quiz the run made, for Examinar
};
Resultado Converter(const Pedido& pedido);

// The check before saving and the preview of a quiz the page made whole: the quiz as a student sees it,
// one standalone HTML page (quiz/previa.h), and JSON {"aceito": whether Moodle imports it whole,
// "resumo": what Moodle does with it, "tamanho": its bytes, "semResposta": the numbers of the questions
// "Deixar de fora" leaves out (those Moodle refuses or stops at, and those without an answer at 100%;
// "#N" for one without a number)}. Done after the quiz is offered for download: the command line
// writes a whole quiz without checking it first.
struct Exame {
    std::string pagina;
    std::string resumo;
};
Exame Examinar(const importacao::QuizImportado& quiz, std::string_view nome, std::size_t limiteEnvio);

}  // namespace quizarno::web
