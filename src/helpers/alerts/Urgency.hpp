#pragma once

#include "core/codec/Codec.hpp"

#include <string_view>

namespace kobble::helpers {

// Ordered by value, so "at least normal" and sorting by urgency work on the numbers.
enum class Urgency { low = 0, normal = 1, urgent = 2 };

// The base urgency of a helper definition's urgency text: its first non-empty ";"-piece, trimmed,
// "low" or "urgent" exactly; anything else, or nothing, is normal.
Urgency baseUrgency(std::string_view text);

} // namespace kobble::helpers

namespace kobble::core {
template <class T>
struct JsonCodec;
// Stored as its number: 0 low, 1 normal, 2 urgent.
template <>
struct JsonCodec<helpers::Urgency> {
    static Json encode(helpers::Urgency urgency);
    static helpers::Urgency decode(const Json& j);
};
} // namespace kobble::core
