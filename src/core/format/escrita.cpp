#include "format/escrita.h"

namespace quizarno::format {
namespace {

// A long text is converted in parts of about this size, cut after a line end where there is one.
constexpr std::size_t kParte = std::size_t{1} << 20;
// Converted bytes are written out once this many are waiting.
constexpr std::size_t kLote = std::size_t{64} << 10;

std::size_t FimDaParte(std::string_view texto) {
    if (texto.size() <= kParte)
        return texto.size();
    const std::size_t lf = texto.rfind('\n', kParte - 1);
    if (lf != std::string_view::npos)
        return lf + 1;
    // A line longer than a part: cut before a reference that could stand across the cut.
    const std::size_t e = texto.rfind('&', kParte - 1);
    return e != std::string_view::npos && kParte - e < 16 ? e : kParte;
}

}  // namespace

void EscritorQuiz::Escrever(std::string_view texto) {
    while (!texto.empty() && !falha_) {
        const std::size_t n = FimDaParte(texto);
        conversor_.Acrescentar(texto.substr(0, n));
        texto.remove_prefix(n);
        if (conversor_.Convertido().size() >= kLote)
            Descarregar();
    }
}

void EscritorQuiz::Descarregar() {
    if (!falha_)
        falha_ = gravacao_.Escrever(conversor_.Convertido());
    conversor_.Esvaziar();
}

arquivo::Falha EscritorQuiz::Concluir() {
    Descarregar();
    if (falha_) {
        gravacao_.Abandonar();
        return falha_;
    }
    return gravacao_.Concluir();
}

arquivo::Falha GravarQuiz(const std::string& caminho, std::string_view quiz, cp1252::FormaSaida forma) {
    arquivo::Gravacao gravacao;
    if (auto falha = gravacao.Abrir(caminho))
        return falha;
    EscritorQuiz escritor(gravacao, forma);
    escritor.Escrever(quiz);
    return escritor.Concluir();
}

}  // namespace quizarno::format
