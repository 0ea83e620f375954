// Tag removal in one scan against the tag-by-tag loop it replaces: the same text for every input, on the
// bytes as given and on the same bytes read as a text of few letters and many "<" and ">" (where tags
// nest, join and come back). A hash base that collides on purpose must never give a wrong text either.
#include <cstddef>
#include <cstdint>
#include <string>

#include "importacao/remocao_de_tags.h"
#include "importacao/varredura.h"
#include "invariantes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace quizarno;
    // The loop makes one pass per distinct tag: keep it to inputs it finishes quickly.
    if (tamanho > 8192)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
    fuzz::Exige(importacao::RemoverMarcacao(bytes) == importacao::RemoverMarcacaoLiteral(bytes),
                "one scan matches tag by tag (bytes)");
    std::string poucas(tamanho, ' ');
    for (std::size_t i = 0; i < tamanho; ++i)
        poucas[i] = "<<>>abc<"[dados[i] & 7];
    const cp1252::Texto literal = importacao::RemoverMarcacaoLiteral(poucas);
    fuzz::Exige(importacao::RemoverMarcacao(poucas) == literal, "one scan matches tag by tag (few letters)");
    if (const auto r = importacao::RemoveTagsComBase(poucas, 1 + (tamanho & 1)))
        fuzz::Exige(*r == literal, "a colliding hash base is caught");
    return 0;
}
