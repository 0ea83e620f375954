#pragma once
// The file dialogs of the program.
#include <QString>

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

}  // namespace quizarno::gui
