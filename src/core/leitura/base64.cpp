/*
 * Both directions pass the bits through an integer: decoding shifts in six bits per character and
 * takes a byte out as soon as eight are waiting, while encoding packs three bytes into 24 bits and
 * cuts them into four characters.
 */
#include "leitura/base64.h"

#include <cstdint>

namespace quizarno::leitura {
namespace {

int Valor(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

std::optional<std::string> DeBase64(std::string_view texto) {
    std::string r;
    r.reserve(texto.size() / 4 * 3);
    std::uint32_t acumulado = 0;
    int bits = 0, enchimento = 0;
    // "TWE=" gives 19, 22 and 4: after "W" twelve bits wait, the top eight make 77 ("M") and four
    // stay; "E" makes ten, which give 97 ("a") and leave two. Bits already used remain in
    // acumulado until they shift off its top, hence the mask with 0xFF.
    for (const char c : texto) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (c == '=') {
            ++enchimento;
            continue;
        }
        const int v = Valor(c);
        // After the first "=" only blanks and more "=" may follow.
        if (v < 0 || enchimento > 0)
            return std::nullopt;
        acumulado = (acumulado << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            r += static_cast<char>((acumulado >> bits) & 0xFF);
        }
    }
    // Six bits left over mean a last group of one character, too little for a byte. Two or four
    // left over are dropped whatever their value.
    if (enchimento > 2 || bits >= 6)
        return std::nullopt;
    return r;
}

std::string ParaBase64(std::string_view bytes) {
    static constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    r.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                                static_cast<unsigned char>(bytes[i + 2]);
        r += kAlfabeto[v >> 18];
        r += kAlfabeto[(v >> 12) & 63];
        r += kAlfabeto[(v >> 6) & 63];
        r += kAlfabeto[v & 63];
    }
    // The missing low bits count as zero: "M" alone becomes "TQ==", and two bytes give three
    // characters and one "=".
    if (const std::size_t resto = bytes.size() - i; resto > 0) {
        std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (resto == 2)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        r += kAlfabeto[v >> 18];
        r += kAlfabeto[(v >> 12) & 63];
        r += resto == 2 ? kAlfabeto[(v >> 6) & 63] : '=';
        r += '=';
    }
    return r;
}

}  // namespace quizarno::leitura
