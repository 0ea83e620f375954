#include "editor/adicionar.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <string>

#include "editor/alternativas.h"
#include "editor/mensagens.h"
#include "editor/recusa.h"
#include "format/imagens_embutidas.h"
#include "format/modelo.h"
#include "format/preenchimento.h"
#include "text/formatar_texto.h"
#include "text/limpar_caracteres.h"

namespace quizarno::editor {
namespace {

using namespace cp1252;

// Passes every box on and remembers whether one was shown: closing it re-activates the window.
class ContaDialogos final : public Dialogos {
  public:
    explicit ContaDialogos(Dialogos& d) : d_(d) {}
    void Mensagem(std::string_view t) override { mostrou_ = true, d_.Mensagem(t); }
    void Informacao(std::string_view t) override { mostrou_ = true, d_.Informacao(t); }
    bool Confirmar(std::string_view t) override { return mostrou_ = true, confirmou_ = d_.Confirmar(t); }
    bool Mostrou() const { return mostrou_; }
    // The author answered "Yes" to "Confirma as alternativas [...]?".
    bool Confirmou() const { return confirmou_; }

  private:
    Dialogos& d_;
    bool mostrou_ = false;
    bool confirmou_ = false;
};

// The number box as a whole number: digits 0-9 only, within range; leading zeros allowed.
std::optional<long long> LerNumero(std::string_view numero) {
    // from_chars accepts a leading minus sign, so "-3" has to be stopped here.
    if (numero.empty() || numero.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long long n = 0;
    const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), n);
    // Twenty nines overflow and set `erro`. The largest value itself is refused too, because the
    // assembly later writes the number plus one.
    if (erro != std::errc() || fim != numero.data() + numero.size() ||
        n == std::numeric_limits<long long>::max())
        return std::nullopt;
    return n;
}

Texto Limpo(const Texto& t) {
    return text::LimparCaracteres(t, text::TabelaLimpezaEditor);
}

}  // namespace

bool PodeAdicionar(const Editor& e) {
    return e.gabarito >= 0 && e.gabarito < static_cast<int>(std::size(kLetrasGabarito)) &&
           !Apara(e.texto).empty() && !Apara(e.alternativas).empty();
}

std::optional<Texto> ClicarAdicionar(Editor& e, Dialogos& d) {
    ContaDialogos conta(d);
    if (e.numero.empty())
        e.numero = "1";
    std::optional<Texto> bloco;
    if (!Apara(e.disciplina).empty())
        bloco = AdicionarQuestao(e, conta);
    else
        conta.Mensagem(kPreenchaDisciplina);
    if (!bloco)
        e.LabelMsg = MotivoDaRecusa(e, conta.Confirmou());
    if (conta.Mostrou())
        AoAtivar(e);
    e.gabarito = e.GabaritoPadrao;
    return bloco;
}

std::optional<Texto> AdicionarQuestao(Editor& e, Dialogos& d) {
    if (e.gabarito < 0 || e.gabarito >= static_cast<int>(std::size(kLetrasGabarito))) {
        d.Mensagem(kSelecioneGabarito);
        return std::nullopt;
    }
    const std::optional<long long> numero = LerNumero(e.numero);
    if (!numero) {
        d.Mensagem(kNumeroInvalido);
        return std::nullopt;
    }

    // The boxes are read through cleaned copies: a question that is not added leaves every box as the
    // author typed it.
    const Texto texto = Limpo(e.texto);
    const Texto feedback = Limpo(e.feedback);
    Texto caixaAlternativas = Limpo(e.alternativas);

    if (Apara(texto).empty()) {
        d.Mensagem(kPreenchaTexto);
        return std::nullopt;
    }
    e.TextoQuestao = Texto(Apara(texto));
    e.TextoQuestao = text::FormatarTexto(e.TextoQuestao, text::TabelaTextoEditor);
    e.TextoQuestao = text::FormatarTexto(e.TextoQuestao, text::TabelaTextoImportacao);
    e.LetraGabarito = Texto(kLetrasGabarito[e.gabarito]);
    e.TextoFeedback = Texto(Apara(feedback));

    const std::optional<Alternativas> alternativas =
        DividirAlternativas(ColetarAlternativas(caixaAlternativas), e.LetraGabarito);
    if (!alternativas) {
        d.Mensagem(kErroAlternativas);
        return std::nullopt;
    }

    bool prossegue = true;
    if (alternativas->contadas != 4) {
        Texto pergunta(kConfirmaAntes);
        pergunta += AparaEsquerda(alternativas->letras);
        pergunta += kConfirmaDepois;
        prossegue = d.Confirmar(pergunta);
    }
    // An answer key whose letter no alternative carries would give a question where every answer
    // scores 0: it is refused like a missing marker.
    if (Apara(alternativas->ultimoPrefixo).empty() || !alternativas->temRespostaCerta) {
        prossegue = false;
        d.Informacao(kErroNasAlternativas);
    }
    if (!prossegue)
        return std::nullopt;

    Texto rotulo = e.numero;
    rotulo += " - ";
    rotulo += e.disciplina;
    e.numero = std::to_string(*numero + 1);
    SubstituiTodos(e.TextoQuestao, kCrLf, "<br>");
    SubstituiTodos(e.TextoFeedback, kCrLf, "<br>");

    Texto bloco = format::PreencherQuestao(
        rotulo, e.TextoQuestao, e.TextoFeedback, format::JuntarAlternativas(alternativas->linhas),
        alternativas->referencia.empty() ? format::Ordem::Embaralhada : format::Ordem::Fixa);
    format::EmbutirImagens(bloco, e.imagens);
    e.saida += bloco;
    // The block ends with its own CR LF; one more and two empty lines follow it.
    e.saida += "\r\n\r\n\r\n";
    e.texto.clear();
    e.feedback.clear();
    e.alternativas.clear();
    ++e.QtdAdicionadas;
    e.LabelMsg = Texto(kAdicionado) + std::to_string(e.QtdAdicionadas) + Texto(kQuestoesDe) + e.disciplina;
    return bloco;
}

}  // namespace quizarno::editor
