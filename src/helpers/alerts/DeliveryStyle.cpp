/*
 * Holds two tables over the delivery styles: how long a card stays for its urgency, and the label
 * shown for it. One label list serves both directions, so its order must follow the enum's.
 */
#include "helpers/alerts/DeliveryStyle.hpp"

#include "content/text/Localization.hpp"

namespace kobble::helpers {
namespace {

// The English labels, in case order; options store them untranslated.
constexpr std::array<std::string_view, 6> styleLabels{"Peek",           "Walk in",   "Run in",
                                                      "Banner flyover", "Newsflash", "Phone call"};

} // namespace

// Urgency changes the time in every style but run-in and banner: a normal newsflash stays 25
// seconds, an urgent one until closed.
std::optional<double> stays(DeliveryStyle style, Urgency urgency) {
    switch (style) {
    case DeliveryStyle::peek:
        return urgency == Urgency::low ? 8 : 12;
    case DeliveryStyle::walkIn:
    case DeliveryStyle::call:
        if (urgency == Urgency::urgent) return std::nullopt;
        return 20;
    case DeliveryStyle::runIn:
        return std::nullopt;
    case DeliveryStyle::banner:
        return 6;
    case DeliveryStyle::newsflash:
        if (urgency == Urgency::urgent) return std::nullopt;
        return 25;
    }
    return std::nullopt;
}

std::string label(DeliveryStyle style) {
    return content::L(styleLabels[static_cast<std::size_t>(style)]);
}

// Matches exactly, case included: "Run in" is at index 2 and gives runIn, "run in" gives none.
std::optional<DeliveryStyle> styleFromOptionLabel(std::string_view text) {
    for (std::size_t i = 0; i < styleLabels.size(); ++i)
        if (styleLabels[i] == text) return static_cast<DeliveryStyle>(i);
    return std::nullopt;
}

} // namespace kobble::helpers
