/*
 * Recognises a picture's format from its leading bytes and maps the format to a display name and a
 * MIME type. TipoPorConteudo tries the signatures in turn and returns at the first match, with
 * EhSvg handling the one text format by skipping what may precede the root tag. NavegadorMostra
 * relies on TipoMime: a format with no MIME type there counts as one the browser can't show.
 */
#include "quiz/tipo_imagem.h"

#include <cctype>

namespace quizarno::quiz {
namespace {

constexpr bool EhBranco(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The length test comes first so that the loop never reads past the end; p may equal the size of
// s.
bool ComecaSemCaixa(std::string_view s, std::size_t p, std::string_view prefixo) {
    if (s.size() < p + prefixo.size())
        return false;
    for (std::size_t i = 0; i < prefixo.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[p + i])) !=
            std::tolower(static_cast<unsigned char>(prefixo[i])))
            return false;
    return true;
}

std::size_t PulaBrancos(std::string_view s, std::size_t p) {
    while (p < s.size() && EhBranco(s[p]))
        ++p;
    return p;
}

// An SVG document: an optional BOM, XML declaration, comments and DOCTYPE, then "<svg".
bool EhSvg(std::string_view s) {
    std::size_t p = s.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    p = PulaBrancos(s, p);
    if (ComecaSemCaixa(s, p, "<?xml")) {
        const std::size_t fim = s.find('>', p);
        // If the declaration is never closed, p stays on it and the final "<svg" test fails.
        if (fim != std::string_view::npos)
            p = PulaBrancos(s, fim + 1);
    }
    // Each round skips one comment or DOCTYPE and the blanks after it, in whatever order they
    // come. fim stays npos when neither is present or its end is not found, which ends the loop.
    for (;;) {
        std::size_t fim = std::string_view::npos;
        if (s.compare(p, 4, "<!--") == 0) {
            fim = s.find("-->", p + 4);
            if (fim != std::string_view::npos)
                fim += 3;
        } else if (ComecaSemCaixa(s, p, "<!DOCTYPE")) {
            fim = s.find('>', p);
            if (fim != std::string_view::npos)
                fim += 1;
        }
        if (fim == std::string_view::npos)
            break;
        p = PulaBrancos(s, fim);
    }
    // The character after "<svg" must be a blank or ">", so a longer tag name such as "<svgfoo" is
    // not accepted.
    return ComecaSemCaixa(s, p, "<svg") && p + 4 < s.size() && (EhBranco(s[p + 4]) || s[p + 4] == '>');
}

unsigned char Byte(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

}  // namespace

TipoImagem TipoPorConteudo(std::string_view bytes) {
    // Limits the search in EhSvg on large files; an SVG whose root tag begins beyond the first
    // 4096 bytes is reported as Desconhecido.
    const std::string_view s = bytes.substr(0, 4096);
    if (s.starts_with("\x89PNG\r\n\x1A\n"))
        return TipoImagem::Png;
    if (s.starts_with("\xFF\xD8\xFF"))
        return TipoImagem::Jpeg;
    if (s.starts_with("GIF87a") || s.starts_with("GIF89a"))
        return TipoImagem::Gif;
    // RIFF is a container shared with other formats, so the tag at offset 8 decides. The size test
    // must come first, because substr throws when its start is past the end.
    if (s.size() >= 12 && s.starts_with("RIFF") && s.substr(8, 4) == "WEBP")
        return TipoImagem::WebP;
    // Two letters are too weak a signature, so the little-endian header size at offset 14 must
    // also be one of the listed values: 28 00 00 00 reads as 40.
    if (s.size() >= 18 && s.starts_with("BM") &&
        std::string_view("\x0C\x28\x34\x38\x6C\x7C").find(s[14]) != std::string_view::npos &&
        Byte(s, 15) == 0 && Byte(s, 16) == 0 && Byte(s, 17) == 0)
        return TipoImagem::Bmp;
    if (EhSvg(s))
        return TipoImagem::Svg;
    if (s.starts_with("\xD7\xCD\xC6\x9A") ||
        (s.size() >= 6 && (Byte(s, 0) == 1 || Byte(s, 0) == 2) && Byte(s, 1) == 0 && Byte(s, 2) == 9 &&
         Byte(s, 3) == 0 && Byte(s, 4) == 0 && (Byte(s, 5) == 1 || Byte(s, 5) == 3)))
        return TipoImagem::Wmf;
    // The explicit length keeps the NUL bytes in the signature; without it the view would end
    // after the first byte. The 44 bytes cover the tag at offsets 40 to 43.
    if (s.size() >= 44 && s.starts_with(std::string_view("\x01\x00\x00\x00", 4)) && s.substr(40, 4) == " EMF")
        return TipoImagem::Emf;
    if (s.starts_with(std::string_view("II\x2A\x00", 4)) || s.starts_with(std::string_view("MM\x00\x2A", 4)))
        return TipoImagem::Tiff;
    return TipoImagem::Desconhecido;
}

bool NavegadorMostra(TipoImagem tipo) {
    return !TipoMime(tipo).empty();
}

// Lists each type with no default, so a compiler that warns about incomplete switches can point
// out a new one. Desconhecido gives an empty name.
std::string_view NomeDoTipo(TipoImagem tipo) {
    switch (tipo) {
        case TipoImagem::Png:
            return "PNG";
        case TipoImagem::Jpeg:
            return "JPEG";
        case TipoImagem::Gif:
            return "GIF";
        case TipoImagem::WebP:
            return "WebP";
        case TipoImagem::Bmp:
            return "BMP";
        case TipoImagem::Svg:
            return "SVG";
        case TipoImagem::Wmf:
            return "WMF";
        case TipoImagem::Emf:
            return "EMF";
        case TipoImagem::Tiff:
            return "TIFF";
        case TipoImagem::Desconhecido:
            break;
    }
    return "";
}

// Adding a type here also makes NavegadorMostra accept it, and the preview then embeds such files
// as pictures. The default covers WMF, EMF, TIFF and Desconhecido.
std::string_view TipoMime(TipoImagem tipo) {
    switch (tipo) {
        case TipoImagem::Png:
            return "image/png";
        case TipoImagem::Jpeg:
            return "image/jpeg";
        case TipoImagem::Gif:
            return "image/gif";
        case TipoImagem::WebP:
            return "image/webp";
        case TipoImagem::Bmp:
            return "image/bmp";
        case TipoImagem::Svg:
            return "image/svg+xml";
        default:
            break;
    }
    return "";
}

}  // namespace quizarno::quiz
