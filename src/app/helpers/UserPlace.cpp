#include "app/helpers/UserPlace.hpp"

#include "helpers/options/DecimalText.hpp"

#include <cmath>
#include <optional>

namespace kobble::app {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blank = " \t\r\n";
    const auto first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// A finite number of degrees no further from zero than `bound`.
std::optional<double> degrees(std::string_view text, double bound) {
    const auto value = helpers::decimalNumber(trimmed(text));
    if (!value || !std::isfinite(*value) || std::abs(*value) > bound) return std::nullopt;
    return value;
}

} // namespace

std::expected<signals::RoughLocation, PlaceProblem> readUserPlace(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::unexpected(PlaceProblem::empty);
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::unexpected(PlaceProblem::unusable);
    const auto latitude = degrees(text.substr(0, comma), 90);
    const auto longitude = degrees(text.substr(comma + 1), 180);
    if (!latitude || !longitude) return std::unexpected(PlaceProblem::unusable);
    return signals::RoughLocation{.latitude = *latitude, .longitude = *longitude};
}

} // namespace kobble::app
