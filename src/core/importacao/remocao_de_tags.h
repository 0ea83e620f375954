#pragma once
// Removing the tags of a joined text (no CR or LF in it) exactly as tag-by-tag removal does, in one scan.
//
// Tag-by-tag removal: while the text holds a "<" with a ">" somewhere after it, the first "<" through
// the first ">" after it is the tag; every occurrence of that exact text is removed in one left-to-right
// pass (which may join new tags out of what is left; the next rounds see them), and the loop starts again
// from the first "<" left. A "<" with no ">" after it ends the loop; the rest stays as it is.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::importacao {

using cp1252::Texto;

// The same result as the loop above on every text, in time about linear in its length (a tag that holds
// no "<" of its own costs one pass of memchr; nested "<" cost a walk back over the tag's own text).
Texto RemoveTags(std::string_view texto);

// The scan of RemoveTags, for texts whose tags hold "<", with the hash base `base` (1 to 2^61 - 2).
// Nothing when two different texts met under one hash value, a fact the scan checks wherever it would
// change the result (RemoveTags then runs again with another base); otherwise the result of RemoveTags.
std::optional<Texto> RemoveTagsComBase(std::string_view texto, std::uint64_t base);

}  // namespace quizarno::importacao
