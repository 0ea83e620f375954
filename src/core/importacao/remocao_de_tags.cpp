#include "importacao/remocao_de_tags.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "importacao/hash_de_textos.h"

// Why one scan gives the result of the rounds.
//
// Cut the text at every ">": segments s0 > s1 > ... > sm. A tag is "<" + u + ">" with no ">" in u, so
// every occurrence of it is the end of one segment and the ">" after it: a round with tag w + ">" takes w
// and its ">" off every segment (but the last) that ends with w, and what is left of that segment joins
// the next one. Call the ">" after segment j "boundary j", and the text between the boundary standing
// before it and boundary j "j's segment". Then:
//  (a) while boundary j stands, sj is intact and j's segment only grows at its left end (when the
//      boundary before it falls, what that one kept goes in front). So for a fixed w, "j's segment ends
//      with w" turns true once its length reaches |w| with the right bytes, and stays true.
//  (b) Nothing before the first "<" ever changes: the boundary that closes a round's tag (the "front")
//      lies further right at every round, and every boundary before it has fallen or holds no "<" and
//      stands for good.
// So the boundaries can be settled left to right. When the scan reaches boundary j, the rounds whose front
// lies before it are known (tags w1 ... wr); by (a), j falls at the first round t <= r such that wt is a
// suffix of the pending text (all that is left after the last boundary standing) and the "<" that starts
// wt had already joined j's segment at round t. With no such round, j is the front of round r + 1 when the
// pending text holds a "<" (its tag is the pending text from its first "<"), and stands for good otherwise.
// Nothing else can make j fall: the rounds after r are settled by boundaries further right, and by (b)
// their tags never end a segment that lies before their front.
//
// The pending text is the end of the output, held as a stack: a fall removes its last |w| bytes, and the
// stack remembers from which round each piece of it belongs to the segment being settled. Each byte is
// removed once; looking for the round at which j falls walks back from the ">" over j's own bytes and, in
// the pieces that joined later, only while what was walked may be the end of a tag and is no longer
// than the longest tag used since that piece joined.

namespace quizarno::importacao {
namespace {

using hash::DeTras;
using hash::FiltroDeFins;
using hash::kPrimo;
using hash::TabelaHash;

// True when no "<" stands between another "<" and the ">" that closes it. Then every tag is a "<" up to
// the next ">" with no "<" inside, removing one joins nothing into a new tag, and the rounds remove every
// such span, each in one of them.
bool TagsSimples(std::string_view texto) {
    // Hops from one "<" to the next: the ">" that closes it must come first.
    constexpr auto npos = std::string_view::npos;
    for (std::size_t a = texto.find('<'); a != npos;) {
        const std::size_t proximo = texto.find('<', a + 1);
        if (proximo == npos)
            return true;
        const std::size_t fecha = texto.find('>', a + 1);
        if (fecha == npos || proximo < fecha)
            return false;
        a = proximo;
    }
    return true;
}

// Every "<"…">" span removed; a "<" with no ">" after it keeps the rest as it is.
Texto RemoveTagsSimples(std::string_view texto) {
    Texto r;
    r.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        const std::size_t a = texto.find('<', i);
        const std::size_t b = a == std::string_view::npos ? a : texto.find('>', a + 1);
        if (b == std::string_view::npos) {
            r.append(texto.substr(i));
            break;
        }
        r.append(texto.substr(i, a - i));
        i = b + 1;
    }
    return r;
}

// One run of the scan with one hash base. `Indice` holds rounds and offsets into the tags' bytes.
template <typename Indice>
class Remocao {
  public:
    explicit Remocao(std::uint64_t base) : base_(base) {}

    // False when two different texts met under one hash value: the caller runs again with another base.
    bool Executa(std::string_view texto, Texto& saida) {
        saida_.reserve(texto.size());
        // Every tag's bytes were removed from the text, and each round's tag was closed by a ">" of its own:
        // room for all of them and their lengths, so that the tags' bytes are never moved.
        const auto fechos = static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '>'));
        bytesTags_.reserve(texto.size() + fechos * sizeof(Indice));
        std::size_t i = 0;
        while (i < texto.size()) {
            const void* achado = std::memchr(texto.data() + i, '>', texto.size() - i);
            const std::size_t fim =
                achado ? static_cast<std::size_t>(static_cast<const char*>(achado) - texto.data())
                       : texto.size();
            const std::string_view trecho = texto.substr(i, fim - i);
            const auto menores = static_cast<std::size_t>(std::count(trecho.begin(), trecho.end(), '<'));
            saida_.append(trecho);
            segmento_ += trecho.size();
            menoresSegmento_ += menores;
            menoresPendentes_ += menores;
            if (fim < texto.size() && !Fronteira())
                return false;
            i = fim + 1;
        }
        saida = std::move(saida_);
        return true;
    }

  private:
    static constexpr Indice kNenhuma = std::numeric_limits<Indice>::max();
    static constexpr Indice kRepetida = Indice{1} << (std::numeric_limits<Indice>::digits - 1);

    // A tag, in tabelaTags_ under the hash of its text. Its length stands before its bytes in bytesTags_.
    struct Tag {
        Indice inicio;  // of its bytes in bytesTags_
        Indice rodada;  // its round, or kRepetida | its index in repeticoes_ once used in a second round
    };
    // Part of the pending text, left of the segment being read: it belongs to the segment of the
    // boundary being settled from round `rodada` + 1 on.
    struct Peca {
        Indice rodada;
        std::size_t tamanho;
        std::size_t menores;
    };
    struct Comprimento {
        Indice rodada;
        Indice tamanho;
    };
    struct Candidato {
        std::uint64_t hash;
        std::size_t andado;
    };

    // The ">" just read: settles its boundary.
    bool Fronteira() {
        if (menoresPendentes_ == 0) {  // stands for good
            saida_ += '>';
            pecas_.clear();
            segmento_ = menoresSegmento_ = 0;
            return true;
        }
        Indice melhor = kNenhuma;  // the first round that takes this boundary
        std::size_t tamanhoMelhor = 0, inicioMelhor = 0;
        // Is the last `andado` bytes' text (hash `h`) a tag used since round `desde`, and so a better fall?
        const auto considera = [&](std::uint64_t h, std::size_t andado, Indice desde) {
            if (const Tag* t = tabelaTags_.Acha(h); t && Tamanho(*t) == andado) {
                const Indice r = PrimeiraDesde(*t, desde);
                if (r < melhor) {
                    melhor = r;
                    tamanhoMelhor = andado;
                    inicioMelhor = t->inicio;
                }
            }
        };
        DeTras hash(base_);  // of the text walked back over from the ">"
        std::size_t i = saida_.size(), andado = 0, menores = menoresPendentes_;
        // The boundary's own segment: each "<" in it starts a candidate from the first round on. Their
        // look-ups are asked of memory a few at a time and answered after, so that their cache misses
        // overlap.
        Candidato candidatos[16];
        std::size_t qtd = 0;
        const auto responde = [&] {
            for (std::size_t c = 0; c < qtd; ++c)
                considera(candidatos[c].hash, candidatos[c].andado, 1);
            qtd = 0;
        };
        const bool haTags = rodadas_ > 0;
        for (std::size_t regiao = segmento_; regiao > 0 && menores > 0; --regiao) {
            const char c = saida_[--i];
            hash.Poe(c);
            ++andado;
            if (c == '<') {
                --menores;
                if (!haTags || !ComecoDeTag(i, andado))
                    continue;
                tabelaTags_.Antecipa(hash.Valor());
                candidatos[qtd++] = {hash.Valor(), andado};
                if (qtd == std::size(candidatos))
                    responde();
            }
        }
        responde();
        // The pieces that joined it later, each from the round after its own. A tag starts with "<": past
        // the last "<" of the pending text nothing more can be found.
        std::size_t k = pecas_.size(), regiao = 0, limite = 0;
        Indice desde = 1;
        while (menores > 0) {
            if (regiao == 0) {
                const Peca& p = pecas_[--k];
                desde = p.rodada + 1;
                if (desde >= melhor)
                    break;  // what is further left joined too late to do better: its rounds start at `desde`
                regiao = p.tamanho;
                limite = MaiorDesde(desde);
                if (andado >= limite)
                    break;
                if (!comFins_)
                    PreparaFins();
                continue;
            }
            if (andado >= limite)
                break;
            const char c = saida_[--i];
            --regiao;
            hash.Poe(c);
            ++andado;
            if (!fins_.Talvez(hash.Valor()))
                break;  // no tag ends with what was walked
            if (c == '<') {
                --menores;
                if (ComecoDeTag(i, andado))
                    considera(hash.Valor(), andado, desde);
            }
        }
        if (melhor != kNenhuma) {
            const std::size_t de = saida_.size() - tamanhoMelhor;
            if (saida_.compare(de, tamanhoMelhor, bytesTags_, inicioMelhor, tamanhoMelhor) != 0)
                return false;
            const auto menoresTag = static_cast<std::size_t>(
                std::count(saida_.begin() + static_cast<std::ptrdiff_t>(de), saida_.end(), '<'));
            Cai(melhor, tamanhoMelhor, menoresTag);
            return true;
        }
        // The front of a new round: its tag is the pending text from its first "<".
        std::size_t q = saida_.size();
        for (std::size_t vistos = 0; vistos < menoresPendentes_;)
            if (saida_[--q] == '<')
                ++vistos;
        ++rodadas_;
        if (!Registra(std::string_view(saida_).substr(q)))
            return false;
        Cai(rodadas_, saida_.size() - q, menoresPendentes_);
        return true;
    }

    // The boundary falls at `rodada`, taking the last `tamanho` bytes (`menores` "<" among them).
    void Cai(Indice rodada, std::size_t tamanho, std::size_t menores) {
        std::size_t resto = segmento_, restoMenores = menoresSegmento_;
        while (!pecas_.empty() && pecas_.back().rodada < rodada) {
            resto += pecas_.back().tamanho;
            restoMenores += pecas_.back().menores;
            pecas_.pop_back();
        }
        resto -= tamanho;
        restoMenores -= menores;
        saida_.resize(saida_.size() - tamanho);
        menoresPendentes_ -= menores;
        segmento_ = menoresSegmento_ = 0;
        if (resto == 0)
            return;
        if (!pecas_.empty() && pecas_.back().rodada == rodada) {
            pecas_.back().tamanho += resto;
            pecas_.back().menores += restoMenores;
        } else {
            pecas_.push_back({rodada, resto, restoMenores});
        }
    }

    // The byte after a tag's "<" (256 for a tag that is a "<" alone): a set of them, small enough to stay
    // in the cache, spares the look-up of most texts that are no tag.
    static std::size_t Segundo(std::string_view tag) {
        return tag.size() < 2 ? 256 : static_cast<unsigned char>(tag[1]);
    }
    // May the `tamanho` bytes of saida_ from `i` on (starting with "<") be a tag?
    bool ComecoDeTag(std::size_t i, std::size_t tamanho) const {
        const std::size_t s = Segundo(std::string_view(saida_).substr(i, tamanho));
        return (segundos_[s / 64] >> (s % 64)) & 1;
    }

    bool Registra(std::string_view tag) {
        const std::uint64_t hash = hash::De(tag, base_);
        const auto tamanho = static_cast<Indice>(tag.size());
        if (Tag* t = tabelaTags_.Acha(hash)) {
            if (Tamanho(*t) != tamanho || bytesTags_.compare(t->inicio, tamanho, tag) != 0)
                return false;
            if (!(t->rodada & kRepetida)) {
                repeticoes_.push_back({t->rodada});
                t->rodada = kRepetida | static_cast<Indice>(repeticoes_.size() - 1);
            }
            repeticoes_[t->rodada & ~kRepetida].push_back(rodadas_);
        } else {
            bytesTags_.append(reinterpret_cast<const char*>(&tamanho), sizeof tamanho);
            tabelaTags_.PoeAdiante(hash, {static_cast<Indice>(bytesTags_.size()), rodadas_});
            bytesTags_.append(tag);
            const std::size_t s = Segundo(tag);
            segundos_[s / 64] |= std::uint64_t{1} << (s % 64);
            if (comFins_)
                AnotaFins(tag);
        }
        while (!maiores_.empty() && maiores_.back().tamanho <= tamanho)
            maiores_.pop_back();
        maiores_.push_back({rodadas_, tamanho});
        return true;
    }

    std::size_t Tamanho(const Tag& t) const {
        Indice tamanho;
        std::memcpy(&tamanho, bytesTags_.data() + t.inicio - sizeof tamanho, sizeof tamanho);
        return tamanho;
    }

    Indice PrimeiraDesde(const Tag& t, Indice desde) const {
        if (!(t.rodada & kRepetida))
            return t.rodada >= desde ? t.rodada : kNenhuma;
        const std::vector<Indice>& r = repeticoes_[t.rodada & ~kRepetida];
        const auto p = std::lower_bound(r.begin(), r.end(), desde);
        return p == r.end() ? kNenhuma : *p;
    }

    // The longest tag used in a round from `desde` on (0 when none).
    std::size_t MaiorDesde(Indice desde) const {
        const auto p = std::lower_bound(maiores_.begin(), maiores_.end(), desde,
                                        [](const Comprimento& c, Indice d) { return c.rodada < d; });
        return p == maiores_.end() ? 0 : p->tamanho;
    }

    // Puts every end of `tag` in the filter, made anew with the ends of every tag when it is full.
    void AnotaFins(std::string_view tag) {
        if (fins_.Cheio(tag.size()))
            return PreparaFins();
        DeTras fim(base_);
        for (std::size_t i = tag.size(); i-- > 0;) {
            fim.Poe(tag[i]);
            fins_.Poe(fim.Valor());
        }
    }

    // Built the first time a walk goes into a piece: most texts never need it.
    void PreparaFins() {
        comFins_ = true;
        fins_.Refaz(bytesTags_.size());
        for (std::size_t i = 0; i < bytesTags_.size();) {
            Indice tamanho;
            std::memcpy(&tamanho, bytesTags_.data() + i, sizeof tamanho);
            i += sizeof tamanho;
            DeTras fim(base_);
            for (std::size_t k = i + tamanho; k-- > i;) {
                fim.Poe(bytesTags_[k]);
                fins_.Poe(fim.Valor());
            }
            i += tamanho;
        }
    }

    std::uint64_t base_;
    Texto saida_;
    std::size_t menoresPendentes_ = 0;
    std::size_t segmento_ = 0;  // bytes read since the last ">", at the end of saida_
    std::size_t menoresSegmento_ = 0;
    std::vector<Peca> pecas_;  // left to right: later rounds first
    Indice rodadas_ = 0;
    Texto bytesTags_;
    TabelaHash<Tag> tabelaTags_;
    std::uint64_t segundos_[5] = {};  // Segundo of every tag, as bits
    std::vector<std::vector<Indice>> repeticoes_;
    std::vector<Comprimento> maiores_;  // rounds rising, lengths falling: the longest tag since a round
    bool comFins_ = false;
    FiltroDeFins fins_;
};

}  // namespace

std::optional<Texto> RemoveTagsComBase(std::string_view texto, std::uint64_t base) {
    Texto saida;
    // Rounds and tag offsets stay below the text's length.
    const bool feito = texto.size() < std::numeric_limits<std::uint32_t>::max() / 2
                           ? Remocao<std::uint32_t>(base).Executa(texto, saida)
                           : Remocao<std::uint64_t>(base).Executa(texto, saida);
    if (!feito)
        return std::nullopt;
    return saida;
}

Texto RemoveTags(std::string_view texto) {
    if (TagsSimples(texto))
        return RemoveTagsSimples(texto);
    std::mt19937_64 gerador(0x51a7);
    for (;;) {
        if (std::optional<Texto> saida = RemoveTagsComBase(texto, 256 + gerador() % (kPrimo - 512)))
            return std::move(*saida);
    }
}

}  // namespace quizarno::importacao
