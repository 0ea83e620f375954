#pragma once
// Cutting the next question block out of the source queue, for the layouts that read blocks.
//
// After a block, the head of the queue is the line that holds the end marker that closed it, and the
// read position stands just after that marker: the presence checks, which look at the queue's whole
// text, still see that line, but nothing before the marker is read again. So a line holding several
// blocks yields each of them once, in order, and every call consumes text or ends the queue.
#include <string_view>

#include "cp1252/texto.h"
#include "import/fila_origem.h"

namespace quizarno::import {

using cp1252::Texto;

// "HTML Question": from the first `inicio` (exact) after the read position through the first `fim`
// after it, both included. Empty, the queue cleared, when either marker is missing from the queue's
// text or no complete block is left.
Texto LerBloco(FilaOrigem& fila, std::string_view inicio, std::string_view fim);

// "Texto Question": from the start of the first line holding `inicio` (or from the read position, on the
// head line) up to the first exact `fim` after it, trimmed. When the queue's text holds `inicio` but no
// exact `fim`, the rest of the queue from that line on, and the queue is cleared. Empty, the queue
// cleared, when it holds no `inicio`, or when `fim` stands only before the next `inicio` (a last question
// without its end marker is not read).
Texto LerBlocoTexto(FilaOrigem& fila, std::string_view inicio, std::string_view fim);

}  // namespace quizarno::import
