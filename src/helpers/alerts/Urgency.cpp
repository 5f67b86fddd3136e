/*
 * Turns urgency into its enum from two sources: the free text of a definition, where unknown words
 * become normal, and stored JSON, where a bad value is a failure.
 */
#include "helpers/alerts/Urgency.hpp"

#include "core/codec/Json.hpp"

#include <cstdint>

namespace kobble::helpers {

Urgency baseUrgency(std::string_view text) {
    std::string_view first = "normal";
    while (!text.empty()) {
        const auto cut = text.find(';');
        const auto piece = text.substr(0, cut);
        if (!piece.empty()) {
            // An empty piece is skipped, a blank one is not: ";; urgent ;low" gives urgent, but "
            // ;urgent" stops at the blank and gives normal.
            first = piece;
            break;
        }
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    const auto start = first.find_first_not_of(" \t");
    first = start == std::string_view::npos ? std::string_view{} : first.substr(start);
    // For an empty text the search yields npos, and npos + 1 wraps to 0, so the result stays
    // empty.
    first = first.substr(0, first.find_last_not_of(" \t") + 1);
    if (first == "low") return Urgency::low;
    if (first == "urgent") return Urgency::urgent;
    return Urgency::normal;
}

} // namespace kobble::helpers

namespace kobble::core {

Json JsonCodec<helpers::Urgency>::encode(helpers::Urgency urgency) {
    return static_cast<int>(urgency);
}

helpers::Urgency JsonCodec<helpers::Urgency>::decode(const Json& j) {
    if (!j.is_number_integer()) detail::failType("an urgency number", j);
    const auto value = j.get<std::int64_t>();
    if (value < 0 || value > 2) detail::fail("Urgency outside 0 to 2.");
    return static_cast<helpers::Urgency>(value);
}

} // namespace kobble::core
