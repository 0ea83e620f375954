#pragma once
// The formatting marks of one field made well formed before the field is written: every mark that opens
// is closed in the same field, in the reverse order of opening, and a mark that closes what the field
// never opened (the field was cut out of formatted text) opens it at the field's start. A formatting
// already open is not opened again, and a mark that closes and one that opens the same formatting side by
// side cancel out (adjacent runs of one formatting give one tag), as do an opening and a closing with
// nothing between them.
#include <string>
#include <string_view>

namespace quizarno::format {

// `valor`: a field's internal text, with marks (comum/marca.h). The same text with its formatting marks
// well formed; a text without formatting marks comes back as it is.
std::string EquilibrarFormatacao(std::string_view valor);

}  // namespace quizarno::format
