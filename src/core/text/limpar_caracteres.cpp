/*
 * Supplies the cleaner's two row lists, which differ only in what replaces "?"; no row produces a
 * character that a later row searches for.
 */
#include "text/limpar_caracteres.h"

#include <array>

namespace quizarno::text {
namespace {

using namespace std::string_view_literals;

constexpr std::array<Substituicao, 3> kEditor = {{{"?", " "}, {"\x1F"sv, ""}, {"\x96", "-"}}};
constexpr std::array<Substituicao, 3> kImportacao = {{{"?", " <br>"}, {"\x1F"sv, ""}, {"\x96", "-"}}};

}  // namespace

const Tabela TabelaLimpezaEditor{kEditor};
const Tabela TabelaLimpezaImportacao{kImportacao};

}  // namespace quizarno::text
