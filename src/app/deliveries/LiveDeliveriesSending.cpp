/*
 * Passes the sending of deliveries on to sending_, which exists only after useCalls has run. Until
 * then the methods that need it answer for themselves: a "not sent" outcome, an empty result, or
 * nothing done. The log of messages sent over the local network is kept apart in lanSentLog_ and
 * works without sending_.
 */
#include "app/deliveries/DeliveryOutcomes.hpp"
#include "app/deliveries/LiveDeliveries.hpp"
#include "app/deliveries/UnsentDelivery.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/time/ClockTexts.hpp"
#include "deliveries/limits/DeliveryTally.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

// Calling this again replaces the whole DeliverySending, built with the content of that moment.
// `calls` is copied into calls_ first and moved only at the end; the other way round calls_ would
// be left empty.
void LiveDeliveries::useCalls(std::shared_ptr<FriendsCalls> calls) {
    calls_ = calls;
    sending_ = std::make_unique<DeliverySending>(doors_, *surroundings_, surroundings_->content(), passKey_);
    sending_->useCalls(std::move(calls));
}

void LiveDeliveries::sendDelivery(const deliveries::DeliveryDraft& draft, const std::string& friendID,
                                  const std::optional<core::Uuid>& pet, bool costume, MessageRoute route,
                                  SendDone done) {
    if (!sending_) return done(deliveryOutcome::notSent(content::L("Friends isn't set up yet.")));
    sending_->sendDelivery(draft, friendID, pet, costume, route, std::move(done));
}

void LiveDeliveries::finishKeptSends() {
    // The order matters: without sending_ the exchange is not reached, so the flag stays false and
    // a call after useCalls still does the work. From then on it runs no second time.
    if (!sending_ || std::exchange(keptSendsFinished_, true)) return;
    sending_->finishKeptSends([this](const DeliverySendAnswer& answer) {
        // Only a kept send that did not go out is news to the watchers.
        if (!answer.sent) tellInboxWatchers();
    });
}

bool LiveDeliveries::deliveryPending() const {
    return sending_ && sending_->pending().has_value();
}

void LiveDeliveries::resendPendingDelivery(SendDone done) {
    if (!sending_) return done(deliveryOutcome::notSent(content::L("There is nothing waiting to be checked.")));
    sending_->resendPendingDelivery(std::move(done));
}

void LiveDeliveries::forgetPendingDelivery() {
    if (sending_) sending_->forgetPending();
}

std::optional<UnsentDelivery> LiveDeliveries::unsentDelivery() const {
    if (!sending_) return std::nullopt;
    return sending_->unsent();
}

void LiveDeliveries::forgetUnsentDelivery() {
    // With nothing unsent the watchers are left alone.
    if (!sending_ || !sending_->unsent()) return;
    sending_->forgetUnsent();
    tellInboxWatchers();
}

// Empty for an unknown friend as well as before useCalls. The tally is built on each call from the
// sends recorded in the settings.
std::optional<std::string> LiveDeliveries::deliveryLimitLine(const std::string& friendID) const {
    const auto chosen = deliveryFriend(friendID);
    if (!sending_ || !chosen) return std::nullopt;
    return deliveries::DeliveryTally{doors_.household.settings().sentDeliveries}.line(chosen->displayName, friendID,
                                                                           doors_.clock.now());
}

std::optional<std::string> LiveDeliveries::deliveryDayLimit(const std::string& friendID) const {
    const auto chosen = deliveryFriend(friendID);
    if (!sending_ || !chosen) return std::nullopt;
    return deliveryOutcome::dayLimitReached(
        deliveries::DeliveryTally{doors_.household.settings().sentDeliveries}, friendID, chosen->displayName,
        doors_.clock.now(), dateTexts());
}

core::ClockTexts LiveDeliveries::dateTexts() const {
    return core::ClockTexts{.calendar = doors_.clock.calendar()};
}

std::optional<friends::Friend> LiveDeliveries::deliveryFriend(const std::string& friendID) const {
    const auto friends = deliveryFriends();
    const auto chosen = std::ranges::find_if(friends, [&](const friends::Friend& f) { return f.id == friendID; });
    if (chosen == friends.end()) return std::nullopt;
    // Returned as a copy, because the list searched is local to this call.
    return *chosen;
}

// Time and peer key come from the caller, here and in the two methods below; these sends are not
// added to the settings' sentDeliveries.
void LiveDeliveries::recordLANSent(const std::string& peerKey, core::Date now) {
    lanSentLog_.record(peerKey, now);
}

DeliverySendAnswer LiveDeliveries::lanRateLimitedOutcome(const std::string& peerKey, core::Date now) const {
    return lanSentLog_.rateLimitedOutcome(peerKey, now, dateTexts());
}

std::optional<std::string> LiveDeliveries::lanLimitLine(const std::string& peerKey, const std::string& name,
                                                        core::Date now) const {
    return lanSentLog_.limitLine(peerKey, name, now);
}

} // namespace kobble::app
