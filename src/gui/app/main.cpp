// Program start: the editor is the only window made at start; closing it ends the program.
#include <QApplication>

#include "app/form_gera_quizarno.h"

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizarno"));
    QApplication::setApplicationVersion(QStringLiteral(QUIZARNO_VERSAO));
    quizarno::gui::TFormGeraQuizarno FormGeraQuizarno;
    FormGeraQuizarno.show();
    return QApplication::exec();
}
