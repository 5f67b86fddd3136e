#pragma once

#include <map>
#include <string>

namespace kobble::content {

// Values for the placeholders of a text, by placeholder name. Sorted, so placeholders are always
// filled in the same order.
using TextValues = std::map<std::string, std::string>;

} // namespace kobble::content
