#pragma once

#include "content/text/TextValues.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace kobble::content {

// The application's text in the application's language.
std::string L(std::string_view key, const TextValues& values = {});
// What pets say, in the pets' language.
std::string LP(std::string_view key, const TextValues& values = {});

// A whole number as the application's language writes it.
std::string LN(std::int64_t number);
// A number with at most `fractionDigits` decimals, as the application's language writes it.
std::string LN(double number, int fractionDigits);

// Marks an English text in a table as a key that reaches `L` (or, for `LPK`, `LP`) later, so the
// key tool finds it; the text itself is unchanged.
constexpr const char* LK(const char* key) { return key; }
constexpr const char* LPK(const char* key) { return key; }

} // namespace kobble::content
