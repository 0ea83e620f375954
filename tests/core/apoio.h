#pragma once
// Test helpers: write expected texts in readable UTF-8 and compare them as the Windows-1252 bytes the
// core works on.
#include <string>
#include <string_view>

#include "cp1252/conversao.h"

namespace quizarno::teste {

// A UTF-8 literal as internal Windows-1252 text.
inline std::string W(std::string_view utf8) {
    return cp1252::DeUtf8(utf8);
}

}  // namespace quizarno::teste
