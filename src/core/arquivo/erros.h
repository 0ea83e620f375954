#pragma once
// File-system failures told in Portuguese (UTF-8), for the messages the user sees.
#include <string>

namespace quizarno::arquivo {

// The cause behind an errno value, in Portuguese ("não há espaço no disco", "permissão negada", …);
// an uncommon value falls back to the system's own text.
std::string DescreverErro(int erro);

}  // namespace quizarno::arquivo
