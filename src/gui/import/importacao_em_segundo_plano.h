#pragma once
// An import run on a thread of its own, so that the window that started it stays responsive and two
// windows import side by side. The run is the core's (importacao/execucao.h): it answers with a value and
// never waits for the window. What it makes reaches the window only through the queued signals below:
// its progress, the source queue and the quiz made so far a few times a second, never once per question;
// then its whole result.
//
// The window owns this object; destroying it stops the run and waits for its thread, so a signal never
// arrives from a run whose window is gone (and Qt drops those already queued for a deleted receiver).
#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "cp1252/texto.h"
#include "importacao/disciplina_atual.h"
#include "importacao/padrao_formatacao.h"
#include "importacao/pedido.h"
#include "importacao/resultado.h"
#include "importacao/tipo_layout.h"

class QThread;

namespace quizarno::gui {

class ImportacaoEmSegundoPlano final : public QObject {
    Q_OBJECT

  public:
    // At most this much of the source queue's start reaches the window with each update.
    static constexpr std::size_t kMaximoFila = 64 * 1024;
    // The window hears of the run at most this often.
    static constexpr int kIntervaloMs = 200;

    explicit ImportacaoEmSegundoPlano(QObject* pai);
    ~ImportacaoEmSegundoPlano() override;

    // Starts importing `arquivo` (as the file system spells it) with `layout` and `marcadores`;
    // `disciplina` is the subject box's text now (Windows-1252). Refused while a run is going.
    bool Iniciar(importacao::TipoLayout layout, std::string arquivo,
                 const importacao::PadraoFormatacao& marcadores, cp1252::Texto disciplina, bool guardarBanco);
    bool Rodando() const;
    bool Parado() const { return parar_; }

    // The subject box changed: the questions converted from now on carry the new text.
    void DefinirDisciplina(cp1252::Texto disciplina);
    // Asks the run to stop; returns at once.
    void Parar();
    // Parar, then waits until the thread has ended.
    void Encerrar();

    // Told on the run's thread at every question, before the window hears of it (a test holds a run
    // there). Set it before Iniciar.
    void DefinirEscuta(std::function<void(const importacao::Andamento&)> escuta) {
        escuta_ = std::move(escuta);
    }

  signals:
    // The progress bar's position, the status panel's line count and the queue's start.
    void Andou(int posicao, qulonglong linhasSaida, const QString& fila);
    // The quiz's next part, Windows-1252 bytes with CR LF.
    void Saida(const QByteArray& pedaco);
    // The run is over (its thread ends now): its result, or null with the text of a failure that escaped
    // it.
    void Terminou(const std::shared_ptr<const importacao::ResultadoImportacao>& resultado,
                  const QString& falha);

  private:
    std::unique_ptr<QThread> thread_;
    std::atomic<bool> rodando_ = false;
    std::atomic<bool> parar_ = false;
    std::shared_ptr<importacao::DisciplinaAtual> disciplina_ =
        std::make_shared<importacao::DisciplinaAtual>();
    std::function<void(const importacao::Andamento&)> escuta_;
};

}  // namespace quizarno::gui
