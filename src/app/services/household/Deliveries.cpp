/*
 * Answers for special deliveries where no real service is plugged in: lookups come back empty,
 * plays are refused and sends fail with a text to show. A first send and a resend share one
 * answer, so both read alike. Nothing here keeps state, so the answers do not depend on the order
 * of calls.
 */
#include "app/services/household/Deliveries.hpp"

#include "app/deliveries/DeliveryShowing.hpp"
#include "app/deliveries/DeliveryTemplates.hpp"
#include "app/deliveries/MessageRoute.hpp"
#include "app/deliveries/UnsentDelivery.hpp"
#include "content/text/Localization.hpp"
#include "friends/records/Friend.hpp"
#include "stage/types/StagePet.hpp"

namespace kobble::app {

std::optional<stage::StagePet> Deliveries::deliveryGuestPet() const {
    return std::nullopt;
}

std::vector<friends::Friend> Deliveries::deliveryFriends() const {
    return {};
}

// Both routes carry a problem whatever the friend ID, so neither reads as open.
RouteAvailability Deliveries::routeAvailability(const std::string& /*friendID*/) const {
    return {.lan = RouteProblem::lanModeOff, .online = RouteProblem::notJoined};
}

std::vector<UsableTemplate> Deliveries::savedDeliveryTemplates() const {
    return {};
}

std::optional<std::string> Deliveries::previewDelivery(const deliveries::DeliveryDraft& /*draft*/,
                                                       const std::optional<core::Uuid>& /*pet*/,
                                                       bool /*costume*/) {
    // A text means the preview failed; nullopt here would say that the draft played.
    return content::L("That delivery can't be played.");
}

DeliveryShowing Deliveries::playDelivery(const deliveries::DeliveryScript& /*script*/,
                                         const std::optional<std::string>& /*from*/) {
    return DeliveryShowing::notShown;
}

namespace {

// `sure` is true because nothing left this computer, so there is no lost answer to check again.
// `retryable` is false because another try would end the same way.
DeliverySendAnswer withoutSending() {
    return {.sent = false,
            .sure = true,
            .title = content::L("Not sent"),
            .detail = content::L(
                "Sending special deliveries comes with Friends, which this version doesn't have yet."),
            .retryable = false};
}

} // namespace

void Deliveries::sendDelivery(const deliveries::DeliveryDraft& /*draft*/, const std::string& /*friendID*/,
                              const std::optional<core::Uuid>& /*pet*/, bool /*costume*/, MessageRoute /*route*/,
                              SendDone done) {
    // The answer arrives before this call returns, so the caller's state must be ready for it
    // beforehand.
    done(withoutSending());
}

void Deliveries::resendPendingDelivery(SendDone done) {
    done(withoutSending());
}

std::optional<UnsentDelivery> Deliveries::unsentDelivery() const {
    return std::nullopt;
}

// Unlike the refusal to send, this one is retryable, since waiting is enough. Peer and time are
// ignored because nothing is counted here.
DeliverySendAnswer Deliveries::lanRateLimitedOutcome(const std::string& /*peerKey*/, core::Date /*now*/) const {
    return {.sent = false,
            .sure = true,
            .title = content::L("Not sent"),
            .detail = content::L("Too fast. Wait a few seconds and try again."),
            .retryable = true};
}

} // namespace kobble::app
