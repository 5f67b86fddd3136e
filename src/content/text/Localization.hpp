#pragma once

#include "content/text/TextValues.hpp"

#include <string>
#include <string_view>

namespace kobble::content {

// The application's text in the application's language.
std::string L(std::string_view key, const TextValues& values = {});
// What pets say, in the pets' language.
std::string LP(std::string_view key, const TextValues& values = {});

} // namespace kobble::content
