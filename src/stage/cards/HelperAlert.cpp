/*
 * Sets how long a card stays by style and urgency, and stores urgency in JSON as a checked number.
 */
#include "stage/cards/HelperAlert.hpp"

#include "core/codec/Json.hpp"

namespace kobble::stage {

std::optional<double> stays(DeliveryStyle style, Urgency urgency) {
    switch (style) {
    case DeliveryStyle::peek:
        // Only peek tells low from normal; for the other styles just urgent can matter.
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

} // namespace kobble::stage

namespace kobble::core {

Json JsonCodec<stage::Urgency>::encode(stage::Urgency urgency) { return static_cast<int>(urgency); }

stage::Urgency JsonCodec<stage::Urgency>::decode(const Json& j) {
    // Fractions and text are refused, so 1.0 or "1" fails.
    if (!j.is_number_integer()) detail::failType("an urgency number", j);
    const auto value = j.get<std::int64_t>();
    // Checked before the cast, which would otherwise accept 3 and yield an urgency with no name.
    if (value < 0 || value > 2) detail::fail("Urgency outside 0 to 2.");
    return static_cast<stage::Urgency>(value);
}

} // namespace kobble::core

KOBBLE_CODEC_DEFINE(kobble::stage::CardAction);
KOBBLE_CODEC_DEFINE(kobble::stage::CardContent);
KOBBLE_CODEC_DEFINE(kobble::stage::HelperAlert);
