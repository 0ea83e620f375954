#pragma once
// The user's settings of the program (last folders, the Moodle upload limit), kept between runs.
#include <QSettings>

namespace quizarno::gui {

inline QSettings Configuracao() {
    return QSettings(QStringLiteral("quizarno"), QStringLiteral("quizarno"));
}

}  // namespace quizarno::gui
