#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kobble::content {

// Measures and shapes of content text shared by every check.

// Two ways of counting a UTF-8 text. Names and labels are counted in user-perceived characters
// (a letter with its combining marks, a flag or an emoji with a skin tone counts 1); spoken lines
// in Unicode scalars, so that a delivery measures the same wherever it is measured.

// User-perceived characters (extended grapheme clusters).
std::int64_t graphemeCount(std::string_view utf8);
// The first `limit` user-perceived characters, never splitting one.
std::string firstGraphemes(std::string_view utf8, std::int64_t limit);
// Unicode scalars; each ill-formed byte sequence counts as one, like the replacement character
// it decodes to.
std::int64_t scalarCount(std::string_view utf8);

// Every occurrence of `from` (not empty) replaced by `to`, left to right; the text put in is not
// searched again.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

// "#RRGGBB": a hash sign and six hexadecimal digits of either case, nothing after them.
bool isHexColour(std::string_view text);

} // namespace kobble::content
