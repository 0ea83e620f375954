#pragma once
// An import run on a thread of its own, so that the window that started it stays responsive and two
// windows import side by side. The run talks to the window only through the queued signals below: its
// progress, the source queue and the quiz made so far reach the window a few times a second, never
// once per question. A message the user must dismiss holds the run until the window calls
// Respondido() or the run is stopped.
//
// The window owns this object and the import state it is given; destroying the object stops the run
// and waits for its thread, so a signal never arrives from a run whose window is gone.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "comum/achado.h"
#include "cp1252/texto.h"
#include "importacao/janela_importacao.h"
#include "importacao/layouts.h"

class QThread;

namespace quizarno::gui {

class ImportacaoEmSegundoPlano final : public QObject {
    Q_OBJECT

  public:
    // At most this much of the source queue's start reaches the window with each update.
    static constexpr std::size_t kMaximoFila = 64 * 1024;
    // The window hears of the run at most this often.
    static constexpr int kIntervaloMs = 200;

    ImportacaoEmSegundoPlano(importacao::EstadoImportacao& estado, QObject* pai);
    ~ImportacaoEmSegundoPlano() override;

    // Starts importing `arquivo` (as the file system spells it) with `layout`; `disciplina` is the
    // subject box's text now (Windows-1252). Clears the stop flag. Refused while a run is going.
    bool Iniciar(const importacao::DefinicaoLayout& layout, std::string arquivo, cp1252::Texto disciplina);
    bool Rodando() const;

    // The subject box changed: the questions converted from now on carry the new text.
    void DefinirDisciplina(cp1252::Texto disciplina);
    // The message box the run waits on was closed.
    void Respondido();
    // Asks the run to stop before its next question; returns at once.
    void Parar();
    // Parar, then waits until the thread has ended.
    void Encerrar();

    // The run's side (its thread only): the subject as the box holds it now; a modal box shown by the
    // window, waited for until the user closes it or the run is stopped.
    cp1252::Texto Disciplina() const;
    void Perguntar(const QString& texto, bool erro);

  signals:
    // The progress bar's position, the status panel's line count and the queue's start.
    void Andou(int posicao, qulonglong linhasSaida, const QString& fila);
    // The quiz's next part, Windows-1252 bytes with CR LF.
    void Saida(const QByteArray& pedaco);
    void ProgressoMaximo(int maximo);
    void Progresso(int posicao);
    // A modal box: a message with an OK button, or the standard error box. The run waits for
    // Respondido().
    void Mensagem(const QString& texto, bool erro);
    void Conclusao(const QString& texto);
    void Relatorio(const QString& texto);
    void DisciplinaDefinida(const QString& texto);
    // At the run's end: its findings, by line, and the bank's lines they count (joined by CR LF; null
    // when the file could not be read).
    void Achados(const comum::Achados& achados, const std::shared_ptr<const quizarno::cp1252::Texto>& banco);
    void SaidaHabilitada();
    // The run is over (its thread ends now); a failure that escaped it carries its text.
    void Terminou(const QString& falha);

  private:
    quizarno::importacao::EstadoImportacao& estado_;
    std::unique_ptr<QThread> thread_;
    std::atomic<bool> rodando_ = false;
    mutable std::mutex mutex_;
    std::condition_variable resposta_;
    bool respondido_ = false;
    cp1252::Texto disciplina_;
};

}  // namespace quizarno::gui
