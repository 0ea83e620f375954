#include "import/remocao_de_tags.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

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
// the pieces that joined later, only while what was walked is the end of a tag used since that piece
// joined.

namespace quizarno::import {
namespace {

// True when no "<" stands between another "<" and the ">" that closes it. Then every tag is a "<" up to
// the next ">" with no "<" inside, removing one joins nothing into a new tag, and the rounds remove every
// such span, each in one of them.
bool TagsSimples(std::string_view texto) {
    bool aberta = false;
    for (char c : texto) {
        if (c == '<') {
            if (aberta)
                return false;
            aberta = true;
        } else if (c == '>') {
            aberta = false;
        }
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

// Polynomial hashing modulo 2^61 - 1. Equal texts always hash alike; a collision between different texts
// is caught where it would matter (see Remocao::Executa), so the result never depends on the base.
__extension__ using U128 = unsigned __int128;
constexpr std::uint64_t kPrimo = (std::uint64_t{1} << 61) - 1;

std::uint64_t Mult(std::uint64_t a, std::uint64_t b) {
    const U128 p = static_cast<U128>(a) * b;
    const std::uint64_t r = (static_cast<std::uint64_t>(p) & kPrimo) + static_cast<std::uint64_t>(p >> 61);
    return r >= kPrimo ? r - kPrimo : r;
}

std::uint64_t Soma(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t r = a + b;
    return r >= kPrimo ? r - kPrimo : r;
}

std::uint64_t Peso(char c) {
    return static_cast<std::uint64_t>(static_cast<unsigned char>(c)) + 1;
}

// Open addressing from a hash value to a value; grows at half full. Key and value share a slot, and a
// small filter (two bits of one word per key) answers most look-ups of absent keys without touching the
// slots: on a large table each slot visited is a cache miss.
template <typename V>
class TabelaHash {
  public:
    V* Acha(std::uint64_t chave) {
        if (casas_.empty() || !NoFiltro(chave))
            return nullptr;
        for (std::size_t i = Casa(chave);; i = (i + 1) & mascara_) {
            if (casas_[i].chave == chave + 1)
                return &casas_[i].valor;
            if (casas_[i].chave == 0)
                return nullptr;
        }
    }

    // The value under `chave`, put there as `inicial` when absent.
    V& Poe(std::uint64_t chave, V inicial) {
        if (2 * (usados_ + 1) > casas_.size())
            Cresce();
        for (std::size_t i = Casa(chave);; i = (i + 1) & mascara_) {
            if (casas_[i].chave == chave + 1)
                return casas_[i].valor;
            if (casas_[i].chave == 0) {
                casas_[i] = {chave + 1, inicial};  // hash values stay below 2^61: 0 marks a free slot
                ++usados_;
                const std::uint64_t m = Mistura(chave);
                filtro_[(m >> 12) & mascaraFiltro_] |= BitsDoFiltro(m);
                return casas_[i].valor;
            }
        }
    }

  private:
    struct Casa_ {
        std::uint64_t chave = 0;
        V valor{};
    };

    // The hash values of texts that differ in a few bytes form lattices: mixing them first keeps linear
    // probing from piling them into long runs.
    static std::uint64_t Mistura(std::uint64_t chave) {
        chave += 0x9e3779b97f4a7c15ULL;
        chave = (chave ^ (chave >> 30)) * 0xbf58476d1ce4e5b9ULL;
        chave = (chave ^ (chave >> 27)) * 0x94d049bb133111ebULL;
        return chave ^ (chave >> 31);
    }

    std::size_t Casa(std::uint64_t chave) const {
        return static_cast<std::size_t>(Mistura(chave) >> deslocamento_);
    }

    // The low bits of the mixed value pick the filter's two bits, the next ones its word.
    static std::uint64_t BitsDoFiltro(std::uint64_t misturada) {
        return (std::uint64_t{1} << (misturada & 63)) | (std::uint64_t{1} << ((misturada >> 6) & 63));
    }

    bool NoFiltro(std::uint64_t chave) const {
        const std::uint64_t m = Mistura(chave);
        const std::uint64_t bits = BitsDoFiltro(m);
        return (filtro_[(m >> 12) & mascaraFiltro_] & bits) == bits;
    }

    void Cresce() {
        std::vector<Casa_> antigas = std::move(casas_);
        const std::size_t tamanho = antigas.empty() ? 64 : 2 * antigas.size();
        casas_.assign(tamanho, Casa_{});
        filtro_.assign(tamanho / 16, 0);  // 4 bits a slot: 8 or more a key
        mascaraFiltro_ = filtro_.size() - 1;
        mascara_ = tamanho - 1;
        deslocamento_ = 64 - std::countr_zero(tamanho);
        usados_ = 0;
        for (const Casa_& c : antigas)
            if (c.chave != 0)
                Poe(c.chave - 1, c.valor);
    }

    std::vector<Casa_> casas_;
    std::vector<std::uint64_t> filtro_;
    std::size_t mascaraFiltro_ = 0;
    std::size_t usados_ = 0;
    std::size_t mascara_ = 0;
    int deslocamento_ = 64;
};

// One run of the scan with one hash base. `Indice` holds rounds and offsets into the tags' bytes.
template <typename Indice>
class Remocao {
  public:
    explicit Remocao(std::uint64_t base) : base_(base) {}

    // False when two different texts met under one hash value: the caller runs again with another base.
    bool Executa(std::string_view texto, Texto& saida) {
        saida_.reserve(texto.size());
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
        std::uint64_t hash = 0, potencia = 1;
        std::size_t i = saida_.size(), andado = 0, menores = menoresPendentes_;
        std::size_t regiao = segmento_;  // bytes left in the part being walked
        std::size_t k = pecas_.size();
        Indice desde = 1;  // the part belongs to the segment from this round on
        std::size_t limite = 0;
        bool emPeca = false;
        // A tag starts with "<": past the last "<" of the pending text nothing more can be found.
        while (menores > 0) {
            if (regiao == 0) {
                const Peca& p = pecas_[--k];
                desde = p.rodada + 1;
                if (desde > melhor)
                    break;  // what is further left joined too late to do better
                regiao = p.tamanho;
                limite = MaiorDesde(desde);
                emPeca = true;
                if (andado >= limite)
                    break;
                if (!comSufixos_)
                    PreparaSufixos();
                continue;
            }
            if (emPeca && andado >= limite)
                break;
            const char c = saida_[--i];
            --regiao;
            hash = Soma(Mult(Peso(c), potencia), hash);
            potencia = Mult(potencia, base_);
            ++andado;
            if (emPeca) {
                const Indice* uso = sufixos_.Acha(hash);
                if (!uso || *uso < desde)
                    break;  // no tag used since this piece joined ends with what was walked
            }
            if (c != '<')
                continue;
            --menores;
            if (const Tag* t = tabelaTags_.Acha(hash); t && Tamanho(*t) == andado) {
                const Indice r = PrimeiraDesde(*t, desde);
                if (r < melhor) {
                    melhor = r;
                    tamanhoMelhor = andado;
                    inicioMelhor = t->inicio;
                }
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

    bool Registra(std::string_view tag) {
        std::uint64_t hash = 0;
        for (char c : tag)
            hash = Soma(Mult(hash, base_), Peso(c));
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
            tabelaTags_.Poe(hash, {static_cast<Indice>(bytesTags_.size()), rodadas_});
            bytesTags_.append(tag);
        }
        while (!maiores_.empty() && maiores_.back().tamanho <= tamanho)
            maiores_.pop_back();
        maiores_.push_back({rodadas_, tamanho});
        if (comSufixos_)
            AnotaSufixos(tag, rodadas_);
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

    Indice UltimaRodada(const Tag& t) const {
        return t.rodada & kRepetida ? repeticoes_[t.rodada & ~kRepetida].back() : t.rodada;
    }

    // The longest tag used in a round from `desde` on (0 when none).
    std::size_t MaiorDesde(Indice desde) const {
        const auto p = std::lower_bound(maiores_.begin(), maiores_.end(), desde,
                                        [](const Comprimento& c, Indice d) { return c.rodada < d; });
        return p == maiores_.end() ? 0 : p->tamanho;
    }

    // Every end of `tag` remembers the last round of a tag that ends with it.
    void AnotaSufixos(std::string_view tag, Indice rodada) {
        std::uint64_t hash = 0, potencia = 1;
        for (std::size_t i = tag.size(); i-- > 0;) {
            hash = Soma(Mult(Peso(tag[i]), potencia), hash);
            potencia = Mult(potencia, base_);
            Indice& uso = sufixos_.Poe(hash, 0);
            uso = std::max(uso, rodada);
        }
    }

    // Built the first time a walk goes into a piece: most texts never need it. The tags are taken in the
    // order they were met: in the order of a hash table's slots they would pile up in the growing one.
    void PreparaSufixos() {
        comSufixos_ = true;
        for (std::size_t i = 0; i < bytesTags_.size();) {
            Indice tamanho;
            std::memcpy(&tamanho, bytesTags_.data() + i, sizeof tamanho);
            i += sizeof tamanho;
            const std::string_view tag = std::string_view(bytesTags_).substr(i, tamanho);
            std::uint64_t hash = 0;
            for (char c : tag)
                hash = Soma(Mult(hash, base_), Peso(c));
            AnotaSufixos(tag, UltimaRodada(*tabelaTags_.Acha(hash)));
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
    std::vector<std::vector<Indice>> repeticoes_;
    std::vector<Comprimento> maiores_;  // rounds rising, lengths falling: the longest tag since a round
    bool comSufixos_ = false;
    TabelaHash<Indice> sufixos_;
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

}  // namespace quizarno::import
