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
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "comum/configuracao.h"
#include "comum/mensagens.h"
#include "comum/texto_qt.h"
#include "cp1252/saida.h"
#include "format/divisao.h"
#include "format/escrita.h"
#include "format/omissao.h"
#include "format/reparticao.h"
#include "quiz/verificacao.h"

namespace quizarno::gui {

namespace {

const QString kChaveLimite = QStringLiteral("moodle/limiteDeEnvio");
constexpr std::size_t kLimitePadrao = 2 * 1024 * 1024;
constexpr std::size_t kMega = 1024 * 1024;

// The quiz as Moodle's import reads it, and how it can be cut into questions.
struct Exame {
    quiz::Quiz verificado;                        // without the upload limit: the size is asked about apart
    std::optional<format::QuizRepartido> partes;  // views into the quiz text
    // Whether each question piece has an answer at 100%; empty when the pieces and Moodle's questions do
    // not pair one to one (then nothing is left out).
    std::vector<bool> comResposta;
    std::size_t tamanho = 0;  // bytes of the file as written
};

Exame Examinar(const cp1252::Texto& quiz, const QString& nomeArquivo) {
    quiz::OpcoesVerificacao opcoes;
    opcoes.nomeArquivo = nomeArquivo.toStdString();
    opcoes.limiteEnvio = std::numeric_limits<std::size_t>::max();
    Exame e;
    e.verificado = quiz::Verificar(cp1252::QuizParaSaida(quiz), opcoes);
    e.tamanho = e.verificado.tamanho;
    e.partes = format::RepartirQuiz(quiz);
    if (e.partes && e.partes->questoes.size() == e.verificado.questoes.size()) {
        for (const quiz::Questao& q : e.verificado.questoes) {
            e.comResposta.push_back(!quiz::SemRespostaCerta(q));
        }
    }
    return e;
}

// Runs `trabalho` on a thread of its own. The window goes on drawing; the user's clicks and keys wait
// until the work is done, and when it takes a while a box says what is going on.
void SemTravar(QWidget* pai, const QString& texto, std::function<void()> trabalho) {
    const std::unique_ptr<QThread> fio(QThread::create(std::move(trabalho)));
    QEventLoop laco;
    QObject::connect(fio.get(), &QThread::finished, &laco, &QEventLoop::quit);
    QProgressDialog progresso(texto, QString(), 0, 0, pai);
    progresso.setObjectName(QStringLiteral("ProgressoGravacao"));
    progresso.setWindowTitle(QApplication::applicationName());
    progresso.setCancelButton(nullptr);
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(std::numeric_limits<int>::max());
    QTimer::singleShot(400, &progresso, [&progresso] { progresso.show(); });
    fio->start();
    laco.exec(QEventLoop::ExcludeUserInputEvents);
    fio->wait();
}

// "1,5 MB", "2 MB", "800 KB".
QString Tamanho(std::size_t bytes) {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    if (bytes < kMega) {
        return QStringLiteral("%1 KB").arg(std::max<std::size_t>(1, (bytes + 1023) / 1024));
    }
    const double megas = std::round(static_cast<double>(bytes) / kMega * 10) / 10;
    return brasil.toString(megas, 'f', megas == std::floor(megas) ? 0 : 1) + QStringLiteral(" MB");
}

// The questions that can be left out for having no answer at 100% (indexes into the pieces); none when
// leaving them out would leave nothing.
std::vector<std::size_t> SemResposta(const Exame& e) {
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < e.comResposta.size(); ++i) {
        if (!e.comResposta[i]) {
            r.push_back(i);
        }
    }
    if (r.size() == e.comResposta.size()) {
        r.clear();
    }
    return r;
}

// The verdict, the problems (errors first: they are why Moodle refuses the file), what leaving out the
// questions without an answer would do, and the question. Empty when Moodle imports the file as it is
// and nothing in it needs a word.
QString Aviso(const Exame& e, const std::vector<std::size_t>& semResposta) {
    if (e.verificado.aceito && e.verificado.achados.empty()) {
        return {};
    }
    comum::Achados achados = quiz::TodosOsAchados(e.verificado);
    std::stable_partition(achados.begin(), achados.end(),
                          [](const comum::Achado& a) { return a.gravidade == comum::Gravidade::Erro; });
    constexpr std::size_t kMostrados = 12;
    QString lista;
    for (std::size_t i = 0; i < achados.size() && i < kMostrados; ++i) {
        lista += QStringLiteral("• ") + ComoFrase(ParaQString(comum::LinhaDoAchado(achados[i]))) + u'\n';
    }
    if (achados.size() > kMostrados) {
        lista += QStringLiteral("… e mais %1.\n").arg(achados.size() - kMostrados);
    }
    const QString resumo = ComoFrase(ParaQString(quiz::ResumoDaVerificacao(e.verificado)));
    QString omissao;
    if (!semResposta.empty()) {
        omissao = QStringLiteral(
            "\nSem alternativa de 100% (o Moodle importa, mas nenhum aluno consegue acertar): ");
        constexpr std::size_t kNomeadas = 20;
        for (std::size_t k = 0; k < semResposta.size() && k < kNomeadas; ++k) {
            const quiz::Questao& q = e.verificado.questoes[semResposta[k]];
            omissao += (k == 0 ? QString() : QStringLiteral("; ")) + QString::fromStdString(q.nome) +
                       QStringLiteral(" (linha %1)").arg(q.linha);
        }
        if (semResposta.size() > kNomeadas) {
            omissao += QStringLiteral("; e mais %1").arg(semResposta.size() - kNomeadas);
        }
        omissao +=
            QStringLiteral(
                ".\n\"Deixar de fora\" salva o arquivo sem %1; o banco e a janela ficam como estão.\n")
                .arg(semResposta.size() == 1 ? QStringLiteral("ela")
                                             : QStringLiteral("essas %1 questões").arg(semResposta.size()));
    }
    return resumo + QStringLiteral(".\n\n") + lista + omissao + QStringLiteral("\nSalvar assim mesmo?");
}

enum class Escolha { Nao, Sim, Omitir, Dividir, Limite };

// A question box like PerguntarSimNao, with the other ways out before "&Sim" and "&Não".
Escolha Perguntar(QWidget* pai, const QString& texto,
                  const std::vector<std::pair<Escolha, QString>>& outras) {
    QMessageBox caixa(QMessageBox::Question, QApplication::applicationName(), texto, QMessageBox::NoButton,
                      pai);
    caixa.setObjectName(QStringLiteral("Pergunta"));
    std::vector<std::pair<QPushButton*, Escolha>> botoes;
    for (const auto& [escolha, rotulo] : outras) {
        QPushButton* b = caixa.addButton(rotulo, QMessageBox::ActionRole);
        b->setObjectName(escolha == Escolha::Omitir    ? QStringLiteral("Omitir")
                         : escolha == Escolha::Dividir ? QStringLiteral("Dividir")
                                                       : QStringLiteral("Limite"));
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
    for (const auto& [botao, escolha] : botoes) {
        if (caixa.clickedButton() == botao) {
            return escolha;
        }
    }
    return Escolha::Nao;
}

std::string Local(const QString& caminho) {
    const QByteArray local = QFile::encodeName(caminho);
    return {local.constData(), static_cast<std::size_t>(local.size())};
}

QString DoLocal(const std::string& caminho) {
    return QFile::decodeName(QByteArray(caminho.data(), static_cast<qsizetype>(caminho.size())));
}

// Bytes the questions at `indices` take in the file.
std::size_t TamanhoDas(const Exame& e, const std::vector<std::size_t>& indices) {
    std::size_t total = 0;
    for (const std::size_t i : indices) {
        total += cp1252::QuizParaSaida(e.partes->questoes[i]).size();
    }
    return total;
}

// The parts a split into `caminho`'s numbered files would replace; asks before replacing them.
bool PodeSubstituirPartes(QWidget* pai, const QString& caminho, std::size_t tamanho, std::size_t limite) {
    QStringList existentes;
    const std::size_t estimadas = tamanho / std::max<std::size_t>(limite, 1) + 2;
    for (std::size_t n = 1; n <= estimadas; ++n) {
        const QString parte = DoLocal(format::DivisaoQuiz::NomeDaParte(Local(caminho), n));
        if (QFileInfo::exists(parte)) {
            existentes << QFileInfo(parte).fileName();
        }
    }
    return existentes.isEmpty() ||
           PerguntarSimNao(pai, QStringLiteral("Já existe%1 na pasta: %2. Substituir?")
                                    .arg(existentes.size() == 1 ? QString() : QStringLiteral("m"),
                                         existentes.join(QStringLiteral(", "))));
}

}  // namespace

std::size_t LimiteDeEnvio() {
    bool ok = false;
    const qulonglong bytes = Configuracao().value(kChaveLimite).toULongLong(&ok);
    return ok && bytes > 0 ? static_cast<std::size_t>(bytes) : kLimitePadrao;
}

void DefinirLimiteDeEnvio(std::size_t bytes) {
    Configuracao().setValue(kChaveLimite, static_cast<qulonglong>(bytes));
}

QStringList GravarQuiz(QWidget* pai, const QString& caminho, std::string_view quiz) {
    return GravarQuiz(pai, caminho, std::vector<std::string_view>{quiz});
}

QStringList GravarQuiz(QWidget* pai, const QString& caminho, const std::vector<std::string_view>& pedacos) {
    std::size_t total = 0;
    for (const std::string_view pedaco : pedacos) {
        total += pedaco.size();
    }
    cp1252::Texto quiz;
    quiz.reserve(total);
    for (const std::string_view pedaco : pedacos) {
        quiz += pedaco;
    }

    const QPointer<QWidget> vigia(pai);
    Exame exame;
    SemTravar(pai, QStringLiteral("Conferindo o questionário antes de salvar…"),
              [&] { exame = Examinar(quiz, QFileInfo(caminho).fileName()); });
    if (pai != nullptr && vigia.isNull()) {
        return {};
    }

    // A file Moodle would refuse, or that raises something worth a word.
    const std::vector<std::size_t> semResposta = SemResposta(exame);
    bool omitir = false;
    const QString aviso = Aviso(exame, semResposta);
    if (!aviso.isEmpty()) {
        std::vector<std::pair<Escolha, QString>> outras;
        if (!semResposta.empty()) {
            outras.emplace_back(Escolha::Omitir, QStringLiteral("Deixar de &fora"));
        }
        const Escolha escolha = Perguntar(pai, aviso, outras);
        if (escolha == Escolha::Nao) {
            return {};
        }
        omitir = escolha == Escolha::Omitir;
    }

    // A file larger than the site takes.
    const std::size_t tamanho = exame.tamanho - (omitir ? TamanhoDas(exame, semResposta) : 0);
    const std::size_t questoes = exame.verificado.questoes.size() - (omitir ? semResposta.size() : 0);
    bool dividir = false;
    std::size_t limite = LimiteDeEnvio();
    while (exame.partes && questoes >= 2 && tamanho > limite) {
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
                .arg(Tamanho(tamanho), Tamanho(limite), base, extensao),
            {{Escolha::Dividir, QStringLiteral("&Dividir")}, {Escolha::Limite, QStringLiteral("&Limite…")}});
        if (escolha == Escolha::Nao) {
            return {};
        }
        if (escolha == Escolha::Limite) {
            bool ok = false;
            const double megas = QInputDialog::getDouble(
                pai, QApplication::applicationName(), QStringLiteral("Limite de envio do Moodle, em MB:"),
                static_cast<double>(limite) / kMega, 0.1, 1024 * 1024, 1, &ok);
            if (ok) {
                limite = std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(megas * kMega)));
                DefinirLimiteDeEnvio(limite);
            }
            continue;
        }
        dividir = escolha == Escolha::Dividir;
        break;
    }
    if (dividir && !PodeSubstituirPartes(pai, caminho, tamanho, limite)) {
        return {};
    }

    QStringList gravados;
    arquivo::Falha falha;
    if (dividir) {
        format::DivisaoQuiz divisao(Local(caminho), limite);
        format::SemQuestoesSemResposta filtro(divisao);
        format::EntregarQuiz(*exame.partes, exame.comResposta,
                             omitir ? static_cast<format::DestinoQuiz&>(filtro) : divisao);
        falha = divisao.Concluir();
        for (const std::string& parte : divisao.Partes()) {
            gravados << DoLocal(parte);
        }
        if (!falha && !divisao.AcimaDoLimite().empty()) {
            QStringList acima;
            for (const std::size_t n : divisao.AcimaDoLimite()) {
                acima << QFileInfo(gravados.at(static_cast<qsizetype>(n - 1))).fileName();
            }
            Mensagem(pai,
                     QStringLiteral("Uma questão sozinha passa do limite de %1 e ficou num arquivo só dela, "
                                    "que um Moodle com esse limite recusa: %2. Diminua as imagens dessa "
                                    "questão ou peça ao administrador do Moodle um limite maior.")
                         .arg(Tamanho(limite), acima.join(QStringLiteral(", "))));
        }
    } else {
        arquivo::Gravacao gravacao;
        falha = gravacao.Abrir(Local(caminho));
        if (!falha) {
            format::EscritorQuiz escritor(gravacao);
            if (omitir) {
                format::SemQuestoesSemResposta filtro(escritor);
                format::EntregarQuiz(*exame.partes, exame.comResposta, filtro);
            } else {
                escritor.Escrever(quiz);
            }
            falha = escritor.Concluir();
        }
        if (!falha) {
            gravados << caminho;
        }
    }
    if (falha) {
        Erro(pai, QString::fromUtf8(falha->data(), static_cast<qsizetype>(falha->size())));
        return {};
    }
    return gravados;
}

}  // namespace quizarno::gui
