#pragma once
// What an import tells the author about one question it wrote: read from what the layout took apart
// (the key, the alternatives by letter, the question text), each finding at the question's line.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comum/achado.h"
#include "cp1252/texto.h"
#include "format/preenchimento.h"

namespace quizarno::importacao {

using comum::Achados;

using cp1252::Texto;

struct AlternativaLida {
    char letra = 'a';       // as the bank writes it, small or capital
    Texto texto;            // trimmed; empty for an alternative left blank (a hole)
    std::size_t linha = 0;  // the bank's line where it starts; 0: the question's line
    // Only blanks stood between its letter and the next one, and the layout gave it the text after that
    // one (the alternatives after it were read into it).
    bool vazia = false;
};

// One question as a layout read it.
struct QuestaoLida {
    Texto enunciado;
    Texto chave;  // the answer key as read, trimmed; empty when none was found
    std::vector<AlternativaLida> alternativas;
    bool temRespostaCerta = false;  // some answer carries "100"
    // The alternatives as the layout counts them for its problem report: the standard layout's cuts,
    // the other layouts' positions (holes included).
    std::size_t contagem = 0;
    bool chaveForaDasPosicoes = false;  // a key A to E naming a position past those read
    // The next question, read into this one for want of this one's key line: the line where it starts
    // (0 when none was read in) and its number as written.
    std::size_t linhaDaSeguinte = 0;
    Texto numeroDaSeguinte;
    Texto marcadorGabarito;  // the key line's marker, named in that finding
    // The first alternative that refers to the others, and how (format::ReferenciaAsOutras); empty
    // when none does.
    std::size_t queSeRefere = 0;  // its index in `alternativas`
    Texto referencia;
    bool longoDemais =
        false;  // a field as written is longer than Moodle's XML library reads (the run sets it)
};

// Whether the question keeps its alternatives in order because one refers to the others, noting which
// in `q`.
format::Ordem OrdemDasAlternativas(QuestaoLida& q);

// The counts of alternatives of a bank's questions, judged once the bank is read against the count most
// of them have: in a bank of five-alternative questions a five is no finding, a four is.
class QuantidadesDoBanco {
  public:
    // Notes the question's count, its finding (if any) to stand where `achados` ends now.
    void Anotar(std::size_t linha, const Texto& numero, const std::vector<AlternativaLida>& alternativas,
                const Achados& achados);
    // The count the bank's questions have most often; of counts as common, the nearest to 4 (the smaller
    // of two as near). Counts below 2 (a question Moodle refuses) are not counted; 4 when none is left.
    std::size_t Usual() const;
    // Puts in `achados`, where each was noted, a warning naming the alternatives found for every question
    // whose count is not the usual one.
    void Avaliar(Achados& achados) const;

  private:
    struct Anotada {
        std::size_t posicao, linha, quantidade;
        Texto numero;
        std::string letras;  // the first letters as read (PrimeirasLetras), shown only when judged
    };
    std::vector<Anotada> anotadas_;
};

// Appends to `achados`, each at `linha` with the question's `numero`: no answer key, or a key that
// names no alternative (errors: Moodle imports such a question, and no student can answer it right); no
// alternative or only one (error: Moodle stops its import at such a question); an alternative left blank
// (error, at its own line when known); two alternatives alike (warning); an empty question text (error); an
// alternative that refers to the others, for which the question keeps its order (warning); and notes the
// count in `quantidades`. When the next question was read into this one, that is said (error, at the next
// question's line) instead of what its key and alternatives would give; when an alternative left blank took
// those after it, the blank one is named instead of the count and the key.
void AnalisarQuestao(const QuestaoLida& q, std::size_t linha, const Texto& numero, Achados& achados,
                     QuantidadesDoBanco& quantidades);

// A question's entries in the problem report, from the question as read (the report keeps counting
// against 4, whatever the bank's usual count). The standard layout: "N, " for a missing key, then
// " N, " for a count other than 4 or a field too long for Moodle. The HTML and text layouts: " N" once,
// for a count other than 4, a key past the positions read or a field too long for Moodle.
Texto EntradasPadrao(const QuestaoLida& q, std::string_view numero);
Texto EntradasPorNumero(const QuestaoLida& q, std::string_view numero);

// "linha 7", "linhas 7 a 12" (UTF-8).
std::string LinhasDe(std::size_t de, std::size_t ate);

// "1 alternativa", "3 alternativas" (UTF-8).
std::string QuantasAlternativas(std::size_t n);

// The letters, small, joined by ", ": "a, b, c" (UTF-8).
std::string ListaDeLetras(const std::vector<AlternativaLida>& alternativas);

}  // namespace quizarno::importacao
