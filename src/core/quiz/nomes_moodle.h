#pragma once
// How Moodle cleans what it stores: file names (PARAM_FILE), folders (PARAM_PATH) and question names
// (PARAM_TEXT: tags stripped, trimmed, cut to 255 characters). UTF-8 in and out.
#include <string>
#include <string_view>

namespace quizarno::quiz {

// Control characters and & < > " ` | ' : \ / removed; "." and ".." become empty.
std::string LimparNomeDeArquivo(std::string_view nome);

// "\" read as "/", each part cleaned as a file name (a leading "." part kept), "//" and "/./" collapsed.
std::string LimparCaminho(std::string_view caminho);

// The question name as Moodle stores it: tags stripped, trimmed, cut to 251 characters and "..." when it
// has more than 255.
std::string NomeArmazenado(std::string_view nome);

// Tags, comments and processing instructions removed as PHP's strip_tags() removes them ("<" followed by
// a blank is kept).
std::string SemTags(std::string_view html);

}  // namespace quizarno::quiz
