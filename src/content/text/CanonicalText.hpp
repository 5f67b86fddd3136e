#pragma once

#include <string>
#include <string_view>

namespace kobble::content {

// Whether every byte is ASCII.
bool isASCII(std::string_view text);

// The text in Unicode's composed normal form (NFC), so that a precomposed "é" and "e" with a
// combining accent are the same bytes. Bytes that are not UTF-8 come back unchanged.
std::string canonicalText(std::string_view text);

// Exact text equality in which canonically equivalent spellings (a precomposed "é" and "e" with a
// combining accent) count as the same; case and white space still matter.
bool canonicallyEqual(std::string_view a, std::string_view b);

} // namespace kobble::content
