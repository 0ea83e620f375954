#pragma once
// The one scanning helper that consumes the source queue.
#include <string_view>

#include "importacao/fila_origem.h"

namespace quizarno::importacao {

// Drops lines from the head of `fila` until the head line holds `marcador` (a-z folded) in its unread
// part; that line stays. When no line holds it, or the marker is empty, the queue ends empty.
void AvancarAteMarcador(FilaOrigem& fila, std::string_view marcador);

}  // namespace quizarno::importacao
