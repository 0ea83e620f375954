#pragma once
// A zip bomb made by the test itself: one entry that inflates to `tamanho` bytes `byte` from about a
// thousandth of that, its size in the directory declared as `declarado` (the truth, or a lie).
#include <zlib.h>

#include <cstdint>
#include <string>

namespace quizarno::leitura::teste {

inline std::string ZipBomba(std::uint64_t tamanho, std::uint64_t declarado, const std::string& nome,
                            char byte = '\0') {
    // 1 MiB of zeros deflated once and ended by a full flush, so the piece can be repeated: after a full
    // flush the inflater needs nothing that came before.
    constexpr std::uint32_t kPedaco = 1u << 20;
    const std::string zeros(kPedaco, byte);
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string pedaco(kPedaco / 256, '\0'), fim(64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    z.avail_in = kPedaco;
    z.next_out = reinterpret_cast<Bytef*>(pedaco.data());
    z.avail_out = static_cast<uInt>(pedaco.size());
    deflate(&z, Z_FULL_FLUSH);
    pedaco.resize(pedaco.size() - z.avail_out);
    z.next_out = reinterpret_cast<Bytef*>(fim.data());
    z.avail_out = static_cast<uInt>(fim.size());
    deflate(&z, Z_FINISH);
    fim.resize(fim.size() - z.avail_out);
    deflateEnd(&z);

    const std::uint64_t vezes = tamanho / kPedaco;
    std::string dados;
    dados.reserve(pedaco.size() * vezes + fim.size());
    const uLong crcPedaco = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), kPedaco);
    uLong crc = 0;
    for (std::uint64_t i = 0; i < vezes; ++i) {
        dados += pedaco;
        crc = crc32_combine(crc, crcPedaco, kPedaco);
    }
    dados += fim;

    auto u16 = [](std::string& s, std::uint32_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>((v >> 8) & 0xFF);
    };
    auto u32 = [&](std::string& s, std::uint64_t v) {
        u16(s, static_cast<std::uint32_t>(v & 0xFFFF));
        u16(s, static_cast<std::uint32_t>((v >> 16) & 0xFFFF));
    };
    auto cabecalho = [&](std::string& s, bool central) {
        s += central ? std::string("PK\x01\x02", 4) : std::string("PK\x03\x04", 4);
        if (central)
            u16(s, 20);  // made by
        u16(s, 20);      // version needed
        u16(s, 0);       // flags
        u16(s, 8);       // deflate
        u16(s, 0);       // time
        u16(s, 0x21);    // date
        u32(s, crc);
        u32(s, dados.size());
        u32(s, declarado);
        u16(s, static_cast<std::uint32_t>(nome.size()));
        u16(s, 0);  // extra
        if (central) {
            u16(s, 0);  // comment
            u16(s, 0);  // disk
            u16(s, 0);  // internal attributes
            u32(s, 0);  // external attributes
            u32(s, 0);  // offset of the local header
        }
        s += nome;
    };
    std::string zip;
    cabecalho(zip, false);
    zip += dados;
    const std::uint64_t diretorio = zip.size();
    cabecalho(zip, true);
    const std::uint64_t tamanhoDiretorio = zip.size() - diretorio;
    zip += std::string("PK\x05\x06", 4);
    u16(zip, 0);
    u16(zip, 0);
    u16(zip, 1);
    u16(zip, 1);
    u32(zip, tamanhoDiretorio);
    u32(zip, diretorio);
    u16(zip, 0);
    return zip;
}

}  // namespace quizarno::leitura::teste
