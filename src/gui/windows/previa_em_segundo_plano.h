#pragma once
// The preview's work, off the interface thread: one thread reads the whole quiz for the file's verdict
// (and the number of pages), another builds the page the author asks for. The page asked for first is
// ready once its own questions are read, whatever the quiz's size; a page asked for while another is
// being built replaces it. Results reach the window through queued signals only.
//
// The window owns this object; destroying it stops both threads between questions and waits for them,
// so a signal never arrives from work whose window is gone.
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "cp1252/saida.h"
#include "quiz/modelo.h"
#include "quiz/paginas.h"

namespace quizarno::gui {

class PreviaEmSegundoPlano final : public QObject {
    Q_OBJECT

  public:
    // `quiz` holds the quiz's bytes as a save writes them (its Convertido()); `titulo` names it (UTF-8).
    // The verdict's reading starts at once.
    PreviaEmSegundoPlano(std::shared_ptr<const cp1252::ConversorSaida> quiz, std::string titulo,
                         std::size_t porPagina, QObject* pai);
    ~PreviaEmSegundoPlano() override;

    // Builds page `numero` (1-based) on the page thread; PaginaPronta follows, unless another page is
    // asked for first.
    void PedirPagina(std::size_t numero);

  signals:
    void PaginaPronta(std::shared_ptr<const quizarno::quiz::PaginaDaPrevia> pagina);
    // The verdict's reading: `milesimos` of the file read so far (0–1000).
    void Andou(int milesimos);
    void Verificado(std::shared_ptr<const quizarno::quiz::Quiz> quiz);

  private:
    void Verificar();
    void ConstruirPaginas();

    std::shared_ptr<const cp1252::ConversorSaida> quiz_;
    std::string titulo_;
    std::size_t porPagina_;

    mutable std::mutex mutex_;
    std::condition_variable pedido_;
    std::optional<std::size_t> pagina_;             // asked for and not yet begun
    std::shared_ptr<const quiz::Quiz> verificado_;  // once the verdict is known (read by both sides)
    std::atomic<bool> encerrar_ = false;            // both threads stop
    std::atomic<bool> pararPagina_ = false;         // the page being built is no longer wanted
    std::thread verificacao_;
    std::thread paginas_;
};

}  // namespace quizarno::gui
