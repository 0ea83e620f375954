#pragma once
// A Moodle XML quiz as Moodle's import reads it: its questions with their fields, answers and embedded
// files, each with its line in the file, the findings about each question and about the file, and what
// Moodle does with it. Texts are UTF-8, as in the file; findings are Windows-1252 like every finding.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "comum/achado.h"

namespace quizarno::quiz {

// One <file> of a field, as Moodle stores it.
struct Arquivo {
    std::string nome;     // the name attribute, trimmed
    std::string caminho;  // the path attribute, trimmed ("/" when absent)
    std::string chave;    // folder and name as stored, each cleaned ("/a.png"); what @@PLUGINFILE@@ finds
    std::string bytes;    // the data, base64-decoded as Moodle decodes it
    std::size_t linha = 0;
};

// A text with its files: the question text, a feedback, an answer.
struct Campo {
    std::string rotulo;             // "questiontext", "generalfeedback", "choice A", "choice A feedback", …
    bool presente = false;          // the element is in the file
    bool ehTexto = true;            // false when its <text> holds elements (Moodle: "string expected")
    std::string texto;              // trimmed, as Moodle stores it
    std::string formato = "html";   // moodle_auto_format, html, plain_text, wiki_like or markdown
    std::vector<Arquivo> arquivos;  // the files Moodle stores with it, in file order (repeats skipped)
    std::size_t linha = 0;          // of the field's element; 0 when absent
};

struct Resposta {
    std::optional<std::string> fracaoEscrita;  // the fraction attribute as written; absent when missing
    double fracao = 0;                         // fraction / 100, as PHP computes it
    Campo texto;                               // the <answer> element itself
    Campo feedback;
    std::size_t linha = 0;
    // Moodle does not save an answer whose text is empty.
    bool EmBranco() const { return texto.texto.empty(); }
};

// What the check keeps of each question of a quiz: enough for its verdict, its line in a list and its
// findings, whatever the quiz's size.
struct Questao {
    std::size_t numero = 0;  // 1-based, in file order
    std::size_t linha = 0;   // of <question>
    std::string tipo;        // the type attribute ("multichoice"); empty when absent
    bool lida = false;       // read as Moodle reads a multichoice question
    std::string nome;        // as Moodle stores it (tags stripped, at most 255 characters)
    // A one-answer question whose best saved answer is worth less than 100% (no correct answer).
    bool semRespostaCerta = false;
    bool importada = false;    // Moodle saves this question (with the rest of the file)
    std::size_t escritas = 0;  // answers with something written in them, when `lida`
    comum::Achados achados;    // findings about this question alone, in file order

    // A fault of its own keeps Moodle from saving it (an error among its findings, or it was not read),
    // whatever the rest of the file does.
    bool Falha() const;
};

// One question as Moodle's import reads it, with all its fields, as the reader hands it out.
struct QuestaoLida : Questao {
    bool temNome = false;     // <name><text> is there
    std::string nomeEscrito;  // <name><text>, trimmed
    Campo enunciado;          // questiontext
    Campo feedbackGeral;      // generalfeedback
    bool unica = true;        // <single>: one answer is chosen (radio buttons)
    bool embaralhar = false;  // <shuffleanswers>
    std::string numeracao =
        "abc";  // <answernumbering>: abc, ABCD, 123, iii, IIII, none (else Moodle shows "ERR")
    std::vector<Resposta> respostas;
};

struct Quiz {
    std::size_t tamanho = 0;        // bytes of the file
    std::vector<Questao> questoes;  // every question Moodle sees or would have seen, with its verdict
    comum::Achados achados;         // findings about the whole file
    // Moodle imports the file and every question of it (moodle-check's exit status 0).
    bool aceito = false;
};

// Every finding: the file's findings that have a line, each question's in order, then the file's findings
// without a line (the verdict on the whole file, its size).
comum::Achados TodosOsAchados(const Quiz& quiz);

}  // namespace quizarno::quiz
