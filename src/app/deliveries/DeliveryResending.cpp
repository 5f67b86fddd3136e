#include "app/deliveries/DeliveryOutcomes.hpp"
#include "app/deliveries/DeliverySending.hpp"
#include "content/text/Localization.hpp"
#include "protocol/records/Problem.hpp"

namespace kobble::app {

using content::L;
namespace outcome = deliveryOutcome;

void DeliverySending::resendPendingDelivery(Done done) {
    if (!port_.online() || !port_.oldEnough())
        return done(outcome::notSent(L("You're in Offline mode. Switch to Online in Settings \u203A Privacy.")));
    if (!pending_) return done(outcome::notSent(L("There is nothing waiting to be checked.")));
    if (!calls_) return done(outcome::notSent(L("Friends isn't set up yet.")));
    calls_->sendDelivery(pending_->envelope, sendAttempts, sendPause,
                        [this, alive = alive_, pending = *pending_,
                         done = std::move(done)](FriendsCalls::Result<friends::DeliveryReceipt> receipt) mutable {
                            if (!*alive) return;
                            answerResend(pending, receipt, std::move(done));
                        });
}

void DeliverySending::answerResend(const PendingDelivery& pending,
                                   const FriendsCalls::Result<friends::DeliveryReceipt>& receipt, Done done) {
    if (receipt) {
        pending_.reset();
        settleDelivery(pending.friendID, true);
        port_.startErrand(pending.petID);
        return done(outcome::sent(pending.friendName));
    }
    const auto* client = std::get_if<friends::FriendsError>(&receipt.error());
    // Still no word, or a receipt that does not read: it stays in doubt, and stays kept.
    if (!client || client->as<friends::FriendsError::Unreachable>()) return done(outcome::unconfirmed(pending.friendName));
    pending_.reset();
    settleDelivery(pending.friendID, false);
    if (client->code() == protocol::refusal::limit)
        return done(limitOutcome(pending.friendID, pending.friendName, port_.now(),
                                 client->as<friends::FriendsError::Server>()->message));
    // The service judged its time wrong: a new delivery, with a new time and nonce, from the draft.
    if (client->code() == protocol::refusal::clock)
        return sendDelivery(pending.draft, pending.friendID, pending.petID, pending.costume, MessageRoute::online,
                            std::move(done));
    done(outcome::of(*client, true));
}

} // namespace kobble::app
