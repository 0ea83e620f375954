#pragma once
// Saving a file so that a failure never leaves a half-written file nor destroys the one already there:
// the bytes go to a temporary file in the same folder, are flushed to disk, and the temporary file is
// then renamed over the target.
#include <optional>
#include <string>
#include <string_view>

namespace quizarno::arquivo {

// Empty on success; otherwise a Portuguese message (UTF-8) that names the file and the cause.
std::optional<std::string> GravarAtomicamente(const std::string& caminho, std::string_view bytes);

}  // namespace quizarno::arquivo
