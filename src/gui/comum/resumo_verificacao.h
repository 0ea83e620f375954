#pragma once
// Moodle's reading of a quiz told as a teacher would tell it: how many questions Moodle would refuse
// and why, in a line; then each question by its number and its line in the bank, never the quiz's XML
// (its elements, attributes or lines).
#include <QString>
#include <QStringList>
#include <cstddef>
#include <string_view>
#include <vector>

#include "comum/achado.h"
#include "quiz/modelo.h"

namespace quizarno::gui {

// Where a question of the quiz came from: its number as the bank writes it and its line there.
struct LugarNoBanco {
    QString numero;
    std::size_t linha = 0;
};

struct ResumoVerificacao {
    // "O Moodle recusaria 435 questões: 420 sem alternativa correta, 15 com menos de 2 alternativas."
    // Empty when Moodle takes the quiz with nothing to say.
    QString titulo;
    // What follows from it ("Como está, o Moodle importaria só 3 das 438 questões."), the warnings.
    QStringList observacoes;
    // One line per question with a problem, then the file's own problems when no question has one:
    // "Questão 12 (linha 345 do banco): sem alternativa correta — confira o gabarito".
    QStringList detalhes;
};

// `lugares`, when given, has one entry per question of `verificado`, in order (the quiz of an import).
ResumoVerificacao ResumirVerificacao(const quiz::Quiz& verificado, const std::vector<LugarNoBanco>* lugares);

// "2 erros, 1 aviso", "1 erro", "nenhum problema": the one count every window gives for a list of
// findings.
QString ContagemDeProblemas(const comum::Achados& achados);

// A finding's message (Windows-1252) in a teacher's words: its first clause, without the XML it names
// (elements, attributes, quoted markup).
QString PalavrasDoProfessor(std::string_view mensagem);

}  // namespace quizarno::gui
