#pragma once
// The one save plan every front follows: from a quiz's pieces and Moodle's reading of it (quiz/
// verificacao.h) it says what would stop Moodle's import, what "leave out" removes, which files a split
// into numbered parts of whole questions writes (and which parts of an earlier, longer split with the
// same name it removes), and writes them. The window asks the author its questions from these values,
// the command line reads them from its options; the files are the same for the same choices.
//
// Saves are whole or nothing: every file is written to a temporary file beside it first, and the
// temporary files are renamed over their targets only once all of them are complete; a failure leaves
// every target as it was. A target that is the bank itself is refused before anything is written.
#include <cstddef>
#include <string>
#include <vector>

#include "arquivo/gravacao.h"
#include "cp1252/saida.h"
#include "cp1252/texto.h"
#include "format/reparticao.h"
#include "quiz/modelo.h"

namespace quizarno::format {

// PHP's default upload limit, which a Moodle site keeps unless its administrator raises it.
inline constexpr std::size_t kLimiteDeEnvioPadrao = 2 * 1024 * 1024;

struct EscolhasGravacao {
    bool deixarDeFora = false;                  // leave out DeixadasDeFora()
    bool dividir = false;                       // numbered parts under `limite` (one part at least)
    std::size_t limite = kLimiteDeEnvioPadrao;  // bytes of a file as written
};

// One file of a save.
struct ParteGravada {
    std::string caminho;
    std::vector<std::size_t> questoes;  // indexes into the pieces' questions, in order
    std::size_t tamanho = 0;            // bytes as written
    bool acimaDoLimite = false;         // one question alone passes the limit (split only)
};

struct GravacaoFeita {
    arquivo::Falha falha;                // empty on success; then nothing was written
    std::vector<ParteGravada> partes;    // the files written, in order
    std::vector<std::string> removidas;  // parts of an earlier, longer split, removed
};

class PlanoDeGravacao {
  public:
    // `pecas` views a quiz's internal text; `verificado` is Moodle's reading of that quiz as written
    // whole; `caminho` is the target ("-" is standard output), `forma` how the text is written.
    PlanoDeGravacao(QuizRepartido pecas, const quiz::Quiz& verificado, std::string caminho,
                    cp1252::FormaSaida forma = cp1252::FormaSaida::Quiz);

    // Questions (indexes into the pieces) that Moodle refuses, or stops its import at: each has an error
    // of its own in the check.
    const std::vector<std::size_t>& QueParam() const { return quePara_; }
    // Questions without an answer worth 100%: Moodle imports them, but no student can get them right.
    const std::vector<std::size_t>& SemResposta() const { return semResposta_; }
    // What "leave out" removes: both lists, in order. Empty when that would leave no question, or when the
    // pieces and the questions Moodle reads do not pair one to one.
    const std::vector<std::size_t>& DeixadasDeFora() const { return deixadas_; }

    std::size_t Questoes(bool deixarDeFora) const;
    // Bytes of the whole file as written.
    std::size_t Tamanho(bool deixarDeFora) const;
    // The file is larger than the limit and holds two questions or more, so a split can help.
    bool PassaDoLimite(const EscolhasGravacao& escolhas) const;

    // The files the save writes: the target alone, or its numbered parts ("quiz.xml" gives "quiz-1.xml",
    // "quiz-2.xml", …), each holding the opening, whole questions and the closing.
    std::vector<ParteGravada> Partes(const EscolhasGravacao& escolhas) const;
    // Parts of an earlier split that the save would replace (those among Partes that exist) and remove
    // (the numbers after the last part, as long as such files exist).
    std::vector<std::string> Substituidas(const EscolhasGravacao& escolhas) const;
    std::vector<std::string> Antigas(const EscolhasGravacao& escolhas) const;

    // Writes the files, whole or not at all; `origem` is the bank (empty: none), never written over.
    GravacaoFeita Gravar(const EscolhasGravacao& escolhas, const std::string& origem = {}) const;

    // The name of part `n` (1-based): `base` with "-n" before its extension.
    static std::string NomeDaParte(const std::string& base, std::size_t n);

  private:
    std::vector<std::size_t> Mantidas(bool deixarDeFora) const;

    QuizRepartido pecas_;
    std::string caminho_;
    cp1252::FormaSaida forma_;
    std::size_t abertura_ = 0, fechamento_ = 0;  // bytes as written
    std::vector<std::size_t> tamanhos_;          // each question's, as written
    std::vector<std::size_t> quePara_, semResposta_, deixadas_;
};

// A refusal when `destino` (a file to be written) is the file `origem` under any path to it; empty
// otherwise (also when either does not exist, or for "-").
arquivo::Falha NaoEhAOrigem(const std::string& destino, const std::string& origem);

}  // namespace quizarno::format
