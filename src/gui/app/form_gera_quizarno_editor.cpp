// The commands of the main window that run the editor's core: the assembly and the markup toggle.
#include "app/form_gera_quizarno.h"

namespace quizarno::gui {

void TFormGeraQuizarno::AdicionarQuestao() {}
void TFormGeraQuizarno::Label3Click() {}
void TFormGeraQuizarno::Label6Click() {}
void TFormGeraQuizarno::Label7Click() {}

}  // namespace quizarno::gui
