#include "text/tabela.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "cp1252/reserva.h"

namespace quizarno::text {
namespace {

// From this size on a text is worth a count of its bytes.
constexpr std::size_t kTextoGrande = 4096;
// Reserved beyond the text's size for what the rows insert; pages untouched by a write cost nothing.
constexpr std::size_t kFolga = 64;

std::size_t Byte(char c) {
    return static_cast<unsigned char>(c);
}

// The rows' filters. Each says whether a row can occur in the text (false is a proof that it cannot)
// and which byte of the row to search from, and learns what a row's replacements changed.

// For a small text: no filter at all when the table is short; otherwise the pairs of adjacent bytes
// the text holds, hashed into 4096 flags (a pair may be reported that is not there, never the reverse).
// After a row has replaced, only what its replacements brought in is marked: the bits of what they took
// out stay, which costs at most a search. A row is searched from its byte that exam text holds least.
class FiltroPares {
  public:
    FiltroPares(std::string_view texto, Tabela tabela) : ativo_(tabela.size() > kLinhasParaPares) {
        if (ativo_) {
            pares_.fill(0);
            Marca(texto, 0, texto.size());
        }
    }

    // A one-byte search string has no pair: it is always searched.
    bool PodeOcorrer(std::string_view busca) const {
        for (std::size_t i = 1; ativo_ && i < busca.size(); ++i)
            if (!Tem(Par(busca[i - 1], busca[i])))
                return false;
        return true;
    }

    std::size_t Indice(std::string_view busca) const { return cp1252::ByteMenosComum(busca); }

    // `texto` is the new text; `posicoes` where each replacement `linha.troca` stands in it.
    void Aplicou(std::string_view texto, const Substituicao& linha, const std::vector<std::size_t>& posicoes,
                 std::size_t) {
        for (const std::size_t p : posicoes)
            Marca(texto, p, std::min(p + linha.troca.size() + 1, texto.size()));
    }

    bool QuerPosicoes() const { return ativo_; }

  private:
    // Marks the pairs that end in texto[de, ate).
    void Marca(std::string_view texto, std::size_t de, std::size_t ate) {
        for (std::size_t i = std::max<std::size_t>(de, 1); i < ate; ++i)
            Liga(Par(texto[i - 1], texto[i]));
    }
    // One byte per pair rather than one bit: marking is then a store that waits on no load.
    void Liga(std::size_t i) { pares_[i] = 1; }
    bool Tem(std::size_t i) const { return pares_[i] != 0; }
    static std::size_t Par(char a, char b) { return ((Byte(a) << 5) ^ Byte(b)) % 4096; }

    bool ativo_;
    std::array<unsigned char, 4096> pares_;  // cleared and filled only when active
};

// For a large text: the count of each byte, kept exact while rows run, so that "a byte the row needs is
// missing" is a proof that the row cannot match; a row is searched from its byte the text holds least.
class FiltroContagem {
  public:
    FiltroContagem(std::string_view texto, Tabela) {
        for (char c : texto)
            ++contagem_[Byte(c)];
    }

    bool PodeOcorrer(std::string_view busca) const {
        for (char b : busca) {
            std::size_t precisa = 0;
            for (char c : busca)
                precisa += c == b;
            if (precisa > contagem_[Byte(b)])
                return false;
        }
        return true;
    }

    std::size_t Indice(std::string_view busca) const {
        std::size_t melhor = 0;
        for (std::size_t i = 1; i < busca.size(); ++i)
            if (contagem_[Byte(busca[i])] < contagem_[Byte(busca[melhor])])
                melhor = i;
        return melhor;
    }

    void Aplicou(std::string_view, const Substituicao& linha, const std::vector<std::size_t>&,
                 std::size_t trocas) {
        for (char c : linha.busca)
            contagem_[Byte(c)] -= trocas;
        for (char c : linha.troca)
            contagem_[Byte(c)] += trocas;
    }

    bool QuerPosicoes() const { return false; }

  private:
    std::array<std::size_t, 256> contagem_{};
};

// Each row that matches writes the whole text into the other buffer, and the two swap. Room for the
// rows' growth is reserved once, so that rows after the first reuse both buffers.
template <class Filtro>
void Aplica(Texto& texto, Tabela tabela, Texto& saida) {
    Filtro filtro(texto, tabela);
    std::vector<std::size_t> posicoes;  // where each replacement stands in the new text, if asked for
    for (const Substituicao& linha : tabela) {
        if (linha.busca.empty() || !filtro.PodeOcorrer(linha.busca))
            continue;
        const std::size_t k = filtro.Indice(linha.busca);
        // The next occurrence from `de` on that the row replaces.
        const auto proxima = [&](std::size_t de) {
            std::size_t p = cp1252::BuscaPeloByte(texto, linha.busca, k, de);
            while (linha.semLetraAntes && p != std::string_view::npos && p > 0 &&
                   cp1252::EhLetra(texto[p - 1]))
                p = cp1252::BuscaPeloByte(texto, linha.busca, k, p + 1);
            return p;
        };
        std::size_t p = proxima(0);
        if (p == std::string_view::npos)
            continue;
        saida.clear();
        if (saida.capacity() < texto.size() + kFolga)
            cp1252::ReservarTexto(saida, texto.size() + texto.size() / 4 + kFolga);
        posicoes.clear();
        std::size_t de = 0, trocas = 0;
        while (p != std::string_view::npos) {
            saida.append(texto, de, p - de);
            if (filtro.QuerPosicoes())
                posicoes.push_back(saida.size());
            saida.append(linha.troca);
            de = p + linha.busca.size();
            ++trocas;
            p = proxima(de);
        }
        saida.append(texto, de, Texto::npos);
        texto.swap(saida);
        filtro.Aplicou(texto, linha, posicoes, trocas);
    }
}

}  // namespace

Texto AplicaTabela(Texto texto, Tabela tabela) {
    Texto rascunho;
    AplicaTabela(texto, tabela, rascunho);
    return texto;
}

void AplicaTabela(Texto& texto, Tabela tabela, Texto& rascunho) {
    if (texto.size() >= kTextoGrande && tabela.size() > kLinhasSemContagem)
        Aplica<FiltroContagem>(texto, tabela, rascunho);
    else
        Aplica<FiltroPares>(texto, tabela, rascunho);
}

Texto AplicaTabelaLiteral(Texto texto, Tabela tabela) {
    for (const Substituicao& linha : tabela) {
        if (!linha.semLetraAntes) {
            cp1252::SubstituiTodos(texto, linha.busca, linha.troca);
            continue;
        }
        Texto r;
        std::size_t i = 0;
        while (i < texto.size()) {
            const bool aqui = !linha.busca.empty() &&
                              texto.compare(i, linha.busca.size(), linha.busca) == 0 &&
                              (i == 0 || !cp1252::EhLetra(texto[i - 1]));
            if (aqui) {
                r += linha.troca;
                i += linha.busca.size();
            } else {
                r += texto[i++];
            }
        }
        texto = std::move(r);
    }
    return texto;
}

}  // namespace quizarno::text
