#pragma once
// Room for a large text (a whole question bank) taken in huge pages. Every first touch of a memory page
// is a fault; filling 100 MB in ordinary 4 KB pages costs 25,000 of them, which on a virtual machine
// takes longer than the whole import. Asking for huge pages before the text is filled makes them a few
// dozen. Small texts are reserved as usual.
#include <cstddef>

#include "cp1252/texto.h"

namespace quizarno::cp1252 {

// texto.reserve(tamanho), in huge pages where the system gives them and the size is worth it.
void ReservarTexto(Texto& texto, std::size_t tamanho);

}  // namespace quizarno::cp1252
