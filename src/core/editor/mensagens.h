#pragma once
// The fixed Portuguese texts of the question editor, Windows-1252 bytes.
#include <string_view>

namespace quizarno::editor {

inline constexpr std::string_view kPreenchaDisciplina = "Preencha a disciplina!!!";
inline constexpr std::string_view kSelecioneGabarito = "Selecione o gabarito!!!";
inline constexpr std::string_view kPreenchaTexto = "Preencha o texto da quest\xE3o!!!";
inline constexpr std::string_view kNumeroInvalido = "N\xFAmero da quest\xE3o inv\xE1lido!!!";
inline constexpr std::string_view kErroAlternativas = "Erro!!!!!!!!!!";
inline constexpr std::string_view kErroNasAlternativas =
    "H\xE1 erro nas alternativas ou no gabarito. \xC9 necess\xE1rio corrigir";
// The confirmation reads kConfirmaAntes, the letters found, kConfirmaDepois.
inline constexpr std::string_view kConfirmaAntes = "Confirma as alternativas [";
inline constexpr std::string_view kConfirmaDepois = "]?";
// The result line reads kAdicionado, the count, kQuestoesDe, the subject.
inline constexpr std::string_view kAdicionado = "Adicionado ";
inline constexpr std::string_view kQuestoesDe =
    " Quest\xE3o/Quest\xF5"
    "es de ";

}  // namespace quizarno::editor
