/*
 * Tells a picture's format from its leading bytes and reads its pixel size from the header of that
 * format. FormatoPorConteudo gives the format that the other functions take: one table answers for
 * its name, extension and embedding, and TamanhoProprio picks the reader for its size. Sizes are
 * zero when they cannot be found.
 */
#include "leitura/formato_imagem.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "cp1252/texto.h"
#include "leitura/medidas.h"

namespace quizarno::leitura {
namespace {

struct Descricao {
    FormatoImagem formato;
    std::string_view nome;
    std::string_view extensao;
    bool incorporavel;
};

// Every FormatoImagem value needs a row here: Descrever dereferences the search result without
// testing for the end.
constexpr Descricao kFormatos[] = {
    {FormatoImagem::Png, "png", ".png", true},    {FormatoImagem::Jpeg, "jpeg", ".jpg", true},
    {FormatoImagem::Gif, "gif", ".gif", true},    {FormatoImagem::Svg, "svg", ".svg", true},
    {FormatoImagem::Webp, "webp", ".webp", true}, {FormatoImagem::Wmf, "wmf", ".wmf", false},
    {FormatoImagem::Emf, "emf", ".emf", false},   {FormatoImagem::Tiff, "tiff", ".tif", false},
    {FormatoImagem::Bmp, "bmp", ".bmp", false},   {FormatoImagem::Desconhecido, "", ".bin", false},
};

const Descricao& Descrever(FormatoImagem f) {
    return *std::find_if(std::begin(kFormatos), std::end(kFormatos),
                         [f](const Descricao& d) { return d.formato == f; });
}

// A position past the end reads as 0, so the multi-byte readers built on this one need no length
// test of their own.
std::uint32_t Byte(std::string_view b, std::size_t i) {
    return i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
}
std::uint32_t Le16(std::string_view b, std::size_t i) {
    return Byte(b, i) | Byte(b, i + 1) << 8;
}
std::uint32_t Be16(std::string_view b, std::size_t i) {
    return Byte(b, i) << 8 | Byte(b, i + 1);
}
std::uint32_t Le24(std::string_view b, std::size_t i) {
    return Le16(b, i) | Byte(b, i + 2) << 16;
}
std::uint32_t Le32(std::string_view b, std::size_t i) {
    return Le16(b, i) | Le16(b, i + 2) << 16;
}
std::uint32_t Be32(std::string_view b, std::size_t i) {
    return Be16(b, i) << 16 | Be16(b, i + 2);
}

// Header fields can hold up to 32 bits, so a PNG side of 4294967295 becomes 1000000 and fits an
// int.
int Limitado(std::uint64_t v) {
    return static_cast<int>(std::min<std::uint64_t>(v, 1'000'000));
}

// Walks the segments from just after the two-byte start marker to the first frame header, which
// holds the height at offset 5 and the width at offset 7, both big-endian.
Tamanho Jpeg(std::string_view b) {
    std::size_t i = 2;
    while (i + 9 < b.size()) {
        if (Byte(b, i) != 0xFF) {
            ++i;
            continue;
        }
        const std::uint32_t m = Byte(b, i + 1);
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD9)) {  // markers without a length
            i += 2;
            continue;
        }
        // C4, C8 and CC lie in the range of the frame headers but are not frames: reading a size
        // from a Huffman table (C4) would give nonsense.
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC)
            return {Limitado(Be16(b, i + 7)), Limitado(Be16(b, i + 5))};
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20. Even a length of 0 moves i on by two, so the loop ends.
        i += 2 + Be16(b, i + 2);
    }
    return {};
}

Tamanho Webp(std::string_view b) {
    // The start is held to b.size() because substr throws when it lies past the end.
    const std::string_view bloco = b.substr(std::min<std::size_t>(12, b.size()), 4);
    // The lossy header keeps each side in the low 14 bits; the two bits above are a scaling hint
    // and are masked off.
    if (bloco == "VP8 " && b.size() >= 30)
        return {Limitado(Le16(b, 26) & 0x3FFF), Limitado(Le16(b, 28) & 0x3FFF)};
    if (bloco == "VP8L" && b.size() >= 25) {
        // Lossless files pack both sides into one number, 14 bits each and stored less one: 799 in
        // the low bits means 800 pixels wide.
        const std::uint32_t v = Le32(b, 21);
        return {Limitado((v & 0x3FFF) + 1), Limitado(((v >> 14) & 0x3FFF) + 1)};
    }
    if (bloco == "VP8X" && b.size() >= 30)
        return {Limitado(Le24(b, 24) + 1ull), Limitado(Le24(b, 27) + 1ull)};
    return {};
}

// The value of attribute `nome` inside the tag text `tag`; empty when absent.
std::string_view Atributo(std::string_view tag, std::string_view nome) {
    for (std::size_t p = tag.find(nome); p != std::string_view::npos; p = tag.find(nome, p + 1)) {
        // The blank before the name keeps "stroke-width" from being read as "width"; the search
        // then goes on to the next occurrence.
        if (p == 0 || !cp1252::EhBranco(tag[p - 1]))
            continue;
        std::size_t i = p + nome.size();
        while (i < tag.size() && cp1252::EhBranco(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && cp1252::EhBranco(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            continue;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const std::size_t fim = tag.find(tag[i], i + 1);
        if (fim == std::string_view::npos)
            return {};
        return tag.substr(i + 1, fim - i - 1);
    }
    return {};
}

Tamanho Svg(std::string_view b) {
    const std::size_t inicio = b.find("<svg");
    if (inicio == std::string_view::npos)
        return {};
    const std::size_t fim = b.find('>', inicio);
    const std::string_view tag = b.substr(inicio, fim == std::string_view::npos ? b.size() : fim - inicio);
    // A relative size such as "100%" comes back as 0 from PixelsDeComprimento and so leads to the
    // viewBox.
    Tamanho t{PixelsDeComprimento(Atributo(tag, "width")), PixelsDeComprimento(Atributo(tag, "height"))};
    if (t.largura > 0 && t.altura > 0)
        return t;
    // No absolute size: the viewBox's user units, which a browser shows as pixels.
    const std::string caixa(Atributo(tag, "viewBox"));
    double x, y, w, h;
    // sscanf counts only the four numbers, not the skipped separators. "0 0 120.4 80" gives 120 x
    // 80; the upper bound keeps the conversion to int in range.
    if (std::sscanf(caixa.c_str(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &x, &y, &w, &h) == 4 && w > 0 && h > 0 &&
        w < 1e6 && h < 1e6)
        return {static_cast<int>(w + 0.5), static_cast<int>(h + 0.5)};
    return {};
}

bool PareceSvg(std::string_view b) {
    if (b.starts_with("\xEF\xBB\xBF"))
        b.remove_prefix(3);
    b = cp1252::AparaEsquerda(b);
    return b.starts_with("<") && b.substr(0, 4096).find("<svg") != std::string_view::npos;
}

}  // namespace

FormatoImagem FormatoPorConteudo(std::string_view b) {
    if (b.starts_with("\x89PNG\r\n\x1A\n"))
        return FormatoImagem::Png;
    if (b.starts_with("\xFF\xD8\xFF"))
        return FormatoImagem::Jpeg;
    if (b.starts_with("GIF87a") || b.starts_with("GIF89a"))
        return FormatoImagem::Gif;
    if (b.starts_with("RIFF") && b.substr(8, 4) == "WEBP")
        return FormatoImagem::Webp;
    // The lengths are written out because these signatures contain zero bytes, at which a plain
    // literal would be cut.
    if (b.starts_with("\xD7\xCD\xC6\x9A") || b.starts_with(std::string_view("\x01\x00\x09\x00\x00\x03", 6)) ||
        b.starts_with(std::string_view("\x02\x00\x09\x00\x00\x03", 6)))
        return FormatoImagem::Wmf;
    if (b.starts_with(std::string_view("\x01\x00\x00\x00", 4)) && b.substr(40, 4) == " EMF")
        return FormatoImagem::Emf;
    if (b.starts_with(std::string_view("II*\0", 4)) || b.starts_with(std::string_view("MM\0*", 4)))
        return FormatoImagem::Tiff;
    if (b.starts_with("BM") && b.size() > 26)
        return FormatoImagem::Bmp;
    // SVG comes last because it has no fixed signature: it is recognised by a search in the text,
    // after every exact test has failed.
    if (PareceSvg(b))
        return FormatoImagem::Svg;
    return FormatoImagem::Desconhecido;
}

bool Incorporavel(FormatoImagem formato) {
    return Descrever(formato).incorporavel;
}

std::string_view NomeDoFormato(FormatoImagem formato) {
    return Descrever(formato).nome;
}

std::string_view Extensao(FormatoImagem formato) {
    return Descrever(formato).extensao;
}

Tamanho TamanhoProprio(std::string_view b, FormatoImagem formato) {
    switch (formato) {
        case FormatoImagem::Png:
            // The width follows the 8-byte signature and the first chunk's length and type,
            // another 8 bytes. PNG is big-endian, GIF below little-endian.
            return b.size() >= 24 ? Tamanho{Limitado(Be32(b, 16)), Limitado(Be32(b, 20))} : Tamanho{};
        case FormatoImagem::Gif:
            return b.size() >= 10 ? Tamanho{Limitado(Le16(b, 6)), Limitado(Le16(b, 8))} : Tamanho{};
        case FormatoImagem::Jpeg:
            return Jpeg(b);
        case FormatoImagem::Webp:
            return Webp(b);
        case FormatoImagem::Svg:
            return Svg(b);
        // WMF, EMF, TIFF and BMP headers are not read, so their size is always unknown here.
        default:
            return {};
    }
}

}  // namespace quizarno::leitura
