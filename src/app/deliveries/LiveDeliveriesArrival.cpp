#include "app/deliveries/LiveDeliveries.hpp"
#include "app/deliveries/NextDelivery.hpp"
#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/text/Base64.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>

namespace kobble::app {

void LiveDeliveries::showNextDelivery(core::Date now) {
    const ShowingMoment moment{.guestOnStage = guest_.has_value(),
                               .mode = doors_.household.settings().deliveryMode,
                               .oldEnough = doors_.online.oldEnough(),
                               .blocked = doors_.desktop.blocked(doors_.desktop.snapshot()),
                               .stageHidden = doors_.desktop.stageHidden(),
                               .studio = doors_.stage.extras().studioBackdrop().has_value()};
    const auto next = nextDelivery(inbox_, moment, now);
    if (!next) return;
    const auto script = inboxScript(next->item);
    if (!script) {
        // Kept from an older catalog or a damaged file: it would never play, so it goes.
        std::erase_if(inbox_.items, [id = next->item.id](const InboxItem& kept) { return kept.id == id; });
        saveInbox();
        return;
    }
    if (next->playsAtOnce) {
        (void)playInboxDelivery(next->item, true); // a play refused now is tried again later
        return;
    }
    arriveWithEnvelope(next->item, *script);
}

AdmissionState LiveDeliveries::admissionState() {
    const AppSettings& settings = doors_.household.settings();
    admissionFriends_ = surroundings_->friends();
    admissionContent_ = surroundings_->content();
    return {.oldEnough = doors_.online.oldEnough(),
            .mode = settings.deliveryMode,
            .muted = &settings.mutedDeliveryFriends,
            .friends = &admissionFriends_,
            .inbox = &inbox_,
            .catalog = &admissionContent_->deliveries,
            .newID = [this] { return surroundings_->newID(); }};
}

bool LiveDeliveries::fileInbox(deliveries::DeliveryInbox inbox) {
    if (!doors_.desktop.headless() && !surroundings_->saveInbox(inbox)) return false;
    inbox_ = std::move(inbox);
    tellInboxWatchers();
    return true;
}

void LiveDeliveries::receiveNearbyDelivery(const std::string& text, std::span<const std::uint8_t> peerKey,
                                           bool peerIsFriend) {
    if (!peerIsFriend) return;
    const std::string key = core::base64Encode(peerKey);
    const auto friends = surroundings_->friends();
    const auto sender = std::ranges::find_if(friends, [&](const friends::Friend& each) {
        return each.status == friends::Friend::Status::accepted && each.publicKey == key;
    });
    if (sender == friends.end() || !calls_) return;
    calls_->householdID(
        [this, alive = std::weak_ptr(alive_), from = sender->id, text](std::optional<std::string> me) {
            if (alive.expired() || !me) return;
            const friends::WaitingDelivery waiting{
                .id = "lan-" + surroundings_->newID().text(), .from = from, .envelope = text};
            const core::Date now = doors_.clock.now();
            inbox_.prune(now);
            auto admitted = admitDelivery(waiting, *me, passKey_, now, admissionState());
            // Nothing goes back to the sender, whatever the gate decided.
            if (!admitted) return;
            inbox_.add(std::move(admitted->item), admitted->nonce);
            saveInbox();
            showNextDelivery(now);
        });
}

void LiveDeliveries::askMailbox(std::unique_ptr<MailboxTick> mailbox) {
    mailbox_ = std::move(mailbox);
}

void LiveDeliveries::mailboxTick() {
    if (mailbox_ && !doors_.desktop.headless()) mailbox_->tick(surroundings_->tickCount());
}

} // namespace kobble::app
