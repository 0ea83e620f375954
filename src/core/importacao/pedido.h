#pragma once
// What an import run is asked to do: the bank, the settings, where it tells its progress and the flag
// that stops it. The run answers with a value (importacao/resultado.h); it never calls a window back to
// paint, ask or wait, so the desktop window, the command line and the browser page drive it alike.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "format/destino.h"
#include "importacao/disciplina_atual.h"
#include "importacao/padrao_formatacao.h"
#include "importacao/tipo_layout.h"

namespace quizarno::importacao {

struct QuizImportado;

// The bank: a file named by its path, or bytes already read (the browser's file, standard input) with
// the name they came from. Bytes are never looked for on disk; only `pasta` is.
struct Banco {
    std::string caminho;               // as the file system spells it; empty when `bytes` are given
    std::optional<std::string> bytes;  // the bank's bytes, taken instead of reading `caminho`
    std::string nome;                  // names the bytes in messages ("a entrada padrão", "banco.docx")
    // The folder where an HTML bank's pictures (<img src="…">) are looked for: by default the folder of
    // `caminho`, and none for bytes (each such picture then stays out with a finding).
    std::optional<std::string> pasta;

    static Banco DoArquivo(std::string caminho) {
        Banco b;
        b.caminho = std::move(caminho);
        return b;
    }
    static Banco DosBytes(std::string bytes, std::string nome) {
        Banco b;
        b.bytes = std::move(bytes);
        b.nome = std::move(nome);
        return b;
    }
};

// The choices the import window's controls hold.
struct AjustesImportacao {
    TipoLayout layout = TipoLayout::Padrao;
    PadraoFormatacao marcadores = PadraoInicial();  // the pattern set, read by LerPadraoFormatacao
    // The subject box, read anew for every question (null: an empty subject).
    std::shared_ptr<const DisciplinaAtual> disciplina;
    bool entradaCp1252 = false;  // a text bank's bytes taken as Windows-1252 as they are, without detection
    bool guardarBanco = false;   // keep the bank's lines in the result, for a window that shows them
};

// Where a run stands, told once per question before the question is converted.
struct Andamento {
    long iteracao = 0;                    // 1-based iteration of the run
    int posicao = 0;                      // the progress bar's position: the iteration modulo 100
    std::size_t linhasSaida = 0;          // lines of the quiz made so far; the status panel shows it
    std::string_view fila;                // what remains of the source queue, from its read position
    const QuizImportado* quiz = nullptr;  // the quiz made so far (no text when it goes to a destination)
    // Views and the pointer are valid during the call only.
};

struct PedidoImportacao {
    Banco banco;
    AjustesImportacao ajustes;
    // Told on the run's own thread, once per question; may be empty. An exception it raises fails the
    // question about to be converted, as any failure inside a question does.
    std::function<void(const Andamento&)> aoAvancar;
    // Set from any thread to stop the run: it is read while the bank is read and decoded and before each
    // question. A stopped run still closes its quiz with "</quiz>". May be null.
    const std::atomic<bool>* parar = nullptr;
    // When given, each piece of the quiz goes here as soon as it is made, and the result's quiz keeps the
    // questions' facts without their text (a long quiz written as it is made is never held whole).
    format::DestinoQuiz* destino = nullptr;
};

}  // namespace quizarno::importacao
