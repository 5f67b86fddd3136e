#pragma once

#include <cstdint>
#include <string_view>

namespace kobble::content {

// Two ways of counting a UTF-8 text. Names and labels are counted in user-perceived characters
// (a letter with its combining marks, a flag or an emoji with a skin tone counts 1); spoken lines
// in Unicode scalars, so that a delivery measures the same wherever it is measured.

// User-perceived characters (extended grapheme clusters).
std::int64_t graphemeCount(std::string_view utf8);
// Unicode scalars; each ill-formed byte sequence counts as one, like the replacement character
// it decodes to.
std::int64_t scalarCount(std::string_view utf8);

} // namespace kobble::content
