#pragma once
// Reading a whole file's bytes, with the reason in Portuguese when it cannot be read.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace quizarno::arquivo {

// The largest input the program takes. While it imports, the core holds a bank several times over
// (its bytes, the decoded text, the source queue, the quiz), so anything larger is refused, and a
// file whose size is known is refused before a byte of it is read.
inline constexpr std::uint64_t kTamanhoMaximo = std::uint64_t{1} << 30;  // 1 GiB

struct Lido {
    std::optional<std::string> bytes;  // the bytes read, absent when they could not be read
    std::string erro;                  // otherwise "não foi possível ler o arquivo "…": cause" (UTF-8)
};

// The bytes of the file at `caminho`. Once `parar` (may be null) is set, the reading ends between two
// blocks with no bytes and no message.
Lido LerBytes(const std::string& caminho, const std::atomic<bool>* parar = nullptr);

// Everything an open descriptor gives until its end (standard input: a file, a pipe, a terminal),
// read in large blocks. `origem` names it in the message, e.g. "a entrada padrão".
Lido LerDescritor(int descritor, const std::string& origem, const std::atomic<bool>* parar = nullptr);

}  // namespace quizarno::arquivo
