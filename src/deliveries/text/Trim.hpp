#pragma once

#include <string>
#include <string_view>

namespace kobble::deliveries {

// The text without the white space and line breaks at its ends (Unicode White_Space).
std::string trimmed(std::string_view text);

} // namespace kobble::deliveries
