#pragma once
// The one way a quiz reaches a file from a window: checked first as Moodle's import would read it, the
// author told what Moodle would refuse and offered a way out, then written.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <string_view>
#include <vector>

#include "comum/resumo_verificacao.h"

class QWidget;

namespace quizarno::format {
struct QuizRepartido;
}

namespace quizarno::gui {

// The upload limit of the author's Moodle, in bytes, kept in the user's settings (2 MB, PHP's default,
// until the author says otherwise when a quiz passes it).
std::size_t LimiteDeEnvio();
void DefinirLimiteDeEnvio(std::size_t bytes);

// Writes a quiz (Windows-1252 text, whole or in pieces written one after the other) to `caminho` as UTF-8
// with CR LF (format/escrita.h: a regular file replaced atomically, a symbolic link kept, a device written
// directly). The quiz is checked first, off the interface thread, and the author is asked before a file
// Moodle would refuse is written: "&Sim" saves it as it is, "&Não" writes nothing, and when questions
// Moodle would refuse or stop at, or without an answer at 100%, are there, "Deixar de &fora" saves the
// quiz without them (comum/caixa_verificacao.h). What is written is the core's save plan
// (format/plano_gravacao.h). A quiz larger than the upload limit is offered to be split into numbered files
// of whole questions, each under it
// ("quiz.xml" gives "quiz-1.xml", "quiz-2.xml", …); the limit can be changed there. A failure is shown in
// an error box with its cause. Returns the files written, none when nothing was.
// What the import window knows of its quiz, for the question asked before saving.
struct QuizDoBanco {
    std::vector<LugarNoBanco> lugares;  // one per question, in order: each told by its bank line
    QString problemas;                  // the import's count of problems (ContagemDeProblemas)
};

// `pecas`, when given, are the quiz's pieces as the import made them (views into `quiz`); otherwise
// the text is cut into them. `origem` is the bank the quiz came from, never written over; `doBanco`
// what the import knows of it.
QStringList GravarQuiz(QWidget* pai, const QString& caminho, std::string_view quiz,
                       const format::QuizRepartido* pecas = nullptr, const QString& origem = {},
                       const QuizDoBanco* doBanco = nullptr);

// What a save wrote, for the window's line: "Salvo em /pasta/quiz.xml", or for a split "Salvo em 3
// arquivos na pasta /pasta: quiz-1.xml, quiz-2.xml, quiz-3.xml".
QString DescreverGravacao(const QStringList& gravados);

}  // namespace quizarno::gui
