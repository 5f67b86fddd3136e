#pragma once

#include "app/services/household/Deliveries.hpp"
#include "core/time/Date.hpp"
#include "friends/client/FriendsError.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kobble::core {
struct ClockTexts;
}
namespace kobble::deliveries {
struct DeliveryTally;
}

// What the desk shows of a send of a special delivery. Pure: each reads only its arguments.
namespace kobble::app::deliveryOutcome {

DeliverySendAnswer sentOnNetwork(const std::string& friendName);
DeliverySendAnswer sent(const std::string& friendName);
// The connection dropped after the request may have arrived: the send is kept, never repeated.
DeliverySendAnswer unconfirmed(const std::string& friendName);
// Any other failure of the friends client; `sending` when it came from handing the delivery
// over, not from a step before it (the pass, the friend's key, sealing).
DeliverySendAnswer of(const friends::FriendsError& error, bool sending);
// A refusal of this side: "Not sent" with the detail.
DeliverySendAnswer notSent(std::string detail, bool retryable = false);

// The limit this household's own tally says a send would meet now, named with when it opens
// again: the day's allowance in all, then the friend's, then two a minute; none while there is room.
std::optional<DeliverySendAnswer> limitReached(const deliveries::DeliveryTally& tally, const std::string& friendID,
                                               const std::string& friendName, core::Date now,
                                               const core::ClockTexts& texts);
// Only the day's allowances, which hold for hours: what keeps Send from being offered at all.
std::optional<std::string> dayLimitReached(const deliveries::DeliveryTally& tally, const std::string& friendID,
                                           const std::string& friendName, core::Date now,
                                           const core::ClockTexts& texts);
// The service said "limit" (`said`, its words naming its rule): the limit the tally knows of, or
// else the service's own words.
DeliverySendAnswer limit(const deliveries::DeliveryTally& tally, const std::string& friendID,
                         const std::string& friendName, core::Date now, const core::ClockTexts& texts,
                         const std::string& said);
// The connection to a computer on this network refused a message as too many or too fast.
DeliverySendAnswer lanRateLimited(std::span<const core::Date> times, core::Date now,
                                  const core::ClockTexts& texts);
// The peer's allowance, once little of it is left.
std::optional<std::string> lanLimitLine(std::span<const core::Date> times, const std::string& name,
                                        core::Date now);

} // namespace kobble::app::deliveryOutcome
