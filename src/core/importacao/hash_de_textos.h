#pragma once
// The hashing under the one-scan tag removal (remocao_de_tags.cpp): polynomial hash values of texts, an
// open-addressing table keyed by them and a Bloom filter of them. Windows-1252 bytes; no text is kept
// here, only hash values and what the caller stores with them.
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace quizarno::importacao::hash {

// Polynomial hashing modulo 2^61 - 1. Equal texts always hash alike; wherever a hash value decides the
// result, the tag removal compares the texts themselves, so a collision costs a run, never a wrong text.
__extension__ using U128 = unsigned __int128;
constexpr std::uint64_t kPrimo = (std::uint64_t{1} << 61) - 1;

inline std::uint64_t Mult(std::uint64_t a, std::uint64_t b) {
    const U128 p = static_cast<U128>(a) * b;
    const std::uint64_t r = (static_cast<std::uint64_t>(p) & kPrimo) + static_cast<std::uint64_t>(p >> 61);
    return r >= kPrimo ? r - kPrimo : r;
}

inline std::uint64_t Soma(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t r = a + b;
    return r >= kPrimo ? r - kPrimo : r;
}

inline std::uint64_t Peso(char c) {
    return static_cast<std::uint64_t>(static_cast<unsigned char>(c)) + 1;
}

// The hash value of `texto`: the sum of (byte + 1) * base^k, k counted from its last byte.
inline std::uint64_t De(std::string_view texto, std::uint64_t base) {
    std::uint64_t h = 0;
    for (char c : texto)
        h = Soma(Mult(h, base), Peso(c));
    return h;
}

// The hash value of a text read from its end towards its start, one byte at a time.
class DeTras {
  public:
    explicit DeTras(std::uint64_t base) : base_(base) {}
    // The text is now `c` followed by what was read.
    void Poe(char c) {
        valor_ = Soma(Mult(Peso(c), potencia_), valor_);
        potencia_ = Mult(potencia_, base_);
    }
    std::uint64_t Valor() const { return valor_; }

  private:
    std::uint64_t base_;
    std::uint64_t valor_ = 0;
    std::uint64_t potencia_ = 1;
};

// The hash values of texts that differ in a few bytes form lattices: mixing them first keeps the tables
// below from piling them up.
inline std::uint64_t Mistura(std::uint64_t chave) {
    chave += 0x9e3779b97f4a7c15ULL;
    chave = (chave ^ (chave >> 30)) * 0xbf58476d1ce4e5b9ULL;
    chave = (chave ^ (chave >> 27)) * 0x94d049bb133111ebULL;
    return chave ^ (chave >> 31);
}

// Two bits of one word per key: the low bits of the mixed value pick them, the next ones the word.
inline std::uint64_t BitsDoFiltro(std::uint64_t misturada) {
    return (std::uint64_t{1} << (misturada & 63)) | (std::uint64_t{1} << ((misturada >> 6) & 63));
}

// `n` zeroed values. A large block is aligned to 2 MB and asked for in huge pages: the tables are read
// and written at random, and with 4 KB pages every page would cost a fault and every look-up a TLB miss.
template <typename T>
class Zerados {
  public:
    Zerados() = default;
    explicit Zerados(std::size_t n) {
        constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;
        const std::size_t bytes = n * sizeof(T);
        if (bytes >= kPaginaGrande) {
            const std::size_t arredondado = (bytes + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
            p_ = static_cast<T*>(std::aligned_alloc(kPaginaGrande, arredondado));
#ifdef MADV_HUGEPAGE
            if (p_)
                madvise(p_, arredondado, MADV_HUGEPAGE);
#endif
            if (p_)
                std::memset(static_cast<void*>(p_), 0, bytes);
        } else {
            p_ = static_cast<T*>(std::calloc(n, sizeof(T)));
        }
        if (!p_)
            throw std::bad_alloc();
    }
    Zerados(Zerados&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Zerados& operator=(Zerados&& o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    Zerados(const Zerados&) = delete;
    Zerados& operator=(const Zerados&) = delete;
    ~Zerados() {
        std::free(p_);
    }

    T& operator[](std::size_t i) {
        return p_[i];
    }
    const T& operator[](std::size_t i) const {
        return p_[i];
    }

  private:
    T* p_ = nullptr;
};

// Open addressing from a hash value to a value; grows at two thirds full. Key and value share a slot, and a
// small filter (two bits of one word per key) answers most look-ups of absent keys without touching the
// slots.
template <typename V>
class TabelaHash {
  public:
    // Starts bringing what a look-up of `chave` reads first into the cache.
    void Antecipa(std::uint64_t chave) const {
        if (capacidade_ != 0)
            __builtin_prefetch(&filtro_[(Mistura(chave) >> 12) & mascaraFiltro_]);
    }

    V* Acha(std::uint64_t chave) {
        for (Casa_& a : adiadas_)
            if (a.chave == chave + 1)
                return &a.valor;
        if (usados_ == 0 || !NoFiltro(chave))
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
        if (3 * (usados_ + 1) > 2 * capacidade_)
            Realoca(capacidade_ == 0 ? 64 : 2 * capacidade_);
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

    // As Poe for a key known to be absent, done a little later: its slot is asked of memory now and
    // written once a few more keys have come, so that on a large table the writer does not wait for it.
    // Acha sees the key at once.
    void PoeAdiante(std::uint64_t chave, V valor) {
        Casa_& vez = adiadas_[proximaAdiada_];
        if (vez.chave != 0)
            Poe(vez.chave - 1, vez.valor);
        vez = {chave + 1, valor};
        proximaAdiada_ = (proximaAdiada_ + 1) % kAdiadas;
        if (capacidade_ != 0)
            __builtin_prefetch(&casas_[Casa(chave)], 1);
    }

  private:
    struct Casa_ {
        std::uint64_t chave;
        V valor;
    };
    static constexpr std::size_t kAdiadas = 8;

    std::size_t Casa(std::uint64_t chave) const {
        return static_cast<std::size_t>(Mistura(chave) >> deslocamento_);
    }

    bool NoFiltro(std::uint64_t chave) const {
        const std::uint64_t m = Mistura(chave);
        const std::uint64_t bits = BitsDoFiltro(m);
        return (filtro_[(m >> 12) & mascaraFiltro_] & bits) == bits;
    }

    void Realoca(std::size_t capacidade) {
        Zerados<Casa_> antigas = std::exchange(casas_, Zerados<Casa_>(capacidade));
        filtro_ = Zerados<std::uint64_t>(capacidade / 16);  // 4 bits a slot: 6 or more a key
        const std::size_t antiga = std::exchange(capacidade_, capacidade);
        mascara_ = capacidade - 1;
        mascaraFiltro_ = capacidade / 16 - 1;
        deslocamento_ = 64 - std::countr_zero(capacidade);
        usados_ = 0;
        for (std::size_t i = 0; i < antiga; ++i)
            if (antigas[i].chave != 0)
                Poe(antigas[i].chave - 1, antigas[i].valor);
    }

    Zerados<Casa_> casas_;
    Casa_ adiadas_[kAdiadas] = {};  // a ring of keys put ahead, 0 where empty
    std::size_t proximaAdiada_ = 0;
    Zerados<std::uint64_t> filtro_;
    std::size_t capacidade_ = 0;
    std::size_t usados_ = 0;
    std::size_t mascara_ = 0;
    std::size_t mascaraFiltro_ = 0;
    int deslocamento_ = 64;
};

// Whether a text may be the end of a tag: a Bloom filter of the hash values of every end of every tag,
// about 8 bits a value. A "maybe" that is wrong only lets a walk go a little further; "no" is certain.
class FiltroDeFins {
  public:
    bool Talvez(std::uint64_t chave) const {
        if (palavras_ == 0)
            return false;
        const std::uint64_t m = Mistura(chave);
        const std::uint64_t bits = BitsDoFiltro(m);
        return (bits_[(m >> 12) & (palavras_ - 1)] & bits) == bits;
    }

    void Poe(std::uint64_t chave) {
        const std::uint64_t m = Mistura(chave);
        bits_[(m >> 12) & (palavras_ - 1)] |= BitsDoFiltro(m);
        ++postos_;
    }

    // True when `mais` more values would load it past 8 bits a value: then it is made anew, larger.
    bool Cheio(std::size_t mais) const { return (postos_ + mais) * 8 > palavras_ * 64; }

    void Refaz(std::size_t valores) {
        palavras_ = std::bit_ceil(std::max<std::size_t>(64, 2 * valores * 8 / 64));
        bits_ = Zerados<std::uint64_t>(palavras_);
        postos_ = 0;
    }

  private:
    Zerados<std::uint64_t> bits_;
    std::size_t palavras_ = 0;
    std::size_t postos_ = 0;
};

}  // namespace quizarno::importacao::hash
