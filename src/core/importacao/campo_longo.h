#pragma once
// A question field too long for Moodle: its XML library reads a CDATA section of at most about
// 10,000,000 bytes at once, and gives up on the whole file past that.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quizarno::importacao {

struct CampoLongo {
    std::string nome;       // "O enunciado", "A explicação", "A alternativa c" (UTF-8)
    std::size_t bytes = 0;  // the field's bytes as the quiz file holds them (UTF-8)
};

// The longest field of a question block (internal text, as the layouts fill the templates) when Moodle's
// XML library would give up on it; absent otherwise. Only a block with a field of millions of bytes is
// parsed to tell.
std::optional<CampoLongo> CampoLongoDemais(std::string_view bloco);

}  // namespace quizarno::importacao
