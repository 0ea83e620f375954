#pragma once
// What an embedded file is, by its first bytes, and whether a browser shows it in an <img>.
#include <string_view>

namespace quizarno::quiz {

enum class TipoImagem { Png, Jpeg, Gif, WebP, Bmp, Svg, Wmf, Emf, Tiff, Desconhecido };

TipoImagem TipoPorConteudo(std::string_view bytes);

// PNG, JPEG, GIF, WebP, BMP and SVG: every browser shows them. WMF, EMF, TIFF and unknown data: not.
bool NavegadorMostra(TipoImagem tipo);

// "PNG", "JPEG", …; "" for Desconhecido.
std::string_view NomeDoTipo(TipoImagem tipo);

// "image/png", …; "" when a browser does not show the type.
std::string_view TipoMime(TipoImagem tipo);

}  // namespace quizarno::quiz
