/*
 * Turns the lengths found in documents into whole pixels, with one rounding step that maps
 * unusable values to 0. A VML style is cut into declarations, and its width and height go through
 * the same length parser that reads single lengths.
 */
#include "leitura/medidas.h"

#include <cmath>
#include <optional>
#include <string>

#include "comum/decimal.h"
#include "cp1252/texto.h"

namespace quizarno::leitura {
namespace {

struct Unidade {
    std::string_view nome;
    double pixels;  // pixels per unit
};

// Names are matched exactly, so an unlisted unit gives 0. "2.5cm" is 2.5 * 96 / 2.54 = 94.49,
// hence 94.
constexpr Unidade kUnidades[] = {
    {"cm", 96.0 / 2.54}, {"mm", 96.0 / 25.4}, {"in", 96.0}, {"pt", 96.0 / 72.0}, {"pc", 16.0}, {"px", 1.0},
};

int Arredonda(double px) {
    // Written as a negation so that NaN fails too; the cap keeps the cast within int.
    if (!(px > 0) || px > 1e6)
        return 0;
    return static_cast<int>(std::lround(px));
}

}  // namespace

int PixelsDeEmu(long long emu) {
    return Arredonda(static_cast<double>(emu) / 9525.0);
}

int PixelsDeComprimento(std::string_view c) {
    c = cp1252::Apara(c);
    const std::optional<comum::DecimalLido> lido = comum::LerDecimal(c);
    if (!lido)
        return 0;
    const double v = lido->valor;
    const std::string_view unidade = cp1252::Apara(c.substr(lido->tamanho));
    if (unidade.empty())
        return Arredonda(v);
    for (const Unidade& u : kUnidades)
        if (u.nome == unidade)
            return Arredonda(v * u.pixels);
    return 0;
}

Tamanho TamanhoDeEstiloVml(std::string_view estilo) {
    Tamanho t;
    while (!estilo.empty()) {
        const std::size_t fim = estilo.find(';');
        const std::string_view item = estilo.substr(0, fim);
        // Without the npos case, fim + 1 would wrap to 0 and the loop would never end.
        estilo = fim == std::string_view::npos ? std::string_view() : estilo.substr(fim + 1);
        const std::size_t dois = item.find(':');
        if (dois == std::string_view::npos)
            continue;
        const std::string_view chave = cp1252::Apara(item.substr(0, dois));
        const std::string_view valor = item.substr(dois + 1);
        if (chave == "width")
            t.largura = PixelsDeComprimento(valor);
        else if (chave == "height")
            t.altura = PixelsDeComprimento(valor);
    }
    return t;
}

}  // namespace quizarno::leitura
