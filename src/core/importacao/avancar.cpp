#include "importacao/avancar.h"

#include "cp1252/texto.h"

namespace quizarno::importacao {

void AvancarAteMarcador(FilaOrigem& fila, std::string_view marcador) {
    // No line holds a line break, so a marker that holds one is never found.
    const std::size_t p = marcador.find_first_of("\r\n") == std::string_view::npos
                              ? cp1252::BuscaSemCaixa(fila.Texto(), marcador, fila.Leitura())
                              : std::string_view::npos;
    if (p == std::string_view::npos)
        return fila.Limpar();
    fila.AvancarParaLinhaDe(p);
}

}  // namespace quizarno::importacao
