/*
 * Picks the waiting delivery to show, or none: the moment is judged before the inbox is looked at,
 * and the pick is returned as a copy without marking the item as offered.
 */
#include "app/deliveries/NextDelivery.hpp"

namespace kobble::app {

std::optional<NextDelivery> nextDelivery(const deliveries::DeliveryInbox& inbox, const ShowingMoment& moment,
                                         core::Date now) {
    const bool desktop = moment.mode == DeliveryReceiveMode::play || moment.mode == DeliveryReceiveMode::ask;
    if (moment.guestOnStage || !desktop || !moment.oldEnough || moment.blocked || moment.stageHidden ||
        moment.studio) {
        return std::nullopt;
    }
    for (const auto& item : inbox.items) {
        // An item whose `playableUntil` equals `now` is already too late.
        if (item.played || item.offered || !(item.playableUntil > now) || inbox.playsLeft(item.from, now) <= 0) {
            continue;
        }
        // Even in mode `play`, a sender not yet in `met` comes by envelope.
        const bool playsAtOnce = moment.mode == DeliveryReceiveMode::play && inbox.met.contains(item.from);
        return NextDelivery{.item = item, .playsAtOnce = playsAtOnce};
    }
    return std::nullopt;
}

} // namespace kobble::app
