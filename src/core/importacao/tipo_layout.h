#pragma once
// The three layouts a question bank can be written in, as the import window's "Tipo" lists them.
namespace quizarno::importacao {

// In the order of the window's "Tipo" items (the item index is the enumerator's value).
enum class TipoLayout { Padrao, Html, Texto };

}  // namespace quizarno::importacao
