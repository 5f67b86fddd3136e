#pragma once

#include "app/settings/DeliveryReceiveMode.hpp"
#include "core/time/Date.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"

#include <optional>

namespace kobble::app {

// What decides whether a waiting delivery may come to the desktop now.
struct ShowingMoment {
    bool guestOnStage = false; // a delivery guest is already there
    DeliveryReceiveMode mode = DeliveryReceiveMode::play;
    bool oldEnough = false;
    bool blocked = false; // full screen, a call, focus or quiet hours
    bool stageHidden = false;
    bool studio = false;
};

// The delivery to bring now, and whether it plays at once (its sender's deliveries have played
// before, in mode `play`) or comes as an envelope a pet carries.
struct NextDelivery {
    deliveries::DeliveryInbox::Item item;
    bool playsAtOnce = false;
};

// The first waiting item not yet offered, still playable, whose sender has plays left; none when
// the moment does not allow one. Reading its script, and dropping it when that fails, is the
// caller's.
std::optional<NextDelivery> nextDelivery(const deliveries::DeliveryInbox& inbox, const ShowingMoment& moment,
                                         core::Date now);

} // namespace kobble::app
