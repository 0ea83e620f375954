#pragma once
// A picture's type, told by its first bytes (never by its name), and the size its own header gives.
#include <string_view>

namespace quizarno::leitura {

enum class FormatoImagem { Png, Jpeg, Gif, Svg, Webp, Wmf, Emf, Tiff, Bmp, Desconhecido };

FormatoImagem FormatoPorConteudo(std::string_view bytes);

// Moodle shows these in a question as they are: PNG, JPEG, GIF, SVG and WebP.
bool Incorporavel(FormatoImagem formato);

// "png", "jpeg", "gif", "svg", "webp", "wmf", "emf", "tiff", "bmp"; "" when unknown.
std::string_view NomeDoFormato(FormatoImagem formato);
// The file extension a picture of this type is named with: ".png", ".jpg", …; ".bin" when unknown.
std::string_view Extensao(FormatoImagem formato);

struct Tamanho {
    int largura = 0;  // pixels; 0 when unknown
    int altura = 0;
    bool operator==(const Tamanho&) const = default;
};

// The size in pixels the picture's header gives (an SVG's width and height attributes, at 96 dpi); zero
// when the header is cut short or gives none.
Tamanho TamanhoProprio(std::string_view bytes, FormatoImagem formato);

}  // namespace quizarno::leitura
