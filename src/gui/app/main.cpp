// Program start: the editor is the only window made at start; closing it ends the program.
#include <QApplication>
#include <QIcon>
#include <csignal>

#include "app/form_gera_quizarno.h"
#include "arquivo/interrupcao.h"
#include "comum/traducao.h"

int main(int argc, char* argv[]) {
    // Past a file-size limit a save fails with a message instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ctrl-C, SIGTERM or SIGHUP during a save take its temporary file with them.
    quizarno::arquivo::InstalarLimpezaAoInterromper();
    QApplication aplicacao(argc, argv);
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quizarno")));
    QGuiApplication::setDesktopFileName(QStringLiteral("quizarno"));
    QApplication::setApplicationName(QStringLiteral("Quizarno"));
    QApplication::setApplicationVersion(QStringLiteral(QUIZARNO_VERSAO));
    quizarno::gui::CarregarTraducoes(aplicacao);
    quizarno::gui::TFormGeraQuizarno FormGeraQuizarno;
    FormGeraQuizarno.show();
    return QApplication::exec();
}
