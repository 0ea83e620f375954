#pragma once
// Windows metafiles (WMF, EMF), which a browser does not show, drawn again as SVG, which it does: the
// preview a formula editor (MathType, Equation Editor) leaves of each formula, and any other WMF or EMF
// picture of a bank. WMF through libwmf's SVG device, EMF through libemf2svg.
#include <optional>
#include <string>
#include <string_view>

namespace quizarno::leitura {

// The SVG drawing of a WMF (with or without its placeable header) or an EMF; absent when the bytes are
// neither, or the library cannot draw them, or the drawing shows nothing.
std::optional<std::string> MetarquivoParaSvg(std::string_view bytes);

}  // namespace quizarno::leitura
