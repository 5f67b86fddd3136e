/*
 * Answers inbox requests without touching any delivery: the inbox is a default-constructed one,
 * playing returns a refusal sentence and reporting hands one to its callback.
 */
#include "app/services/household/Deliveries.hpp"

#include "app/deliveries/DeliveryAdmission.hpp"
#include "content/text/Localization.hpp"

namespace kobble::app {

const deliveries::DeliveryInbox& Deliveries::deliveryInbox() const {
    // Static because the caller gets a reference that must outlive this call; all callers share
    // this one object.
    static const deliveries::DeliveryInbox none;
    return none;
}

std::optional<std::string> Deliveries::playInboxDelivery(const deliveries::DeliveryInbox::Item& /*item*/,
                                                         bool /*automatic*/) {
    return content::L("That delivery can't be played.");
}

void Deliveries::reportInboxDelivery(const deliveries::DeliveryInbox::Item& /*item*/, const std::string& /*reason*/,
                                     const std::string& /*note*/,
                                     std::function<void(std::optional<std::string>)> done) {
    // Runs before this method returns.
    done(content::L("Reporting isn't available yet."));
}

AdmissionState Deliveries::admissionState() {
    return {};
}

} // namespace kobble::app
