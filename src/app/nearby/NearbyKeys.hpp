#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kobble::app::nearbyKeys {

// A peer's raw identity key as friends' records and the settings keep it: standard base64.
std::string text(std::string_view raw);
// The raw key of such a text; none for text that is no base64.
std::optional<std::string> raw(std::string_view text);

} // namespace kobble::app::nearbyKeys
