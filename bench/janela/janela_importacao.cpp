// Import speed in the window against the command line, in the same run: for banks of 10,000 and
// 100,000 realistic questions (bench/banco_questoes.h), the wall time of quizarno-cli importing the bank
// into a file and of the import window (offscreen) importing it until its run has ended and the output
// pane holds the whole quiz, the best of a few runs each, and their ratio; beside it the longest gap
// between two ticks of a 10 ms timer on the interface thread during the window's run, which says how
// long the window stopped answering, and the same gap while the CLI runs and the interface thread has
// nothing to do (the machine's own share of the pause). The pane's text is checked against the CLI's
// file. Targets: the window ≤ 2× the CLI; the longest gap ≤ 100 ms.
//
// Usage: QT_QPA_PLATFORM=offscreen janela_importacao [--tipo padrao|html|texto] [--questoes N,N…]
//        [--repeticoes N] [--pasta PASTA]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../argumentos.h"
#include "../banco_questoes.h"
#include "cp1252/saida.h"
#include "import/form_gera_import_moodle.h"
#include "importacao/layouts.h"

namespace {

namespace fs = std::filesystem;
using namespace quizarno;

// Counts the longest gap between two ticks of a 10 ms timer on the interface thread while it lives.
class Batida {
  public:
    Batida() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (tique_.isValid()) {
                maior_ = std::max(maior_, tique_.elapsed());
            }
            tique_.start();
        });
        timer_.start();
    }
    qint64 Maior() const { return maior_; }

  private:
    QTimer timer_;
    QElapsedTimer tique_;
    qint64 maior_ = 0;
};

struct Medida {
    double segundos = -1;  // negative when the command failed
    qint64 maiorIntervaloMs = 0;
};

// Wall seconds of `quizarno-cli importar --tipo PALAVRA -o QUIZ BANCO`, the interface thread's event
// loop running meanwhile with nothing to do: its longest pause then is the machine's own.
Medida Cli(const std::string& cli, std::string_view palavra, const std::string& banco,
           const std::string& quiz) {
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t filho = fork();
    if (filho == 0) {
        const int nulo = ::open("/dev/null", O_WRONLY);
        dup2(nulo, STDOUT_FILENO);
        dup2(nulo, STDERR_FILENO);
        const std::string tipo(palavra);
        execl(cli.c_str(), cli.c_str(), "importar", "--tipo", tipo.c_str(), "-o", quiz.c_str(), banco.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    Batida batida;
    int status = 0;
    while (waitpid(filho, &status, WNOHANG) == 0) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        usleep(1000);
    }
    Medida m;
    m.maiorIntervaloMs = batida.Maior();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    m.segundos = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? s : -1;
    return m;
}

struct Janela {
    double segundos = 0;
    qint64 maiorIntervaloMs = 0;
    std::string quiz;  // as the pane holds it, Windows-1252
};

// One import of `banco` through a new import window, from the open dialog's answer to the run's end.
Janela PelaJanela(int tipo, const QString& banco) {
    gui::TFormGeraImportMoodle janela;
    janela.show();
    QApplication::processEvents();
    janela.findChild<QAbstractButton*>(QStringLiteral("Tipo%1").arg(tipo))->click();

    QElapsedTimer relogio;
    QTimer resposta;
    resposta.setInterval(5);
    QObject::connect(&resposta, &QTimer::timeout, [&] {
        if (auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            resposta.stop();
            dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(banco);
            relogio.start();
            static_cast<QDialog*>(dialogo)->done(QDialog::Accepted);
        }
    });
    resposta.start();
    janela.findChild<QAbstractButton*>(QStringLiteral("BitBtnLocalizar"))->click();
    Batida batida;
    while (janela.Importando()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    Janela r;
    r.segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    r.maiorIntervaloMs = batida.Maior();
    r.quiz = janela.TextoSaida();
    return r;
}

std::string Ler(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizarno"));
    std::string palavra = "padrao";
    std::vector<int> quantidades = {10000, 100000};
    int repeticoes = 3;
    fs::path pasta = fs::temp_directory_path();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view opcao = argv[i];
        if (opcao == "--tipo")
            palavra = argv[i + 1];
        else if (opcao == "--questoes")
            quantidades = bench::Numeros(argv[i + 1]);
        else if (opcao == "--repeticoes")
            repeticoes = std::max(1, std::atoi(argv[i + 1]));
        else if (opcao == "--pasta")
            pasta = argv[i + 1];
    }
    const importacao::DefinicaoLayout* layout = importacao::LayoutDaPalavra(palavra);
    if (layout == nullptr) {
        std::fprintf(stderr, "tipo desconhecido: %s\n", palavra.c_str());
        return 2;
    }
    const std::string prefixo = (pasta / ("quizarno-janela-" + std::to_string(getpid()))).string();
    const std::string banco = prefixo + "-banco.txt", quiz = prefixo + "-quiz.xml";

    std::printf("%-7s %9s %8s %8s %8s %7s %12s %12s %6s\n", "layout", "questoes", "banco MB", "cli s",
                "janela s", "razao", "maior pausa", "pausa ref", "igual");
    bool ok = true;
    for (int n : quantidades) {
        std::ofstream(banco, std::ios::binary) << bench::Banco(layout->tipo, n);
        const double mb = static_cast<double>(fs::file_size(banco)) / (1024.0 * 1024.0);
        double cli = -1;
        Janela melhor;
        qint64 maiorPausa = 0;
        qint64 pausaRef = 0;
        bool igual = true;
        for (int r = 0; r < repeticoes; ++r) {
            const Medida c = Cli(QUIZARNO_CLI, layout->palavra, banco, quiz);
            if (c.segundos >= 0 && (cli < 0 || c.segundos < cli))
                cli = c.segundos;
            pausaRef = std::max(pausaRef, c.maiorIntervaloMs);
            Janela j = PelaJanela(static_cast<int>(layout->tipo), QString::fromStdString(banco));
            maiorPausa = std::max(maiorPausa, j.maiorIntervaloMs);
            igual = igual && cp1252::QuizParaSaida(j.quiz) == Ler(quiz);
            if (r == 0 || j.segundos < melhor.segundos)
                melhor = std::move(j);
        }
        std::printf("%-7s %9d %8.1f %8.3f %8.3f %6.2fx %9lld ms %9lld ms %6s\n",
                    std::string(layout->palavra).c_str(), n, mb, cli, melhor.segundos, melhor.segundos / cli,
                    static_cast<long long>(maiorPausa), static_cast<long long>(pausaRef),
                    igual ? "sim" : "NAO");
        std::fflush(stdout);
        ok = ok && igual && cli >= 0;
    }
    fs::remove(banco);
    fs::remove(quiz);
    return ok ? 0 : 1;
}
