/*
 * Runs the add button's checks on the editor's boxes without changing them and returns the message
 * of the first that fails, or an empty text. The simple boxes are tested first; then the
 * alternatives are cleaned, collected and split once, and the remaining checks read that one
 * result.
 */
#include "editor/recusa.h"

#include <iterator>
#include <string>

#include "cp1252/conversao.h"
#include "editor/alternativas.h"
#include "importacao/analise_questao.h"
#include "importacao/mensagens.h"
#include "leitura/mensagens.h"
#include "text/limpar_caracteres.h"

namespace quizarno::editor {
namespace {

using leitura::Mensagem;
using namespace importacao;

// At most 18 digits are taken, which keeps the value within a signed 64-bit integer; signs and
// spaces are refused.
bool EhNumero(std::string_view numero) {
    return !numero.empty() && numero.size() < 19 &&
           numero.find_first_not_of("0123456789") == std::string_view::npos;
}

// "a, b, c" from the letter prefixes " A B C" the split gives, each its last character (UTF-8).
std::string Letras(std::string_view prefixos) {
    std::string r;
    for (std::size_t i = 0; i < prefixos.size(); ++i) {
        // A letter is the character just before a space or the end: " A B" gives "a, b", and " 1C"
        // gives "c".
        if (prefixos[i] == ' ' || (i + 1 < prefixos.size() && prefixos[i + 1] != ' '))
            continue;
        const char c = prefixos[i];
        r += (r.empty() ? "" : ", ") +
             cp1252::ParaUtf8(std::string(1, c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c));
    }
    return r;
}

}  // namespace

Texto MotivoDaRecusa(const Editor& e, bool confirmouQuantidade) {
    if (cp1252::Apara(e.disciplina).empty())
        return Mensagem(kMsgSemDisciplina);
    // This range check must stay ahead of the split below, which indexes kLetrasGabarito with the
    // key.
    if (e.gabarito < 0 || e.gabarito >= static_cast<int>(std::size(kLetrasGabarito)))
        return Mensagem(kMsgEscolhaGabarito);
    // An empty number box passes as 1.
    if (!EhNumero(e.numero.empty() ? std::string_view("1") : std::string_view(e.numero)))
        return Mensagem(kMsgNumeroInvalido);
    if (cp1252::Apara(text::LimparCaracteres(e.texto, text::TabelaLimpezaEditor)).empty())
        return Mensagem(kMsgSemEnunciado);

    Texto caixa = text::LimparCaracteres(e.alternativas, text::TabelaLimpezaEditor);
    const auto alternativas = DividirAlternativas(ColetarAlternativas(caixa), kLetrasGabarito[e.gabarito]);
    if (!alternativas)
        return Mensagem(kMsgAlternativasDemais, {std::to_string(kMaxAlternativas)});
    if (alternativas->contadas == 0)
        return Mensagem(kMsgSemAlternativas);
    // Zero was refused above whatever the author answered, so confirming lets through only a
    // nonzero count other than four.
    if (alternativas->contadas != 4 && !confirmouQuantidade) {
        return Mensagem(kMsgQuantidade,
                        {QuantasAlternativas(static_cast<std::size_t>(alternativas->contadas)),
                         Letras(alternativas->letras)});
    }
    if (cp1252::Apara(alternativas->ultimoPrefixo).empty())
        return Mensagem(kMsgAlternativaSemLetra);
    if (!alternativas->temRespostaCerta)
        return Mensagem(kMsgGabaritoSemAlternativa, {std::string(kLetrasGabarito[e.gabarito])});
    return {};
}

}  // namespace quizarno::editor
