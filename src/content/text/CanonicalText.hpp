#pragma once

#include <string_view>

namespace kobble::content {

// Exact text equality in which canonically equivalent spellings (a precomposed "é" and "e" with a
// combining accent) count as the same; case and white space still matter.
bool canonicallyEqual(std::string_view a, std::string_view b);

} // namespace kobble::content
