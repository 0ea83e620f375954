#pragma once
// "&Salvar": the quiz text the output window shows.
#include "editor/estado.h"

namespace quizarno::editor {

// "<quiz>", the whole output buffer and "</quiz>", each followed by CR LF, so that four empty lines stand
// between the last "  </question>" and "</quiz>"; QtdAdicionadas goes back to 0. With an empty buffer the
// text is empty and nothing changes (the window keeps the button disabled then). The buffer is untouched.
Texto TextoSalvar(Editor& e);

}  // namespace quizarno::editor
