/*
 * Reads a typed latitude and longitude, splitting at the first comma and trimming blanks around
 * the whole text and around each number.
 */
#include "app/helpers/UserPlace.hpp"

#include "core/text/Ascii.hpp"
#include "helpers/options/DecimalText.hpp"

#include <cmath>
#include <optional>

namespace kobble::app {

namespace {

// A finite number of degrees no further from zero than `bound`.
std::optional<double> degrees(std::string_view text, double bound) {
    const auto value = helpers::decimalNumber(core::trimmedAscii(text));
    // NaN is never greater than the bound, so it takes the finite check to refuse it.
    if (!value || !std::isfinite(*value) || std::abs(*value) > bound) return std::nullopt;
    return value;
}

} // namespace

std::expected<signals::RoughLocation, PlaceProblem> readUserPlace(std::string_view text) {
    text = core::trimmedAscii(text);
    if (text.empty()) return std::unexpected(PlaceProblem::empty);
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::unexpected(PlaceProblem::unusable);
    const auto latitude = degrees(text.substr(0, comma), 90);
    // The bounds themselves are allowed: "90, 180" gives a place, while "91, 0" is unusable.
    const auto longitude = degrees(text.substr(comma + 1), 180);
    if (!latitude || !longitude) return std::unexpected(PlaceProblem::unusable);
    return signals::RoughLocation{.latitude = *latitude, .longitude = *longitude};
}

} // namespace kobble::app
