/*
 * Runs two threads over the same read-only quiz bytes: Verificar reads them through once for the
 * verdict, while ConstruirPaginas sleeps until PedirPagina leaves a number in pagina_. The mutex
 * guards pagina_ and verificado_; the atomic flags let long work stop without taking it. Results
 * are posted to the thread this object lives in, where the signals are emitted.
 */
#include "windows/previa_em_segundo_plano.h"

#include <QMetaObject>
#include <chrono>

#include "arquivo/fonte.h"
#include "quiz/leitor.h"

namespace quizarno::gui {

namespace {

// The window hears of the verdict's progress at most this often.
constexpr auto kIntervalo = std::chrono::milliseconds(100);

}  // namespace

PreviaEmSegundoPlano::PreviaEmSegundoPlano(std::shared_ptr<const cp1252::ConversorSaida> quiz,
                                           std::string titulo, std::size_t porPagina, QObject* pai)
    : QObject(pai), quiz_(std::move(quiz)), titulo_(std::move(titulo)), porPagina_(porPagina) {
    // The threads start in the body, once the mutex, the flags and the other members they use have
    // been initialised.
    verificacao_ = std::thread([this] { Verificar(); });
    paginas_ = std::thread([this] { ConstruirPaginas(); });
}

PreviaEmSegundoPlano::~PreviaEmSegundoPlano() {
    {
        // Setting encerrar_ under the lock keeps the page thread from testing it, missing the
        // notification and then sleeping for good.
        const std::lock_guard trava(mutex_);
        encerrar_ = true;
        pararPagina_ = true;
    }
    pedido_.notify_all();
    verificacao_.join();
    paginas_.join();
}

void PreviaEmSegundoPlano::PedirPagina(std::size_t numero) {
    {
        const std::lock_guard trava(mutex_);
        pagina_ = numero;
        pararPagina_ = true;
    }
    pedido_.notify_all();
}

void PreviaEmSegundoPlano::Verificar() {
    arquivo::FonteDeMemoria fonte(quiz_->Convertido());
    quiz::LeitorDeQuiz leitor(fonte);
    auto ultimo = std::chrono::steady_clock::now();
    const std::size_t tamanho = fonte.Tamanho();
    while (leitor.Proxima()) {
        if (encerrar_) {
            return;
        }
        const auto agora = std::chrono::steady_clock::now();
        if (agora - ultimo >= kIntervalo && tamanho > 0) {
            ultimo = agora;
            // Thousandths in whole numbers, so the product comes before the division: 250000 of
            // 1000000 bytes gives 250.
            const int milesimos = static_cast<int>(leitor.Lidos() * 1000 / tamanho);
            QMetaObject::invokeMethod(
                this, [this, milesimos] { emit Andou(milesimos); }, Qt::QueuedConnection);
        }
    }
    auto quiz = std::make_shared<const quiz::Quiz>(leitor.Fim());
    {
        // Stored before Verificado is posted, so a page requested in answer to that signal is
        // built with the verdict.
        const std::lock_guard trava(mutex_);
        verificado_ = quiz;
    }
    QMetaObject::invokeMethod(
        this, [this, quiz] { emit Verificado(quiz); }, Qt::QueuedConnection);
}

void PreviaEmSegundoPlano::ConstruirPaginas() {
    for (;;) {
        std::size_t numero = 0;
        std::shared_ptr<const quiz::Quiz> verificado;
        {
            std::unique_lock trava(mutex_);
            pedido_.wait(trava, [this] { return encerrar_ || pagina_.has_value(); });
            if (encerrar_) {
                return;
            }
            // Taking the number and lowering pararPagina_ under one lock means a later request
            // raises the flag again and stops this build. The copied pointer keeps the verdict
            // alive outside the lock; it is null until the verdict is known.
            numero = *pagina_;
            pagina_.reset();
            pararPagina_ = false;
            verificado = verificado_;
        }
        arquivo::FonteDeMemoria fonte(quiz_->Convertido());
        auto pagina = std::make_shared<const quiz::PaginaDaPrevia>(
            quiz::MontarPagina(fonte, titulo_, numero, verificado.get(), porPagina_, &pararPagina_));
        // An interrupted page is dropped unannounced; the wait above then finds the newer request
        // or the order to stop.
        if (pagina->interrompida) {
            continue;
        }
        QMetaObject::invokeMethod(
            this, [this, pagina] { emit PaginaPronta(pagina); }, Qt::QueuedConnection);
    }
}

}  // namespace quizarno::gui
