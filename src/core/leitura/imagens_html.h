#pragma once
// Pictures of a bank typed as HTML (or as text holding HTML): an <img src="…"> whose src is a file in the
// bank's own folder (or a folder inside it) is replaced by the picture's mark. The file is never looked
// for outside that folder: an absolute path, a ".." step or a symbolic link that leads out is refused
// with a finding, and a URL (http:, data:, …) is left as written, never fetched.
#include <cstdint>
#include <filesystem>

#include "comum/achado.h"
#include "comum/imagem.h"
#include "cp1252/texto.h"

namespace quizarno::leitura {

using comum::Achados;
using comum::Imagens;

using cp1252::Texto;

// `pasta` is the bank's folder. Pictures join `imagens` after those already there (names kept unique);
// a file that cannot be taken (missing, outside the folder, past `limite` bytes, of a type Moodle does
// not show) still gets a mark and a finding at its line.
void SubstituirImagensHtml(Texto& texto, const std::filesystem::path& pasta, Imagens& imagens,
                           Achados& achados, std::uint64_t limite);

}  // namespace quizarno::leitura
