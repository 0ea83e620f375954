#pragma once
// Base64 as documents hold pictures in it (ODF's office:binary-data): blanks and line breaks between the
// characters are allowed.
#include <optional>
#include <string>
#include <string_view>

namespace quizarno::leitura {

// The bytes; absent when a character is neither base64 nor blank, or the padding is wrong.
std::optional<std::string> DeBase64(std::string_view texto);

// `bytes` as standard base64 with "=" padding, in one run of characters without line breaks.
std::string ParaBase64(std::string_view bytes);

}  // namespace quizarno::leitura
