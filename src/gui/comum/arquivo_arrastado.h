#pragma once
// A file dragged onto a window from the desktop's file manager.
#include <QString>

class QMimeData;

namespace quizarno::gui {

// The path of the one local file (not a folder) the drag carries; empty for anything else (text,
// several files, a web address).
QString ArquivoArrastado(const QMimeData* dados);

// A picture a text box takes in as a picture, by its name's extension: a file of these is no bank.
bool PareceImagem(const QString& caminho);

}  // namespace quizarno::gui
