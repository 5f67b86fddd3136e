#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kobble::content {

// Values for the placeholders of a text, by placeholder name.
using TextValues = std::map<std::string, std::string>;

// The application's text in the application's language.
std::string L(std::string_view key, const TextValues& values = {});
// What pets say, in the pets' language.
std::string LP(std::string_view key, const TextValues& values = {});

} // namespace kobble::content
