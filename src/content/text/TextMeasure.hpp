#pragma once

#include "core/text/Graphemes.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace kobble::content {

// Measures and shapes of content text shared by every check.

// Two ways of counting a UTF-8 text. Names and labels are counted in user-perceived characters,
// as every module counts them (`core/text/Graphemes.hpp`); spoken lines in Unicode scalars, so
// that a delivery measures the same wherever it is measured.
using core::firstGraphemes;
using core::graphemeCount;
// Unicode scalars; each ill-formed byte sequence counts as one, like the replacement character
// it decodes to.
std::int64_t scalarCount(std::string_view utf8);

// Every occurrence of `from` (not empty) replaced by `to`, left to right; the text put in is not
// searched again.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

// "#RRGGBB": a hash sign and six hexadecimal digits of either case, nothing after them.
bool isHexColour(std::string_view text);

} // namespace kobble::content
