#include "app/deliveries/LiveDeliveries.hpp"
#include "app/deliveries/NextDelivery.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/text/Base64.hpp"

#include <algorithm>

namespace kobble::app {

void LiveDeliveries::showNextDelivery(core::Date now) {
    const ShowingMoment moment{.guestOnStage = guest_.has_value(),
                               .mode = port_.settings().deliveryMode,
                               .oldEnough = port_.inbox.oldEnough(),
                               .blocked = port_.blocked(),
                               .stageHidden = port_.stageHidden(),
                               .studio = port_.studio()};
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
    const AppSettings& settings = port_.settings();
    admissionFriends_ = port_.friends();
    admissionContent_ = port_.content();
    return {.oldEnough = port_.inbox.oldEnough(),
            .mode = settings.deliveryMode,
            .muted = &settings.mutedDeliveryFriends,
            .friends = &admissionFriends_,
            .inbox = &inbox_,
            .catalog = &admissionContent_->deliveries,
            .newID = port_.newID};
}

void LiveDeliveries::receiveNearbyDelivery(const std::string& text, std::span<const std::uint8_t> peerKey,
                                           bool peerIsFriend) {
    if (!peerIsFriend) return;
    const std::string key = core::base64Encode(peerKey);
    const auto friends = port_.friends();
    const auto sender = std::ranges::find_if(friends, [&](const friends::Friend& each) {
        return each.status == friends::Friend::Status::accepted && each.publicKey == key;
    });
    if (sender == friends.end()) return;
    port_.householdID(
        [this, alive = std::weak_ptr(alive_), from = sender->id, text](std::optional<std::string> me) {
            if (alive.expired() || !me) return;
            const friends::WaitingDelivery waiting{
                .id = "lan-" + port_.newID().text(), .from = from, .envelope = text};
            const core::Date now = port_.inbox.now();
            inbox_.prune(now);
            auto admitted = admitDelivery(waiting, *me, port_.passKey, now, admissionState());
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
    if (mailbox_ && !port_.headless()) mailbox_->tick(port_.tickCount());
}

} // namespace kobble::app
