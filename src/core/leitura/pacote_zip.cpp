/*
 * Reads a zip held in memory through libzip, and refuses entries that are damaged, encrypted or
 * larger than the limits allow. Opening checks the entry count; after that both ways of opening a
 * part meet in one private method, which picks a ceiling for the stream and turns away entries
 * whose declared size already passes it. The stream then counts the bytes really inflated, so a
 * false declaration gains nothing. Ordinary parts also add to a running total kept in the package
 * and shared by its streams; the main part does not. Streams refer back to the package and must be
 * destroyed before it.
 */
#include "leitura/pacote_zip.h"

#include <zip.h>

#include <algorithm>

#include "leitura/mensagens.h"

namespace quizarno::leitura {
namespace {

// Whole units of 2^20 bytes, rounded down, for messages: 1,572,864 gives "1".
std::string Mb(std::uint64_t bytes) {
    return std::to_string(bytes >> 20);
}

}  // namespace

// Owns the archive handle. zip_discard closes it without writing anything back, and the null check
// covers an open that failed.
struct PacoteZip::Zip {
    zip_t* z = nullptr;
    ~Zip() {
        if (z)
            zip_discard(z);
    }
};

PacoteZip::PacoteZip(std::unique_ptr<Zip> zip, const LimitesPacote& limites)
    : zip_(std::move(zip)), limites_(limites) {}

PacoteZip::~PacoteZip() = default;

std::unique_ptr<PacoteZip> PacoteZip::Abrir(std::string_view bytes, const LimitesPacote& limites,
                                            Texto& erro) {
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so the bytes
    // must stay alive as long as the archive.
    zip_source_t* fonte = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
    if (!fonte) {
        zip_error_fini(&ze);
        erro = Mensagem(kCausaZipDanificado);
        return nullptr;
    }
    auto zip = std::make_unique<Zip>();
    zip->z = zip_open_from_source(fonte, ZIP_RDONLY, &ze);
    zip_error_fini(&ze);
    if (!zip->z) {
        zip_source_free(fonte);  // still ours when the open failed
        erro = Mensagem(kCausaZipDanificado);
        return nullptr;
    }
    const zip_int64_t n = zip_get_num_entries(zip->z, 0);
    // The negative case is tested first, since the cast would turn it into a huge count.
    if (n < 0 || static_cast<std::uint64_t>(n) > limites.entradas) {
        erro = Mensagem(kCausaEntradas, {std::to_string(limites.entradas)});
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<PacoteZip>(new PacoteZip(std::move(zip), limites));
}

// The name is copied into a string because libzip needs a terminating NUL, which a string_view
// does not promise.
bool PacoteZip::Tem(std::string_view nome) const {
    return zip_name_locate(zip_->z, std::string(nome).c_str(), ZIP_FL_NOCASE) >= 0;
}

class PacoteZip::FluxoZip final : public Fluxo {
  public:
    FluxoZip(PacoteZip& pacote, zip_file_t* f, std::string nome, Teto teto)
        : pacote_(pacote), f_(f), nome_(std::move(nome)), teto_(std::move(teto)) {}
    ~FluxoZip() override { zip_fclose(f_); }

    long long Ler(char* destino, std::size_t tamanho) override {
        // An error is final: later calls fail again without touching the entry.
        if (!erro_.empty())
            return -1;
        const zip_int64_t lido = zip_fread(f_, destino, tamanho);
        if (lido < 0) {
            erro_ = Mensagem(kCausaParteDanificada, {nome_});
            return -1;
        }
        // Limits are checked before the block is counted, and reaching one exactly is still
        // allowed. A block that passes one is reported as -1, so the caller must not use what was
        // written to its buffer.
        const auto u = static_cast<std::uint64_t>(lido);
        if (lidos_ + u > teto_.bytes)
            erro_ = teto_.erro;
        else if (teto_.noTotal && pacote_.lidos_ + u > pacote_.limites_.total)
            erro_ = Mensagem(kCausaTotal, {Mb(pacote_.limites_.total)});
        if (!erro_.empty())
            return -1;
        lidos_ += u;
        if (teto_.noTotal)
            pacote_.lidos_ += u;
        return lido;
    }

    const Texto& Erro() const override { return erro_; }

  private:
    PacoteZip& pacote_;
    zip_file_t* f_;
    std::string nome_;
    Teto teto_;
    std::uint64_t lidos_ = 0;
    Texto erro_;
};

std::unique_ptr<Fluxo> PacoteZip::AbrirParte(std::string_view nome, Texto& erro, std::uint64_t* declarado) {
    return Abrir(nome, erro, declarado, false);
}

std::unique_ptr<Fluxo> PacoteZip::AbrirPrincipal(std::string_view nome, Texto& erro) {
    return Abrir(nome, erro, nullptr, true);
}

// Null with `erro` untouched means there is no such entry; null with `erro` set means the entry
// was refused.
std::unique_ptr<Fluxo> PacoteZip::Abrir(std::string_view nome, Texto& erro, std::uint64_t* declarado,
                                        bool principal) {
    const std::string n(nome);
    const zip_int64_t i = zip_name_locate(zip_->z, n.c_str(), ZIP_FL_NOCASE);
    if (i < 0)
        return nullptr;
    zip_stat_t st;
    zip_stat_init(&st);
    const bool comStat = zip_stat_index(zip_->z, static_cast<zip_uint64_t>(i), 0, &st) == 0;
    Teto teto{limites_.porEntrada, Mensagem(kCausaParteGrande, {n, Mb(limites_.porEntrada)}), true};
    if (principal) {
        // The compressed size is read from the file: the inflater reads no more than that.
        const std::uint64_t compactado = comStat && (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        // The ceiling grows with the compressed size, between porEntrada and principal. With a
        // ratio of 100, porEntrada of 50 MB and principal of 200 MB, 0.1 MB compressed may inflate
        // to 50 MB, 1 MB to 100 MB and 3 MB to 200 MB. Dividing first keeps the product from
        // overflowing.
        const std::uint64_t porRazao =
            compactado > limites_.principal / std::max<std::uint64_t>(limites_.razao, 1)
                ? limites_.principal
                : std::max(limites_.porEntrada, limites_.razao * compactado);
        // The message follows the limit that applies: the expansion ratio when it is the tighter
        // one, otherwise the main part's size.
        teto =
            porRazao < limites_.principal
                ? Teto{porRazao, Mensagem(kCausaExpansao, {n, std::to_string(limites_.razao)}), false}
                : Teto{limites_.principal, Mensagem(kCausaParteGrande, {n, Mb(limites_.principal)}), false};
    }
    if (comStat && (st.valid & ZIP_STAT_SIZE)) {
        // The declared size may lie; it only lets a plainly oversized entry be refused before inflating.
        if (st.size > teto.bytes) {
            erro = teto.erro;
            return nullptr;
        }
        if (teto.noTotal && lidos_ + st.size > limites_.total) {
            erro = Mensagem(kCausaTotal, {Mb(limites_.total)});
            return nullptr;
        }
        if (declarado)
            *declarado = st.size;
    }
    zip_file_t* f = zip_fopen_index(zip_->z, static_cast<zip_uint64_t>(i), 0);
    if (!f) {
        // The code is read before the archive's error is cleared, as clearing it would lose the
        // cause.
        const int codigo = zip_error_code_zip(zip_get_error(zip_->z));
        zip_error_clear(zip_->z);
        const bool senha =
            codigo == ZIP_ER_NOPASSWD || codigo == ZIP_ER_WRONGPASSWD || codigo == ZIP_ER_ENCRNOTSUPP;
        erro = senha ? Mensagem(kCausaSenha) : Mensagem(kCausaParteDanificada, {n});
        return nullptr;
    }
    return std::make_unique<FluxoZip>(*this, f, n, std::move(teto));
}

// Collects a whole part from its stream. An empty entry gives an empty string in `bytes`, which
// differs from no value at all.
Entrada PacoteZip::Ler(std::string_view nome) {
    Entrada r;
    std::uint64_t declarado = 0;
    const std::unique_ptr<Fluxo> f = AbrirParte(nome, r.erro, &declarado);
    if (!f)
        return r;
    std::string bytes;
    // The declared size is only a hint for the allocation; it stays 0 when the directory gives
    // none, and the string then grows as blocks arrive.
    bytes.reserve(static_cast<std::size_t>(std::min(declarado, limites_.porEntrada)));
    char bloco[1 << 16];
    long long lido;
    while ((lido = f->Ler(bloco, sizeof bloco)) > 0)
        bytes.append(bloco, static_cast<std::size_t>(lido));
    // On failure the blocks already read are dropped, so a truncated part is not passed on.
    if (lido < 0)
        r.erro = f->Erro();
    else
        r.bytes = std::move(bytes);
    return r;
}

}  // namespace quizarno::leitura
