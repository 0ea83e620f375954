#pragma once
// Reading a whole file's bytes, with the reason in Portuguese when it cannot be read.
#include <optional>
#include <string>

namespace quizarno::arquivo {

struct Lido {
    std::optional<std::string> bytes;  // the file's bytes, absent when it could not be read
    std::string erro;                  // otherwise "não foi possível ler o arquivo "…": cause" (UTF-8)
};

Lido LerBytes(const std::string& caminho);

}  // namespace quizarno::arquivo
