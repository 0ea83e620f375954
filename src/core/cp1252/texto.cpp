/*
 * Searches, compares, trims, cuts and joins texts held as single bytes. Exact searches end in
 * BuscaPeloByte, which hops with memchr over one byte of the marker, picked by ByteMenosComum;
 * BuscaSemCaixa has its own paths because a letter can appear in two forms. With SSE2 several
 * scans take blocks of sixteen bytes and leave the tail to a plain loop, so that no load reads
 * past the end. Offsets start at 0 with npos for no match, but Pos, PosSemCaixa, Copia and Remove
 * count from 1, and 0 then means not found.
 */
#include "cp1252/texto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cp1252/reserva.h"

namespace quizarno::cp1252 {
namespace {

constexpr bool EhLetraAscii(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// FrequenciaEmExame of every byte: the searches weigh each byte of a marker at every call.
constexpr std::array<unsigned char, 256> kFrequencia = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(FrequenciaEmExame(static_cast<char>(b)));
    return t;
}();

int Frequencia(char c) {
    // The cast matters where char is signed: a byte above 0x7F would otherwise be a negative
    // index.
    return kFrequencia[static_cast<unsigned char>(c)];
}

// ProximoDeUm from `i` a byte at a time.
std::size_t ProximoDeUmAoFim(std::string_view texto, std::string_view bytes, std::size_t i) {
    // With no match, or with `bytes` empty, this runs to the end and the result is texto.size().
    while (i < texto.size() && bytes.find(texto[i]) == std::string_view::npos)
        ++i;
    return i;
}

#if defined(__SSE2__)
// ProximoDeUm for N bytes, known when compiled: thirty-two bytes of the text at a time, then sixteen.
template <std::size_t N>
std::size_t ProximoDeUmDe(std::string_view texto, const char* bytes, std::size_t i) {
    const char* const p = texto.data();
    const std::size_t n = texto.size();
    __m128i alvos[N];
    for (std::size_t k = 0; k < N; ++k)
        alvos[k] = _mm_set1_epi8(bytes[k]);
    // Bit j of the result is set when the byte at de + j equals one of the targets; sixteen bytes
    // must be readable there.
    auto iguais = [&](std::size_t de) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + de));
        __m128i r = _mm_cmpeq_epi8(v, alvos[0]);
        for (std::size_t k = 1; k < N; ++k)
            r = _mm_or_si128(r, _mm_cmpeq_epi8(v, alvos[k]));
        return static_cast<unsigned>(_mm_movemask_epi8(r));
    };
    // The second block's flags go to the upper half, so the lowest set bit is the first match of
    // the thirty-two bytes: one at i + 20 sets bit 4 of its block and bit 20 of `m`.
    for (; i + 32 <= n; i += 32)
        if (const unsigned m = iguais(i) | iguais(i + 16) << 16; m != 0)
            return i + static_cast<std::size_t>(std::countr_zero(m));
    for (; i + 16 <= n; i += 16)
        if (const unsigned m = iguais(i); m != 0)
            return i + static_cast<std::size_t>(std::countr_zero(m));
    return ProximoDeUmAoFim(texto, std::string_view(bytes, N), i);
}

// The sixteen bytes at `p` as flags, bit i for p[i].
unsigned Iguais16(const char* p, __m128i alvo) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, alvo)));
}
#endif

}  // namespace

Texto MaiusculasAscii(std::string_view texto) {
    Texto r(texto);
    for (char& c : r)
        c = MaiusculaAscii(c);
    return r;
}

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
    // Beyond being a quick answer, this lets the loop index `b` with the length of `a`.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MaiusculaAscii(a[i]) != MaiusculaAscii(b[i]))
            return false;
    return true;
}

std::size_t ProximoNaoAscii(std::string_view texto, std::size_t de) {
    const char* const p = texto.data();
    const std::size_t n = texto.size();
    std::size_t i = de;
#if defined(__SSE2__)
    // The mask gathers the high bit of each byte, which is set exactly for the bytes that are not
    // ASCII, so no comparison is needed.
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        if (const auto altos = static_cast<unsigned>(_mm_movemask_epi8(v)); altos != 0)
            return i + static_cast<std::size_t>(std::countr_zero(altos));
    }
#else
    constexpr std::uint64_t kAltos = 0x8080808080808080;
    // This only tells that one of the sixteen bytes is high, not which; the byte loop below starts
    // again at the same `i` and finds it.
    for (; i + 16 <= n; i += 16) {
        std::uint64_t a, b;
        std::memcpy(&a, p + i, 8);
        std::memcpy(&b, p + i + 8, 8);
        if (((a | b) & kAltos) != 0)
            break;
    }
#endif
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80)
        ++i;
    return i;
}

std::size_t ProximoDeUm(std::string_view texto, std::string_view bytes, std::size_t de) {
    // A start past the end is brought back to the end, where the searches find nothing and return
    // texto.size().
    const std::size_t i = std::min(de, texto.size());
#if defined(__SSE2__)
    // ProximoDeUmDe needs its number of targets when compiled, hence one case for each size. An
    // empty set must not go there, as it reads alvos[0]; that and sets above eight bytes take the
    // plain loop, with the same meaning.
    switch (bytes.size()) {
        case 1:
            return ProximoDeUmDe<1>(texto, bytes.data(), i);
        case 2:
            return ProximoDeUmDe<2>(texto, bytes.data(), i);
        case 3:
            return ProximoDeUmDe<3>(texto, bytes.data(), i);
        case 4:
            return ProximoDeUmDe<4>(texto, bytes.data(), i);
        case 5:
            return ProximoDeUmDe<5>(texto, bytes.data(), i);
        case 6:
            return ProximoDeUmDe<6>(texto, bytes.data(), i);
        case 7:
            return ProximoDeUmDe<7>(texto, bytes.data(), i);
        case 8:
            return ProximoDeUmDe<8>(texto, bytes.data(), i);
        default:
            break;
    }
#endif
    return ProximoDeUmAoFim(texto, bytes, i);
}

std::size_t ContaByte(std::string_view texto, char c) {
    std::size_t n = 0, i = 0;
    const char* const p = texto.data();
#if defined(__SSE2__)
    // Sixteen counters of one byte each, summed before any of them can pass 255.
    const __m128i alvo = _mm_set1_epi8(c);
    while (i + 16 <= texto.size()) {
        __m128i contas = _mm_setzero_si128();
        // A round adds at most one to each counter, so 255 rounds (4080 bytes) are the most a
        // one-byte counter can take before it must be summed.
        const std::size_t fim = i + 16 * std::min<std::size_t>(255, (texto.size() - i) / 16);
        for (; i < fim; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            // An equal byte compares as 0xFF, which is -1, so subtracting it adds one to its
            // counter.
            contas = _mm_sub_epi8(contas, _mm_cmpeq_epi8(v, alvo));
        }
        // The sum of differences from zero adds up the eight counters of each half. The two totals
        // lie eight bytes apart, which is why the second is read after a shift.
        const __m128i somas = _mm_sad_epu8(contas, _mm_setzero_si128());
        n += static_cast<std::size_t>(_mm_cvtsi128_si32(somas)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(somas, 8)));
    }
#endif
    for (; i < texto.size(); ++i)
        n += p[i] == c;
    return n;
}

bool QuebrasSaoCrLf(std::string_view texto) {
    // The LFs must be exactly the bytes that follow a CR: then no CR stands alone, nor any LF.
    const char* const p = texto.data();
    const std::size_t n = texto.size();
    std::size_t i = 0;
    bool crAntes = false;  // the byte before i is a CR
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; i + 16 <= n; i += 16) {
        const unsigned crs = Iguais16(p + i, cr);
        const unsigned lfs = Iguais16(p + i, lf);
        // A CR at bit j calls for an LF at bit j + 1. The carry fills bit 0 from the block before,
        // and the mask drops bit 16, which belongs to the next block. For "a\r\nb" at the start of
        // a block, `crs` has bit 1 and `lfs` bit 2, which agree.
        if (lfs != (((crs << 1) | (crAntes ? 1u : 0u)) & 0xFFFFu))
            return false;
        crAntes = (crs >> 15) != 0;
    }
#endif
    for (; i < n; ++i) {
        if ((p[i] == '\n') != crAntes)
            return false;
        crAntes = p[i] == '\r';
    }
    // A CR as the very last byte has no LF after it. A text without line ends, even an empty one,
    // passes.
    return !crAntes;
}

std::size_t Pos(std::string_view marcador, std::string_view texto, std::size_t inicio) {
    // Starts are valid from 1 to texto.size(); the check on 0 also keeps inicio - 1 from wrapping
    // round.
    if (marcador.empty() || inicio < 1 || inicio > texto.size())
        return 0;
    const auto p = Busca(texto, marcador, inicio - 1);
    return p == std::string_view::npos ? 0 : p + 1;
}

std::size_t ByteMenosComum(std::string_view marcador) {
    std::size_t melhor = 0;
    int menor = marcador.empty() ? 0 : Frequencia(marcador[0]);
    // On a tie the later byte wins, because of the <=. An empty marker gives 0, which is no valid
    // index into it, so callers rule that out first.
    for (std::size_t i = 1; i < marcador.size(); ++i)
        if (const int f = Frequencia(marcador[i]); f <= menor) {
            melhor = i;
            menor = f;
        }
    return melhor;
}

std::size_t BuscaPeloByte(std::string_view texto, std::string_view busca, std::size_t k, std::size_t de) {
    const std::size_t n = busca.size();
    // The sizes are compared before the subtraction, which would wrap round for a marker longer
    // than the text. `k` must be below busca.size().
    if (n == 0 || texto.size() < n || de > texto.size() - n)
        return std::string_view::npos;
    const std::size_t ultimoInicio = texto.size() - n;
    // `p` runs over places of the byte busca[k], not over starts. Beginning at de + k keeps q - k
    // from falling below `de`.
    std::size_t p = de + k;
    while (p - k <= ultimoInicio) {
        // The range ends at ultimoInicio + k, so a byte found always leaves room for the whole
        // marker. Looking for "<c" in "a<b<c>" with k = 1, it covers offsets 1 to 5, finds the "c"
        // at 4 and tests the start at 3.
        const void* achado = std::memchr(texto.data() + p, busca[k], ultimoInicio + k + 1 - p);
        if (achado == nullptr)
            return std::string_view::npos;
        const std::size_t q = static_cast<std::size_t>(static_cast<const char*>(achado) - texto.data());
        const std::size_t inicio = q - k;
        // The two ends first: most candidates fail there, without a call.
        const char* const candidato = texto.data() + inicio;
        if (candidato[0] == busca[0] && candidato[n - 1] == busca[n - 1] &&
            std::memcmp(candidato, busca.data(), n) == 0)
            return inicio;
        // Only one byte is passed, not the whole marker, so a match that overlaps a failed
        // candidate is still found.
        p = q + 1;
    }
    return std::string_view::npos;
}

std::size_t Busca(std::string_view texto, std::string_view marcador, std::size_t de) {
    if (marcador.empty())
        return std::string_view::npos;
    return BuscaPeloByte(texto, marcador, ByteMenosComum(marcador), de);
}

std::size_t BuscaSemCaixa(std::string_view texto, std::string_view marcador, std::size_t de) {
    if (marcador.empty() || de > texto.size() || marcador.size() > texto.size() - de)
        return std::string_view::npos;
    // A byte that is no letter matches only itself: when the marker holds one that exam text holds
    // fewer of than small letters, the search hops over its occurrences.
    std::size_t k = std::string_view::npos;
    // Letters are left out because memchr sees one form only and would miss the other. Among the
    // rest the least frequent wins, the later one on a tie.
    for (std::size_t i = 0; i < marcador.size(); ++i)
        if (!EhLetraAscii(marcador[i]) && Frequencia(marcador[i]) < Frequencia('a') &&
            (k == std::string_view::npos || Frequencia(marcador[i]) <= Frequencia(marcador[k])))
            k = i;
    if (k != std::string_view::npos) {
        const std::size_t n = marcador.size();
        const std::size_t ultimoInicio = texto.size() - n;
        // The hops work as in BuscaPeloByte, but each candidate is compared whole with case
        // folded, since the bytes around marcador[k] may be letters.
        for (std::size_t p = de + k; p - k <= ultimoInicio;) {
            const void* achado = std::memchr(texto.data() + p, marcador[k], ultimoInicio + k + 1 - p);
            if (achado == nullptr)
                return std::string_view::npos;
            const std::size_t q = static_cast<std::size_t>(static_cast<const char*>(achado) - texto.data());
            const char* const inicio = texto.data() + (q - k);
            std::size_t i = 0;
            while (i < n && MaiusculaAscii(inicio[i]) == MaiusculaAscii(marcador[i]))
                ++i;
            if (i == n)
                return q - k;
            p = q + 1;
        }
        return std::string_view::npos;
    }
#if defined(__SSE2__)
    if (marcador.size() >= 2) {
        // Sixteen starts at a time whose first and last bytes can be the marker's: with 0x20 set, a-z
        // fold to one another, and two bytes equal without caps stay equal (others may then pass as
        // candidates, which the comparison turns down; no start that matches is missed).
        const char* const p = texto.data();
        const std::size_t ultimo = marcador.size() - 1;
        // With 100 bytes of text and a marker of five, `ultimo` is 4 and this is 96: starts 0 to
        // 95 fit.
        const std::size_t fimInicios = texto.size() - ultimo;  // starts below this fit the marker
        const __m128i dobra = _mm_set1_epi8(0x20);
        // Setting 0x20 also makes some other bytes alike, as "[" and "{", which both become 0x7B;
        // `casa` tells them apart.
        const __m128i primeiro = _mm_set1_epi8(static_cast<char>(marcador[0] | 0x20));
        const __m128i derradeiro = _mm_set1_epi8(static_cast<char>(marcador[ultimo] | 0x20));
        auto casa = [&](std::size_t i) {
            std::size_t k = 0;
            while (k < marcador.size() && MaiusculaAscii(p[i + k]) == MaiusculaAscii(marcador[k]))
                ++k;
            return k == marcador.size();
        };
        std::size_t i = de;
        // The second load begins `ultimo` bytes further on; the bound on `i` keeps its last byte,
        // i + ultimo + 15, inside the text.
        for (; i + 16 <= fimInicios; i += 16) {
            const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), dobra);
            const __m128i b =
                _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + ultimo)), dobra);
            // m &= m - 1 clears the lowest flag, so candidates are tried from left to right and
            // the first match in the text is the one returned.
            for (auto m = static_cast<unsigned>(_mm_movemask_epi8(
                     _mm_and_si128(_mm_cmpeq_epi8(a, primeiro), _mm_cmpeq_epi8(b, derradeiro))));
                 m != 0; m &= m - 1)
                if (const std::size_t c = i + static_cast<std::size_t>(std::countr_zero(m)); casa(c))
                    return c;
        }
        for (; i < fimInicios; ++i)
            if (casa(i))
                return i;
        return std::string_view::npos;
    }
#endif
    // Reached by markers of a single byte, and by longer ones when there is no SSE2. If the first
    // byte is no letter, `outra` equals `primeira` and `b` stays null, so a single pointer does
    // the work.
    const char primeira = MaiusculaAscii(marcador[0]);
    const char outra = (primeira >= 'A' && primeira <= 'Z') ? static_cast<char>(primeira + 32) : primeira;
    const char* const fimBusca = texto.data() + (texto.size() - marcador.size()) + 1;
    // The next byte of each case that can start a match; each is looked for again only once passed, so
    // a search costs one pass over the text it crosses.
    auto proxima = [fimBusca](const char* de, char c) -> const char* {
        if (de >= fimBusca)
            return nullptr;
        return static_cast<const char*>(std::memchr(de, c, static_cast<std::size_t>(fimBusca - de)));
    };
    const char* a = proxima(texto.data() + de, primeira);
    const char* b = outra == primeira ? nullptr : proxima(texto.data() + de, outra);
    while (a || b) {
        // The nearer candidate goes first, so the result is the leftmost match whichever case it
        // is in. Below, only the pointer just used moves on; the other still marks a place not yet
        // tried.
        const char* p = !a ? b : !b ? a : (a < b ? a : b);
        std::size_t k = 1;
        while (k < marcador.size() && MaiusculaAscii(p[k]) == MaiusculaAscii(marcador[k]))
            ++k;
        if (k == marcador.size())
            return static_cast<std::size_t>(p - texto.data());
        if (p == a)
            a = proxima(a + 1, primeira);
        if (p == b)
            b = proxima(b + 1, outra);
    }
    return std::string_view::npos;
}

std::size_t PosSemCaixa(std::string_view marcador, std::string_view texto) {
    const std::size_t p = BuscaSemCaixa(texto, marcador);
    return p == std::string_view::npos ? 0 : p + 1;
}

std::string_view AparaEsquerda(std::string_view texto) {
    std::size_t i = 0;
    // A text of blanks alone gives an empty view. The result points into `texto` and copies
    // nothing.
    while (i < texto.size() && EhBranco(texto[i]))
        ++i;
    return texto.substr(i);
}

std::string_view AparaDireita(std::string_view texto) {
    std::size_t n = texto.size();
    while (n > 0 && EhBranco(texto[n - 1]))
        --n;
    return texto.substr(0, n);
}

std::string_view Apara(std::string_view texto) {
    return AparaDireita(AparaEsquerda(texto));
}

void AparaEsquerdaNoLugar(Texto& texto) {
    // The difference in size is the number of leading blanks; it is worked out before erase
    // changes the text the view points into.
    texto.erase(0, texto.size() - AparaEsquerda(texto).size());
}

void AparaNoLugar(Texto& texto) {
    // With the right end cut first, the erase on the left has fewer bytes to move down.
    texto.resize(AparaDireita(texto).size());
    AparaEsquerdaNoLugar(texto);
}

std::string_view Esquerda(std::string_view texto, long long n) {
    if (n <= 0)
        return {};
    return texto.substr(0, std::min<std::size_t>(static_cast<std::size_t>(n), texto.size()));
}

std::string_view Copia(std::string_view texto, long long indice, long long n) {
    // The index is raised but `n` is not shortened to match: Copia("abc", -1, 2) gives "ab".
    if (indice < 1)
        indice = 1;
    if (n <= 0 || static_cast<std::size_t>(indice) > texto.size())
        return {};
    // substr stops at the end by itself, so an `n` larger than what is left gives the rest of the
    // text.
    return texto.substr(static_cast<std::size_t>(indice - 1), static_cast<std::size_t>(n));
}

void Remove(Texto& texto, long long indice, long long n) {
    // Unlike Copia, an index below 1 changes nothing here. A count past the end is cut by erase:
    // removing 10 from index 3 of "abcd" leaves "ab".
    if (indice < 1 || n <= 0 || static_cast<std::size_t>(indice) > texto.size())
        return;
    texto.erase(static_cast<std::size_t>(indice - 1), static_cast<std::size_t>(n));
}

void AcrescentaLinha(Texto& juntas, std::string_view linha) {
    // One space goes in only when neither side of the seam is blank, so words do not run together
    // and a blank already there is not doubled. Testing for empty first also keeps back() and
    // front() valid.
    if (!juntas.empty() && !linha.empty() && !EhBranco(juntas.back()) && !EhBranco(linha.front()))
        juntas += ' ';
    juntas += linha;
}

void JuntaLinhas(Texto& texto) {
    constexpr auto npos = Texto::npos;
    std::size_t lf = texto.find('\n'), cr = texto.find('\r');
    if (lf == npos && cr == npos)
        return;
    // Every line after the first has a line break before it, which the blank of its seam at most takes
    // the place of: what is written never passes what is still to read.
    char* const dados = texto.data();
    std::size_t escrito = 0, de = 0;
    for (;;) {
        // LF and CR each count as a break, so a CR LF has an empty line in the middle, which is
        // dropped like any blank line: "a\r\n\r\nb" becomes "a b".
        const std::size_t q = std::min(lf, cr);
        const std::size_t ate = q == npos ? texto.size() : q;
        std::size_t i = de;
        while (i < ate && EhBranco(dados[i]))
            ++i;
        if (i < ate) {  // not a blank line
            // Blanks inside the line are kept, leading ones too: "a\n  b" becomes "a  b". With
            // nothing written yet there is no seam and no space.
            if (escrito > 0 && !EhBranco(dados[escrito - 1]) && !EhBranco(dados[de]))
                dados[escrito++] = ' ';
            // Source and target may overlap once breaks have been dropped, so this has to be
            // memmove and not memcpy.
            std::memmove(dados + escrito, dados + de, ate - de);
            escrito += ate - de;
        }
        if (q == npos)
            break;
        de = q + 1;
        // Only what lies from `de` on is searched: the writes stay before it.
        if (q == lf)
            lf = texto.find('\n', de);
        else
            cr = texto.find('\r', de);
    }
    texto.resize(escrito);
}

std::size_t SubstituiTodos(Texto& texto, std::string_view busca, std::string_view troca) {
    if (busca.empty())
        return 0;
    // The byte to hop over depends on `busca` alone, so it is chosen once for all the searches
    // below.
    const std::size_t k = ByteMenosComum(busca);
    std::size_t p = BuscaPeloByte(texto, busca, k, 0);
    if (p == Texto::npos)
        return 0;
    Texto r;
    // The extra quarter for a longer replacement is a guess; append still grows the buffer when it
    // is not enough.
    ReservarTexto(r, texto.size() + (troca.size() > busca.size() ? texto.size() / 4 : 0));
    std::size_t de = 0, n = 0;
    while (p != Texto::npos) {
        r.append(texto, de, p - de);
        r.append(troca);
        // The search goes on in the old text, past the match, so what was put in is never
        // searched: "a" to "aa" turns "aba" into "aabaa" and counts 2. Matches do not overlap:
        // "aaa" holds "aa" once.
        de = p + busca.size();
        ++n;
        p = BuscaPeloByte(texto, busca, k, de);
    }
    r.append(texto, de, Texto::npos);
    // `texto` stays untouched up to here, so `busca` and `troca` may be views into it.
    texto.swap(r);
    return n;
}

}  // namespace quizarno::cp1252
