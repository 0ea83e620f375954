#pragma once
// Qt's own texts — the file dialogs, the text boxes' context menus, the standard buttons — in Brazilian
// Portuguese whatever the desktop's language, since the program speaks Portuguese throughout.
class QCoreApplication;

namespace quizarno::gui {

// Makes Brazilian Portuguese the default locale and installs Qt's Brazilian Portuguese translation (from
// Qt's translations folder) into `aplicacao`; false when that translation is not installed, and then
// Qt's texts stay in English.
bool CarregarTraducoes(QCoreApplication& aplicacao);

}  // namespace quizarno::gui
