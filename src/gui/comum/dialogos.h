#pragma once
// The file dialogs of the program.
#include <QString>

class QWidget;

namespace quizarno::gui {

// Filters as pairs "Description|pattern|Description|pattern".
inline constexpr const char* kFiltroQuiz = "Arquivo xml (*.xml)|*.xml|Arquivo txt (*.txt)|*.txt";

// The chosen path, empty when the user cancels. The dialogs are Qt's own (named "OpenDialog1" and
// "SaveDialog1"), the same on every desktop. Each starts in `pasta`, or, when it is empty, in the last
// folder a file was chosen in by the same dialog (kept between runs in the user's settings under
// `lugar`, one name per dialog of the program: "editor/imagem", "saida/salvar"; without one, the
// folder shared by every dialog that opens, or every one that saves). `filtro` ("Description (*.a
// *.b)"), when given, shows only the files it names.
QString EscolherArquivoParaAbrir(QWidget* pai, const QString& pasta = {}, const QString& filtro = {},
                                 const QString& lugar = {});
// A file that exists already is replaced only after the user says so ("&Sim"); "&Não" shows the dialog
// again. `nome`, when given, is the file name the dialog suggests.
QString EscolherArquivoParaSalvar(QWidget* pai, const char* filtro, const QString& extensao,
                                  const QString& pasta = {}, const QString& nome = {},
                                  const QString& lugar = {});

// A file name made of `texto` (a subject, a title): the characters no file name may hold, and the
// blanks at its ends, left out; `padrao` when nothing is left. `extensao` ("xml") is appended.
QString NomeDeArquivo(const QString& texto, const QString& extensao, const QString& padrao);

}  // namespace quizarno::gui
