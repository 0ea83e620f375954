#pragma once
// Fixed markers and texts that more than one import layout uses (Windows-1252).
#include <string_view>

namespace quizarno::importacao {

inline constexpr std::string_view kRespostaCerta = "Resposta Certa";   // ends the alternatives
inline constexpr std::string_view kReferencia = "Refer\xEAncia :";     // "Referência :"
inline constexpr std::string_view kExplicacao = "Explica\xE7\xE3o :";  // "Explicação :"

// The problem report begins with this, then the problem list.
inline constexpr std::string_view kRelatorioProblemas =
    "Verificar eventuais problemas nas quest\xF5"
    "es: ";

}  // namespace quizarno::importacao
