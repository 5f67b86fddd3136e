#pragma once

#include <cstdint>
#include <string_view>

namespace kobble::protocol {

// Whether a text shows no more than `limit` characters. A text of no more bytes than that is
// counted without splitting it, since no character takes less than a byte.
bool withinCharacters(std::string_view text, std::int64_t limit);

} // namespace kobble::protocol
