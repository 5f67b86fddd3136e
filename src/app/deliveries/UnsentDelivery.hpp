#pragma once

#include "app/services/household/Deliveries.hpp"
#include "core/Uuid.hpp"
#include "deliveries/draft/DeliveryDraft.hpp"

#include <string>

namespace kobble::app {

// A send an earlier run kept and never heard the end of that failed for good once it went again:
// the delivery as the desk made it, and what the send answered, for the desk to show it not sent
// and to send it again. It stays kept, `kept` naming its record in the household's database,
// until the user sends it again or deletes it.
struct UnsentDelivery {
    core::Uuid kept;
    deliveries::DeliveryDraft draft;
    std::string friendID;
    std::string friendName;
    core::Uuid petID;
    bool costume = false;
    DeliverySendAnswer answer;
    bool operator==(const UnsentDelivery&) const = default;
};

} // namespace kobble::app
