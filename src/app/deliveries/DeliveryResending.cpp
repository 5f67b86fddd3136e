#include "app/deliveries/DeliveryOutcomes.hpp"
#include "app/deliveries/DeliverySending.hpp"
#include "app/doors/OnlineState.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "protocol/records/Problem.hpp"

#include <span>

namespace kobble::app {

using content::L;
namespace outcome = deliveryOutcome;

void DeliverySending::resendPendingDelivery(Done done) {
    if (!online_.online() || !online_.oldEnough())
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

void DeliverySending::finishKeptSends(Done done) {
    auto kept = keptSends();
    // One that failed for good waits for the user, not for the service.
    std::erase_if(kept, [](const persistence::SendRecord& send) { return send.notSent.has_value(); });
    if (kept.empty()) return;
    // Only the newest can be in doubt; an older one was replaced by a later send before it ended.
    for (const auto& older : std::span(kept).first(kept.size() - 1)) forgetSend(older.id);
    const persistence::SendRecord& last = kept.back();
    auto draft = core::decodeText<deliveries::DeliveryDraft>(last.draftJSON);
    // A draft that does not read can't be offered again; its failure is only answered.
    if (draft) done = keepingUnsent(last, *draft, std::move(done));
    if (last.sealed.empty()) {
        forgetSend(last.id);
        if (!draft) return;
        return sendDelivery(std::move(*draft), last.friendID, last.petID, last.costume, MessageRoute::online,
                            std::move(done));
    }
    pending_ = PendingDelivery{.kept = last.id,
                               .envelope = last.sealed,
                               .friendID = last.friendID,
                               .friendName = last.friendName,
                               .petID = last.petID,
                               .draft = draft.value_or(deliveries::DeliveryDraft{}),
                               .costume = last.costume,
                               .made = last.made};
    resendPendingDelivery(std::move(done));
}

void DeliverySending::answerResend(const PendingDelivery& pending,
                                   const FriendsCalls::Result<friends::DeliveryReceipt>& receipt, Done done) {
    if (receipt) {
        forgetSend(pending.kept);
        pending_.reset();
        settleDelivery(pending.friendID, true);
        surroundings_.startErrand(pending.petID);
        return done(outcome::sent(pending.friendName));
    }
    const auto* client = std::get_if<friends::FriendsError>(&receipt.error());
    // Still no word, or a receipt that does not read: it stays in doubt, and stays kept.
    if (!client || client->as<friends::FriendsError::Unreachable>()) return done(outcome::unconfirmed(pending.friendName));
    forgetSend(pending.kept);
    pending_.reset();
    settleDelivery(pending.friendID, false);
    if (client->code() == protocol::refusal::limit)
        return done(limitOutcome(pending.friendID, pending.friendName, clock_.now(),
                                 client->as<friends::FriendsError::Server>()->message));
    // The service judged its time wrong: a new delivery, with a new time and nonce, from the draft.
    if (client->code() == protocol::refusal::clock)
        return sendDelivery(pending.draft, pending.friendID, pending.petID, pending.costume, MessageRoute::online,
                            std::move(done));
    done(outcome::of(*client, true));
}

namespace {

// A kept send that failed for good, as the desk shows it.
UnsentDelivery unsentOf(const persistence::SendRecord& kept, deliveries::DeliveryDraft draft) {
    const persistence::SendRecord::NotSent said = kept.notSent.value_or(persistence::SendRecord::NotSent{});
    return UnsentDelivery{.kept = kept.id,
                          .draft = std::move(draft),
                          .friendID = kept.friendID,
                          .friendName = kept.friendName,
                          .petID = kept.petID,
                          .costume = kept.costume,
                          .answer = {.sent = false, .sure = true, .title = said.title, .detail = said.detail}};
}

} // namespace

DeliverySending::Done DeliverySending::keepingUnsent(persistence::SendRecord kept, deliveries::DeliveryDraft draft,
                                                    Done done) {
    return [this, alive = alive_, kept = std::move(kept), draft = std::move(draft),
            done = std::move(done)](DeliverySendAnswer answer) mutable {
        if (*alive && !answer.sent) {
            // Its sealed bytes never go again: Send again makes a new delivery of the draft.
            kept.sealed.clear();
            kept.notSent = persistence::SendRecord::NotSent{.title = answer.title, .detail = answer.detail};
            if (unsent_ && unsent_->kept != kept.id) forgetSend(unsent_->kept);
            keepSend(kept);
            unsent_ = unsentOf(kept, std::move(draft));
        }
        done(std::move(answer));
    };
}

std::optional<UnsentDelivery> DeliverySending::keptUnsent() {
    auto kept = keptSends();
    std::erase_if(kept, [](const persistence::SendRecord& send) { return !send.notSent; });
    if (kept.empty()) return std::nullopt;
    for (const auto& older : std::span(kept).first(kept.size() - 1)) forgetSend(older.id);
    const persistence::SendRecord& last = kept.back();
    auto draft = core::decodeText<deliveries::DeliveryDraft>(last.draftJSON);
    if (!draft) {
        forgetSend(last.id);
        return std::nullopt;
    }
    return unsentOf(last, *std::move(draft));
}

void DeliverySending::forgetUnsent() {
    if (!unsent_) return;
    forgetSend(unsent_->kept);
    unsent_.reset();
}

} // namespace kobble::app
