#pragma once
// File-system failures told in Portuguese (UTF-8), for the messages the user sees.
#include <string>

namespace quizarno::arquivo {

// The cause behind an errno value, in Portuguese ("não há espaço no disco", "permissão negada", …);
// an uncommon value is named by its number, never in the system's English.
std::string DescreverErro(int erro);

// The cause behind a failure to create `arquivo`. ENOENT there means either that the folder does not
// exist, or, for a folder that does (/proc, /sys), that no file can be created in it; each is said as it
// is. Any other value as DescreverErro.
std::string DescreverErroAoCriar(int erro, const std::string& arquivo);

}  // namespace quizarno::arquivo
