#pragma once

#include "core/codec/EnumIds.hpp"
#include "helpers/alerts/Urgency.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::helpers {

// How a pet brings an alert to the desktop; stored by its text id.
enum class DeliveryStyle { peek, walkIn, runIn, banner, newsflash, call };

// Seconds a card of this style and urgency stays on the desktop; none: until it is closed.
std::optional<double> stays(DeliveryStyle style, Urgency urgency);
// The style's name in the application's language.
std::string label(DeliveryStyle style);
// The style an option stores by its English label ("Banner flyover"); a translated label is none.
std::optional<DeliveryStyle> styleFromOptionLabel(std::string_view label);

} // namespace kobble::helpers

template <>
struct kobble::core::EnumIds<kobble::helpers::DeliveryStyle> {
    static constexpr std::array<std::string_view, 6> ids{"peek",   "walkIn",    "runIn",
                                                         "banner", "newsflash", "call"};
};
