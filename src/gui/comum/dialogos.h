#pragma once
// The file dialogs of the program and the one way a quiz reaches a file.
#include <QString>
#include <string_view>
#include <vector>

class QWidget;

namespace quizarno::gui {

// Filters as pairs "Description|pattern|Description|pattern".
inline constexpr const char* kFiltroQuiz = "Arquivo xml (*.xml)|*.xml|Arquivo txt (*.txt)|*.txt";

// The chosen path, empty when the user cancels. The dialogs are Qt's own (named "OpenDialog1" and
// "SaveDialog1"), the same on every desktop. Each starts in `pasta`, or, when it is empty, in the last
// folder a file was chosen in (kept in the user's settings, one for opening and one for saving).
// `filtro` ("Description (*.a *.b)"), when given, shows only the files it names.
QString EscolherArquivoParaAbrir(QWidget* pai, const QString& pasta = {}, const QString& filtro = {});
// A file that exists already is replaced only after the user says so ("&Sim"); "&Não" shows the dialog
// again.
QString EscolherArquivoParaSalvar(QWidget* pai, const char* filtro, const QString& extensao,
                                  const QString& pasta = {});

// What Moodle would do with a quiz (Windows-1252 text) saved as `nomeArquivo`, when the author should
// know before saving: the verdict, the problems (errors first, each with its line and question) and the
// question "Salvar assim mesmo?". Empty when Moodle imports the file as it is and the file itself raises
// nothing (a question's own warnings are left to the preview).
QString AvisoAntesDeGravar(std::string_view quiz, const QString& nomeArquivo);

// Writes a quiz (Windows-1252 text) to `caminho` as UTF-8 with CR LF (format/escrita.h: a regular file
// replaced atomically, a symbolic link kept, a device written directly). When AvisoAntesDeGravar has
// something to say, it is asked first ("&Não" writes nothing). A failure is shown in an error box with
// its cause; returns whether the file was written.
bool GravarQuiz(QWidget* pai, const QString& caminho, std::string_view quiz);
// The same for a quiz held in pieces, written one after the other.
bool GravarQuiz(QWidget* pai, const QString& caminho, const std::vector<std::string_view>& pedacos);

}  // namespace quizarno::gui
