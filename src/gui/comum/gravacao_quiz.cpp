/*
 * Carries a quiz from memory to disk through a fixed series of steps, any of which may end the
 * save. GravarQuiz first has Examinar check the text and build the save plan on a worker thread,
 * then puts the questions to the author on the interface thread: the check's findings, the size,
 * the files a split would touch. The answers gather in one set of choices, which the plan then
 * carries out on a second worker thread. An empty list is returned whenever the author declines,
 * the window is gone or the writing fails. The upload limit lives in the user's settings and can
 * change halfway through.
 */
#include "comum/gravacao_quiz.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "comum/caixa_verificacao.h"
#include "comum/configuracao.h"
#include "comum/mensagens.h"
#include "comum/texto_qt.h"
#include "cp1252/saida.h"
#include "format/plano_gravacao.h"
#include "format/reparticao.h"
#include "quiz/verificacao.h"

namespace quizarno::gui {

namespace {

const QString kChaveLimite = QStringLiteral("moodle/limiteDeEnvio");
constexpr std::size_t kLimitePadrao = format::kLimiteDeEnvioPadrao;
constexpr std::size_t kMega = 1024 * 1024;

// Paths cross to the core as bytes in the file system's own encoding; DoLocal is the way back.
// Mixing either with UTF-8 conversions would break accented names on systems where the two differ.
std::string Local(const QString& caminho) {
    const QByteArray local = QFile::encodeName(caminho);
    return {local.constData(), static_cast<std::size_t>(local.size())};
}

QString DoLocal(const std::string& caminho) {
    return QFile::decodeName(QByteArray(caminho.data(), static_cast<qsizetype>(caminho.size())));
}

// The quiz as Moodle's import reads it, and the save plan made from it.
struct Exame {
    quiz::Quiz verificado;  // without the upload limit: the size is asked about apart
    std::optional<format::PlanoDeGravacao> plano;
};

// Runs on the worker thread, so it must not touch widgets. The pieces are views into `quiz`, whose
// text must therefore outlive the plan and the writing. `pecas` is copied, not moved, so the
// caller's pieces stay as they were.
Exame Examinar(std::string_view quiz, const format::QuizRepartido* pecas, const QString& caminho) {
    quiz::OpcoesVerificacao opcoes;
    opcoes.nomeArquivo = QFileInfo(caminho).fileName().toStdString();
    opcoes.limiteEnvio = std::numeric_limits<std::size_t>::max();
    Exame e;
    e.verificado = quiz::Verificar(cp1252::QuizParaSaida(quiz), opcoes);
    // The import window hands its pieces over; an edited text is cut into them here. A text that is not
    // a quiz of questions is saved whole, as it is.
    std::optional<format::QuizRepartido> repartido =
        pecas != nullptr ? std::optional(*pecas) : format::RepartirQuiz(quiz);
    if (!repartido) {
        repartido = format::QuizRepartido{quiz, {}, {}};
    }
    // Comes last: the plan is made from the check's result, which must be filled in by now.
    e.plano.emplace(std::move(*repartido), e.verificado, Local(caminho));
    return e;
}

// Runs `trabalho` on a thread of its own. The window goes on drawing; the user's clicks and keys wait
// until the work is done, and when it takes a while a box says what is going on.
void SemTravar(QWidget* pai, const QString& texto, std::function<void()> trabalho) {
    const std::unique_ptr<QThread> fio(QThread::create(std::move(trabalho)));
    QEventLoop laco;
    // The loop lives on this thread, so the signal from the other one is queued. Work that ends
    // before exec() starts still stops the loop instead of being missed.
    QObject::connect(fio.get(), &QThread::finished, &laco, &QEventLoop::quit);
    QProgressDialog progresso(texto, QString(), 0, 0, pai);
    progresso.setObjectName(QStringLiteral("ProgressoGravacao"));
    progresso.setWindowTitle(QApplication::applicationName());
    progresso.setCancelButton(nullptr);
    progresso.setWindowModality(Qt::WindowModal);
    // Turns off the dialog's own timing; the timer below shows it after 400 ms. The dialog is the
    // timer's context, so shorter work destroys it and the call never comes.
    progresso.setMinimumDuration(std::numeric_limits<int>::max());
    QTimer::singleShot(400, &progresso, [&progresso] { progresso.show(); });
    fio->start();
    laco.exec(QEventLoop::ExcludeUserInputEvents);
    // finished is emitted just before the thread really ends, and a QThread must not be destroyed
    // while running.
    fio->wait();
}

// "1,5 MB", "2 MB", "800 KB".
QString Tamanho(std::size_t bytes) {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    if (bytes < kMega) {
        // Rounded up, and never 0: 1500 bytes give (1500 + 1023) / 1024 = 2 KB.
        return QStringLiteral("%1 KB").arg(std::max<std::size_t>(1, (bytes + 1023) / 1024));
    }
    // Rounded to a tenth first, so the test for a whole number sees what will be shown: 2097152
    // bytes give 2.0 and "2 MB", 1572864 give 1.5 and "1,5 MB".
    const double megas = std::round(static_cast<double>(bytes) / kMega * 10) / 10;
    return brasil.toString(megas, 'f', megas == std::floor(megas) ? 0 : 1) + QStringLiteral(" MB");
}

// What "Deixar de fora" does, when it can do something; empty otherwise.
QString DeixarDeFora(const Exame& e) {
    const std::size_t n = e.plano->DeixadasDeFora().size();
    if (n == 0) {
        return {};
    }
    return QStringLiteral("\"Deixar de fora\" salva o arquivo sem %1; o banco e a janela ficam como estão.")
        .arg(n == 1 ? QStringLiteral("essa questão") : QStringLiteral("essas %1 questões").arg(n));
}

// Answers to the size question only; CaixaVerificacao::Escolha is a separate type for the earlier
// one.
enum class Escolha { Nao, Sim, Dividir, Limite };

// A question box like PerguntarSimNao, with the other ways out before "&Sim" and "&Não".
Escolha Perguntar(QWidget* pai, const QString& texto,
                  const std::vector<std::pair<Escolha, QString>>& outras) {
    QMessageBox caixa(QMessageBox::Question, QApplication::applicationName(), texto, QMessageBox::NoButton,
                      pai);
    caixa.setObjectName(QStringLiteral("Pergunta"));
    std::vector<std::pair<QPushButton*, Escolha>> botoes;
    for (const auto& [escolha, rotulo] : outras) {
        QPushButton* b = caixa.addButton(rotulo, QMessageBox::ActionRole);
        b->setObjectName(escolha == Escolha::Dividir ? QStringLiteral("Dividir") : QStringLiteral("Limite"));
        botoes.emplace_back(b, escolha);
    }
    QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    sim->setObjectName(QStringLiteral("Sim"));
    nao->setObjectName(QStringLiteral("Nao"));
    botoes.emplace_back(sim, Escolha::Sim);
    caixa.setDefaultButton(nao);
    caixa.setEscapeButton(nao);
    caixa.exec();
    // "Não" is left out of the list on purpose of the fallthrough: it, Esc and closing the box all
    // end in the return below.
    for (const auto& [botao, escolha] : botoes) {
        if (caixa.clickedButton() == botao) {
            return escolha;
        }
    }
    return Escolha::Nao;
}

// The parts a split would replace or remove; asks before touching them.
bool PodeSubstituirPartes(QWidget* pai, const format::PlanoDeGravacao& plano,
                          const format::EscolhasGravacao& escolhas) {
    QStringList existentes;
    for (const std::string& parte : plano.Substituidas(escolhas)) {
        existentes << QFileInfo(DoLocal(parte)).fileName();
    }
    QStringList antigas;
    for (const std::string& parte : plano.Antigas(escolhas)) {
        antigas << QFileInfo(DoLocal(parte)).fileName();
    }
    if (existentes.isEmpty() && antigas.isEmpty()) {
        return true;
    }
    QString texto;
    if (!existentes.isEmpty()) {
        texto = QStringLiteral("Já existe%1 na pasta: %2. Substituir?")
                    .arg(existentes.size() == 1 ? QString() : QStringLiteral("m"),
                         existentes.join(QStringLiteral(", ")));
    }
    if (!antigas.isEmpty()) {
        texto +=
            (texto.isEmpty() ? QString() : QStringLiteral("\n")) +
            QStringLiteral("Parte%1 de uma divisão anterior, que não serve%2 mais e será%2 apagada%1: %3.")
                .arg(antigas.size() == 1 ? QString() : QStringLiteral("s"),
                     antigas.size() == 1 ? QString() : QStringLiteral("m"),
                     antigas.join(QStringLiteral(", ")));
        if (existentes.isEmpty()) {
            texto += QStringLiteral(" Continuar?");
        }
    }
    return PerguntarSimNao(pai, texto);
}

}  // namespace

std::size_t LimiteDeEnvio() {
    bool ok = false;
    const qulonglong bytes = Configuracao().value(kChaveLimite).toULongLong(&ok);
    // A missing, unreadable or zero setting falls back to the default, so a limit of 0 is never
    // returned from here.
    return ok && bytes > 0 ? static_cast<std::size_t>(bytes) : kLimitePadrao;
}

void DefinirLimiteDeEnvio(std::size_t bytes) {
    // The cast picks one QVariant constructor; where size_t is unsigned long the call would be
    // ambiguous.
    Configuracao().setValue(kChaveLimite, static_cast<qulonglong>(bytes));
}

QStringList GravarQuiz(QWidget* pai, const QString& caminho, std::string_view quiz,
                       const format::QuizRepartido* pecas, const QString& origem,
                       const QuizDoBanco* doBanco) {
    // Becomes null if the window is destroyed while one of the event loops below runs; `pai`
    // itself would then dangle. A null `pai` is allowed, so the checks tell "no parent" from
    // "parent gone".
    const QPointer<QWidget> vigia(pai);
    Exame exame;
    SemTravar(pai, QStringLiteral("Conferindo o questionário antes de salvar…"),
              [&] { exame = Examinar(quiz, pecas, caminho); });
    if (pai != nullptr && vigia.isNull()) {
        return {};
    }
    const format::PlanoDeGravacao& plano = *exame.plano;

    // A file Moodle would refuse, or that raises something worth a word.
    format::EscolhasGravacao escolhas;
    const ResumoVerificacao resumo =
        ResumirVerificacao(exame.verificado, doBanco != nullptr ? &doBanco->lugares : nullptr);
    // An empty title means the check found nothing to ask about, and the box is skipped.
    if (!resumo.titulo.isEmpty()) {
        CaixaVerificacao caixa(resumo, DeixarDeFora(exame),
                               doBanco != nullptr ? doBanco->problemas : QString(), pai);
        const CaixaVerificacao::Escolha escolha = caixa.Perguntar();
        if (escolha == CaixaVerificacao::Escolha::Nao || (pai != nullptr && vigia.isNull())) {
            return {};
        }
        escolhas.deixarDeFora = escolha == CaixaVerificacao::Escolha::DeixarDeFora;
    }

    // A file larger than the site takes.
    escolhas.limite = LimiteDeEnvio();
    // Asked after the choice to leave questions out, because that may already bring the file under
    // the limit. Each new limit is tested again: raised far enough, the loop ends without another
    // question; otherwise the question returns with the new figures. "Dividir" and "Sim" leave
    // through the break.
    while (plano.PassaDoLimite(escolhas)) {
        const QString base = QFileInfo(caminho).completeBaseName();
        const QString extensao = QFileInfo(caminho).suffix().isEmpty()
                                     ? QString()
                                     : QStringLiteral(".") + QFileInfo(caminho).suffix();
        const Escolha escolha = Perguntar(
            pai,
            QStringLiteral("O arquivo terá %1, mais que o limite de envio de %2: um Moodle com esse limite "
                           "recusa o envio.\n\n\"Dividir\" grava arquivos numerados de questões inteiras, "
                           "cada um abaixo do limite (%3-1%4, %3-2%4, …), para importar um após o outro.\n"
                           "\"Limite…\" muda o limite (o do seu Moodle aparece na página de importação, "
                           "em \"Tamanho máximo para novos arquivos\").\n\nSalvar assim mesmo?")
                .arg(Tamanho(plano.Tamanho(escolhas.deixarDeFora)), Tamanho(escolhas.limite), base, extensao),
            {{Escolha::Dividir, QStringLiteral("&Dividir")}, {Escolha::Limite, QStringLiteral("&Limite…")}});
        if (escolha == Escolha::Nao) {
            return {};
        }
        if (escolha == Escolha::Limite) {
            bool ok = false;
            const double megas = QInputDialog::getDouble(
                pai, QApplication::applicationName(), QStringLiteral("Limite de envio do Moodle, em MB:"),
                static_cast<double>(escolhas.limite) / kMega, 0.1, 1024 * 1024, 1, &ok);
            if (ok) {
                // Whole bytes from a value with one decimal: 0.1 MB gives 104857.6, rounded to
                // 104858. Cancelling keeps the old limit and goes back to the question.
                escolhas.limite =
                    std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(megas * kMega)));
                DefinirLimiteDeEnvio(escolhas.limite);
            }
            continue;
        }
        escolhas.dividir = escolha == Escolha::Dividir;
        break;
    }
    // The numbered files have names other than `caminho`, so consent to replace that one does not
    // cover them. Declining here writes nothing at all.
    if (escolhas.dividir && !PodeSubstituirPartes(pai, plano, escolhas)) {
        return {};
    }

    format::GravacaoFeita feita;
    SemTravar(pai, QStringLiteral("Salvando o questionário…"),
              [&] { feita = plano.Gravar(escolhas, origem.isEmpty() ? std::string() : Local(origem)); });
    if (pai != nullptr && vigia.isNull()) {
        return {};
    }
    // Looked at before the parts: after a failure the caller gets an empty list, with the cause
    // already shown.
    if (feita.falha) {
        Erro(pai, QString::fromUtf8(feita.falha->data(), static_cast<qsizetype>(feita.falha->size())));
        return {};
    }
    QStringList gravados;
    QStringList acima;
    for (const format::ParteGravada& parte : feita.partes) {
        gravados << DoLocal(parte.caminho);
        if (parte.acimaDoLimite) {
            acima << QFileInfo(gravados.constLast()).fileName();
        }
    }
    // Only a split needs this word. A whole file above the limit was already accepted with "Sim"
    // in the question above.
    if (escolhas.dividir && !acima.isEmpty()) {
        Mensagem(pai, QStringLiteral("Uma questão sozinha passa do limite de %1 e ficou num arquivo só dela, "
                                     "que um Moodle com esse limite recusa: %2. Diminua as imagens dessa "
                                     "questão ou peça ao administrador do Moodle um limite maior.")
                          .arg(Tamanho(escolhas.limite), acima.join(QStringLiteral(", "))));
    }
    return gravados;
}

QString DescreverGravacao(const QStringList& gravados) {
    if (gravados.isEmpty()) {
        return {};
    }
    if (gravados.size() == 1) {
        return QStringLiteral("Salvo em %1").arg(QDir::toNativeSeparators(gravados.constFirst()));
    }
    QStringList nomes;
    for (const QString& g : gravados) {
        nomes << QFileInfo(g).fileName();
    }
    // The folder is taken from the first file, which holds because the files of a split lie side
    // by side. Folder and names are filled in by one arg() call, so a "%3" in the folder's name
    // stays as it is.
    return QStringLiteral("Salvo em %1 arquivos na pasta %2: %3")
        .arg(gravados.size())
        .arg(QDir::toNativeSeparators(QFileInfo(gravados.constFirst()).absolutePath()),
             nomes.join(QStringLiteral(", ")));
}

}  // namespace quizarno::gui
