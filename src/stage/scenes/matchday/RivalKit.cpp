/*
 * Reads a kit text into shirt and band colours, all or nothing: one bad colour gives the default
 * for both.
 */
#include "stage/scenes/matchday/RivalKit.hpp"

#include "content/text/TextMeasure.hpp"

#include <string_view>

namespace kobble::stage {

RivalKit RivalKit::of(const std::optional<std::string>& text) {
    constexpr std::string_view prefix = "kit:";
    if (!text || !text->starts_with(prefix)) return {};
    const std::string_view colours = std::string_view(*text).substr(prefix.size());
    const auto colon = colours.find(':');
    const std::string_view shirt = colours.substr(0, colon);
    if (!content::isHexColour(shirt)) return {};
    // No colon means no band was named, so its default stays: "kit:#FF0000" gives that shirt with
    // a #1B1B1B band.
    if (colon == std::string_view::npos) return {.shirt = std::string(shirt)};
    const std::string_view band = colours.substr(colon + 1);
    if (!content::isHexColour(band)) return {};
    return {.shirt = std::string(shirt), .band = std::string(band)};
}

} // namespace kobble::stage
