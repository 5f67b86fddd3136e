#pragma once

#include <string>
#include <string_view>

namespace kobble::core::normal {

// The Unicode normal forms and lower-casing the text checks use, UTF-8 in and out. Each gives the
// text unchanged when ICU cannot load its data.
std::string nfc(std::string_view text);
std::string nfd(std::string_view text);
std::string nfkc(std::string_view text);
// Full lower-casing, the same in every locale.
std::string lower(std::string_view text);

} // namespace kobble::core::normal
