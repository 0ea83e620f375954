#pragma once
// Loading a question bank from a file into internal text.
#include <optional>
#include <string>

#include "cp1252/texto.h"

namespace quizarno::import {

using cp1252::Texto;

struct ArquivoCarregado {
    std::optional<Texto> texto;  // the file's text (Windows-1252), absent when it could not be read
    std::string erro;            // otherwise a Portuguese message naming the file and the cause
};

// A Rich Text Format file gives the text it displays (RtfParaTexto); any other file is decoded as UTF-8,
// UTF-16 or Windows-1252 (cp1252::DeEntrada), or taken byte for byte when `bytesExatos`.
ArquivoCarregado CarregarArquivo(const std::string& caminho, bool bytesExatos = false);

}  // namespace quizarno::import
