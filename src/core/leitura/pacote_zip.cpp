#include "leitura/pacote_zip.h"

#include <zip.h>

#include <algorithm>

#include "leitura/mensagens.h"

namespace quizarno::leitura {
namespace {

std::string Mb(std::uint64_t bytes) {
    return std::to_string(bytes >> 20);
}

}  // namespace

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
    if (n < 0 || static_cast<std::uint64_t>(n) > limites.entradas) {
        erro = Mensagem(kCausaEntradas, {std::to_string(limites.entradas)});
        return nullptr;
    }
    return std::unique_ptr<PacoteZip>(new PacoteZip(std::move(zip), limites));
}

bool PacoteZip::Tem(std::string_view nome) const {
    return zip_name_locate(zip_->z, std::string(nome).c_str(), ZIP_FL_NOCASE) >= 0;
}

Entrada PacoteZip::Ler(std::string_view nome) {
    const std::string n(nome);
    const zip_int64_t i = zip_name_locate(zip_->z, n.c_str(), ZIP_FL_NOCASE);
    if (i < 0)
        return {};
    const auto grandeDemais = [&] {
        return Entrada{{}, Mensagem(kCausaParteGrande, {n, Mb(limites_.porEntrada)})};
    };
    const auto totalDemais = [&] { return Entrada{{}, Mensagem(kCausaTotal, {Mb(limites_.total)})}; };
    zip_stat_t st;
    zip_stat_init(&st);
    std::uint64_t declarado = 0;
    if (zip_stat_index(zip_->z, static_cast<zip_uint64_t>(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        // The declared size may lie; it only lets a plainly oversized entry be refused before inflating.
        declarado = st.size;
        if (declarado > limites_.porEntrada)
            return grandeDemais();
        if (lidos_ + declarado > limites_.total)
            return totalDemais();
    }
    zip_file_t* f = zip_fopen_index(zip_->z, static_cast<zip_uint64_t>(i), 0);
    if (!f) {
        const int codigo = zip_error_code_zip(zip_get_error(zip_->z));
        zip_error_clear(zip_->z);
        if (codigo == ZIP_ER_NOPASSWD || codigo == ZIP_ER_WRONGPASSWD || codigo == ZIP_ER_ENCRNOTSUPP)
            return {{}, Mensagem(kCausaSenha)};
        return {{}, Mensagem(kCausaParteDanificada, {n})};
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(declarado, limites_.porEntrada)));
    char bloco[1 << 16];
    Entrada r;
    for (;;) {
        const zip_int64_t lido = zip_fread(f, bloco, sizeof bloco);
        if (lido < 0) {
            r.erro = Mensagem(kCausaParteDanificada, {n});
            break;
        }
        if (lido == 0) {
            r.bytes = std::move(bytes);
            break;
        }
        const auto u = static_cast<std::uint64_t>(lido);
        if (bytes.size() + u > limites_.porEntrada) {
            r = grandeDemais();
            break;
        }
        if (lidos_ + bytes.size() + u > limites_.total) {
            r = totalDemais();
            break;
        }
        bytes.append(bloco, static_cast<std::size_t>(lido));
    }
    zip_fclose(f);
    if (r.bytes)
        lidos_ += r.bytes->size();
    return r;
}

}  // namespace quizarno::leitura
