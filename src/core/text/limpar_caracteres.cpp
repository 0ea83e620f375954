#include "text/limpar_caracteres.h"

#include <array>
#include <cstring>
#include <vector>

#include "cp1252/reserva.h"

namespace quizarno::text {
namespace {

using namespace std::string_view_literals;

constexpr std::array<Substituicao, 3> kEditor = {{{"?", " "}, {"\x1F"sv, ""}, {"\x96", "-"}}};
constexpr std::array<Substituicao, 3> kImportacao = {{{"?", " <br>"}, {"\x1F"sv, ""}, {"\x96", "-"}}};

// Whether every row looks for one byte of its own that no replacement holds: then replacing each
// byte of the text by its row's replacement, in one pass, gives what the rows one after the other give.
bool ByteAByte(Tabela tabela) {
    for (const Substituicao& linha : tabela) {
        if (linha.busca.size() != 1)
            return false;
        for (const Substituicao& outra : tabela)
            if ((&outra != &linha && outra.busca == linha.busca) ||
                outra.troca.find(linha.busca[0]) != std::string_view::npos)
                return false;
    }
    return true;
}

// The next (or, backwards, the previous) occurrence of any of a few bytes, each byte's own occurrence
// looked for again only once passed: one memchr pass over the text per byte.
class Ocorrencias {
  public:
    Ocorrencias(std::string_view texto, const std::vector<const Substituicao*>& linhas, bool paraTras)
        : texto_(texto), linhas_(linhas), paraTras_(paraTras), proxima_(linhas.size()) {
        for (std::size_t i = 0; i < linhas_.size(); ++i)
            proxima_[i] = Procura(i, paraTras_ ? texto_.size() : 0);
    }

    // The offset of the nearest occurrence and its row; npos when there is none left.
    std::size_t Proxima(const Substituicao*& linha) {
        std::size_t melhor = std::string_view::npos;
        for (std::size_t i = 0; i < linhas_.size(); ++i)
            if (proxima_[i] != std::string_view::npos &&
                (melhor == std::string_view::npos ||
                 (paraTras_ ? proxima_[i] > proxima_[melhor] : proxima_[i] < proxima_[melhor])))
                melhor = i;
        if (melhor == std::string_view::npos)
            return std::string_view::npos;
        const std::size_t p = proxima_[melhor];
        linha = linhas_[melhor];
        proxima_[melhor] = Procura(melhor, paraTras_ ? p : p + 1);
        return p;
    }

  private:
    // Forwards: the first occurrence at or after `de`; backwards: the last one before `de`.
    std::size_t Procura(std::size_t i, std::size_t de) const {
        const char c = linhas_[i]->busca[0];
        const void* achado = paraTras_ ? ::memrchr(texto_.data(), c, de)
                                       : std::memchr(texto_.data() + de, c, texto_.size() - de);
        return achado ? static_cast<std::size_t>(static_cast<const char*>(achado) - texto_.data())
                      : std::string_view::npos;
    }

    std::string_view texto_;
    const std::vector<const Substituicao*>& linhas_;
    bool paraTras_;
    std::vector<std::size_t> proxima_;
};

// Rows whose replacement is no longer than the byte, front to back: what is written never passes what
// is still to be read.
void Encurtar(Texto& texto, const std::vector<const Substituicao*>& linhas) {
    if (linhas.empty())
        return;
    Ocorrencias ocorrencias(texto, linhas, false);
    const Substituicao* linha = nullptr;
    std::size_t lido = 0, escrito = 0;
    for (std::size_t p = ocorrencias.Proxima(linha); p != std::string_view::npos;
         p = ocorrencias.Proxima(linha)) {
        if (escrito != lido)
            std::memmove(texto.data() + escrito, texto.data() + lido, p - lido);
        escrito += p - lido;
        std::memcpy(texto.data() + escrito, linha->troca.data(), linha->troca.size());
        escrito += linha->troca.size();
        lido = p + 1;
    }
    if (escrito != lido)
        std::memmove(texto.data() + escrito, texto.data() + lido, texto.size() - lido);
    texto.resize(escrito + (texto.size() - lido));
}

// Rows whose replacement is longer, back to front once the text has its new size: what is written
// never reaches what is still to be read.
void Alongar(Texto& texto, const std::vector<const Substituicao*>& linhas) {
    if (linhas.empty())
        return;
    std::size_t acrescimo = 0;
    for (const Substituicao* linha : linhas)
        acrescimo += cp1252::ContaByte(texto, linha->busca[0]) * (linha->troca.size() - 1);
    if (acrescimo == 0)
        return;
    const std::size_t antes = texto.size();
    if (texto.capacity() < antes + acrescimo)
        cp1252::ReservarTexto(texto, antes + acrescimo);
    texto.resize(antes + acrescimo);
    Ocorrencias ocorrencias(std::string_view(texto).substr(0, antes), linhas, true);
    const Substituicao* linha = nullptr;
    std::size_t lido = antes, escrito = texto.size();
    for (std::size_t p = ocorrencias.Proxima(linha); p != std::string_view::npos;
         p = ocorrencias.Proxima(linha)) {
        const std::size_t trecho = lido - (p + 1);
        escrito -= trecho;
        std::memmove(texto.data() + escrito, texto.data() + p + 1, trecho);
        escrito -= linha->troca.size();
        std::memcpy(texto.data() + escrito, linha->troca.data(), linha->troca.size());
        lido = p;
    }
}

}  // namespace

const Tabela TabelaLimpezaEditor{kEditor};
const Tabela TabelaLimpezaImportacao{kImportacao};

Texto LimparCaracteres(Texto texto, Tabela tabela) {
    if (!ByteAByte(tabela))
        return AplicaTabela(std::move(texto), tabela);
    std::vector<const Substituicao*> curtas, longas;
    for (const Substituicao& linha : tabela)
        (linha.troca.size() <= 1 ? curtas : longas).push_back(&linha);
    Encurtar(texto, curtas);
    Alongar(texto, longas);
    return texto;
}

}  // namespace quizarno::text
