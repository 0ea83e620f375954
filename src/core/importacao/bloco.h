#pragma once
// Cutting the next question block out of the source queue, for the layouts that read blocks.
//
// After a block, the head of the queue is the line that holds the end marker that closed it, and the
// read position stands just after that marker: the presence checks, which look at the queue's whole
// text, still see that line, but nothing before the marker is read again. So a line holding several
// blocks yields each of them once, in order, and every call consumes text or ends the queue.
#include <string_view>

#include "cp1252/texto.h"
#include "importacao/fila_origem.h"

namespace quizarno::importacao {

using cp1252::Texto;

// Where a reader cut, for the findings: the block's first line, or what was left when the queue ended.
struct Corte {
    std::size_t linha = 0;  // 1-based line (in the bank) where the block just read starts
    // When no block was left: the lines of the text dropped with the queue (blank lines and tags alone
    // do not count), 0 when nothing was dropped; and whether that text holds a start marker whose end
    // marker is missing (a last question not read), `fim` being that end marker.
    std::size_t sobraDe = 0, sobraAte = 0;
    bool semFim = false;
    std::size_t linhaSemFim = 0;  // the line of that start marker
    std::string_view fim;
};

// "HTML Question": from the first `inicio` (exact) after the read position through the first `fim`
// after it, both included. Empty, the queue cleared, when either marker is missing from the queue's
// text or no complete block is left.
Texto LerBloco(FilaOrigem& fila, std::string_view inicio, std::string_view fim, Corte* corte = nullptr);

// "Texto Question": from the start of the first line holding `inicio` (or from the read position, on the
// head line) up to the first exact `fim` after it, trimmed. When the queue's text holds `inicio` but no
// exact `fim`, the rest of the queue from that line on, and the queue is cleared. Empty, the queue
// cleared, when it holds no `inicio`, or when `fim` stands only before the next `inicio` (a last question
// without its end marker is not read).
Texto LerBlocoTexto(FilaOrigem& fila, std::string_view inicio, std::string_view fim, Corte* corte = nullptr);

}  // namespace quizarno::importacao
