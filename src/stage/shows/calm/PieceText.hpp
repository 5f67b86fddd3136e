#pragma once

#include "brain/group/shows/ShowPlan.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::stage::calm {

// As many characters of a panel's words as a pet reads aloud.
constexpr std::int64_t kBubbleCharacters = 58;

// The first `limit` characters of a text, lower-cased in the pets' language: what fits in a
// bubble when a pet reads a panel's words aloud.
std::string bubbleCut(std::string_view text, std::int64_t limit);

// The show's own text under the key, in the application's language.
std::optional<std::string> showText(const brain::ShowPlan& plan, std::string_view key);

} // namespace kobble::stage::calm
