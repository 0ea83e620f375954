#include "importacao/fila_origem.h"

#include <algorithm>

#include "cp1252/reserva.h"

namespace quizarno::importacao {
namespace {

constexpr std::string_view kQuebra = "\r\n";

}  // namespace

std::size_t NormalizarQuebras(cp1252::Texto& texto) {
    if (texto.empty())
        return 0;
    if (!cp1252::QuebrasSaoCrLf(texto)) {
        cp1252::Texto r;
        cp1252::ReservarTexto(r, texto.size() + texto.size() / 32);
        for (std::size_t i = 0; i < texto.size(); ++i) {
            const char c = texto[i];
            if (c == '\r') {
                if (i + 1 < texto.size() && texto[i + 1] == '\n')
                    ++i;
                r += kQuebra;
            } else if (c == '\n') {
                r += kQuebra;
            } else {
                r += c;
            }
        }
        texto.swap(r);
    }
    std::size_t linhas = 1 + cp1252::ContaByte(texto, '\n');
    if (texto.ends_with(kQuebra)) {
        texto.resize(texto.size() - 2);
        --linhas;
    }
    return linhas;
}

void FilaOrigem::DefinirTexto(cp1252::Texto texto) {
    qtd_ = NormalizarQuebras(texto);
    texto_ = std::move(texto);
    inicio_ = leitura_ = 0;
    fim_ = texto_.size();
    numero_ = 1;
    NovaPrimeira();
}

std::size_t FilaOrigem::NumeroDaLinhaDe(std::size_t deslocamento) const {
    const std::string_view t = Texto();
    deslocamento = std::min(deslocamento, t.size());
    // No line break stands before the read position (it lies on the head line): a long line holding
    // many blocks is not counted over again for each of them.
    const std::size_t de = std::min(Leitura(), deslocamento);
    return numero_ + cp1252::ContaByte(t.substr(de, deslocamento - de), '\n');
}

std::string_view FilaOrigem::PrimeiraLinha() const {
    const std::string_view t = Texto();
    if (fimPrimeira_ == kDesconhecido)
        fimPrimeira_ = inicio_ + std::min(t.find(kQuebra), t.size());
    return t.substr(0, fimPrimeira_ - inicio_);
}

std::string_view FilaOrigem::UltimaLinha() const {
    const std::string_view t = Texto();
    const std::size_t p = t.rfind(kQuebra);
    return p == std::string_view::npos ? t : t.substr(p + 2);
}

void FilaOrigem::RemoverPrimeira() {
    if (qtd_ <= 1)
        return Limpar();
    inicio_ += PrimeiraLinha().size() + 2;
    leitura_ = inicio_;
    --qtd_;
    ++numero_;
    NovaPrimeira();
}

void FilaOrigem::RemoverUltima() {
    if (qtd_ <= 1)
        return Limpar();
    fim_ -= UltimaLinha().size() + 2;
    leitura_ = std::min(leitura_, fim_);
    --qtd_;
    NovaPrimeira();
}

void FilaOrigem::Limpar() {
    cp1252::Texto().swap(texto_);
    inicio_ = leitura_ = fim_ = qtd_ = 0;
    numero_ = 1;
    NovaPrimeira();
}

void FilaOrigem::AvancarParaLinhaDe(std::size_t deslocamento) {
    const std::string_view t = Texto();
    deslocamento = std::min(deslocamento, t.size());
    // The read position lies on the head line, so no line break stands before it: the search starts
    // there, and a long line holding many blocks is not walked back over for each of them.
    const std::size_t de = std::min(Leitura(), deslocamento);
    std::size_t quebra = t.substr(de, deslocamento - de).rfind(kQuebra);
    if (quebra == std::string_view::npos)
        return;  // already the head line
    quebra += de;
    const std::string_view puladas = t.substr(0, quebra + 2);
    const std::size_t quantas = cp1252::ContaByte(puladas, '\n');
    qtd_ -= quantas;
    numero_ += quantas;
    inicio_ += quebra + 2;
    leitura_ = inicio_;
    NovaPrimeira();
}

void FilaOrigem::LerAte(std::size_t deslocamento) {
    const std::size_t absoluto = inicio_ + std::min(deslocamento, fim_ - inicio_);
    AvancarParaLinhaDe(deslocamento);
    leitura_ = std::max(leitura_, absoluto);
}

}  // namespace quizarno::importacao
