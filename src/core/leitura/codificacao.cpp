#include "leitura/codificacao.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "cp1252/conversao.h"
#include "cp1252/reserva.h"

namespace quizarno::leitura {
namespace {

using cp1252::AcrescentaCodigo;
using cp1252::ReservarTexto;

Texto DeUtf16(std::string_view bytes, bool bigEndian) {
    const std::size_t n = bytes.size() / 2;
    auto unidade = [bytes, bigEndian](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char16_t>(bigEndian ? a << 8 | b : b << 8 | a);
    };
    Texto r;
    ReservarTexto(r, n);
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t u = unidade(i);
        if (U16_IS_LEAD(u) && i + 1 < n && U16_IS_TRAIL(unidade(i + 1))) {
            AcrescentaCodigo(r, static_cast<char32_t>(U16_GET_SUPPLEMENTARY(u, unidade(i + 1))));
            ++i;
        } else {
            // An unpaired surrogate has no character of its own: it becomes the replacement character.
            AcrescentaCodigo(r, U16_IS_SURROGATE(u) ? 0xFFFD : static_cast<char32_t>(u));
        }
    }
    if (bytes.size() % 2 != 0)
        AcrescentaCodigo(r, 0xFFFD);
    return r;
}

}  // namespace

Codificacao Detecta(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return Codificacao::Utf8;
    if (bytes.starts_with("\xFF\xFE"))
        return Codificacao::Utf16LE;
    if (bytes.starts_with("\xFE\xFF"))
        return Codificacao::Utf16BE;
    bool multibyte = false;
    const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::int64_t i = 0;
    const auto total = static_cast<std::int64_t>(bytes.size());
    while (i < total) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        // ICU's macro works on 32-bit indexes; a sequence is at most 4 bytes, so feed it a window.
        std::int32_t j = 0;
        const auto janela = static_cast<std::int32_t>(std::min<std::int64_t>(4, total - i));
        UChar32 c;
        U8_NEXT(s + i, j, janela, c);
        if (c < 0)
            return Codificacao::Windows1252;
        multibyte = true;
        i += j;
    }
    return multibyte ? Codificacao::Utf8 : Codificacao::Windows1252;
}

Texto DeEntrada(std::string_view bytes) {
    switch (Detecta(bytes)) {
        case Codificacao::Utf8:
            return cp1252::DeUtf8(bytes);
        case Codificacao::Utf16LE:
            return DeUtf16(bytes.substr(2), false);
        case Codificacao::Utf16BE:
            return DeUtf16(bytes.substr(2), true);
        case Codificacao::Windows1252:
            break;
    }
    return Texto(bytes);
}

}  // namespace quizarno::leitura
