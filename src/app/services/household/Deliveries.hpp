#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "core/watch/Watchers.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"
#include "friends/records/Friend.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {
struct StagePet;
}
namespace kobble::deliveries {
struct DeliveryDraft;
struct DeliveryScript;
} // namespace kobble::deliveries

namespace kobble::app {

struct AdmissionState;
struct RouteAvailability;
struct UnsentDelivery;
struct UsableTemplate;
enum class MessageRoute;
enum class DeliveryShowing;
enum class DeliveryReceiveMode;

// What a send of a special delivery answered: whether it went (and surely), the title and the
// detail the desk shows, and whether trying again makes sense.
struct DeliverySendAnswer {
    bool sent = false;
    bool sure = true;
    std::string title;
    std::optional<std::string> detail;
    bool retryable = false;
    bool operator==(const DeliverySendAnswer&) const = default;
};

// Special deliveries: the desk's saved templates, routes and friends, previews and plays on the
// stage with their one guest, and the inbox with its mailbox. Without them (and, until they are
// built, for the mailbox, the inbox and sending) no delivery plays, no template is kept and no
// friend can be sent one.
class Deliveries {
public:
    virtual ~Deliveries();
    virtual void mailboxTick() {}
    // Every second of the model's loop: a waiting delivery comes as soon as the moment allows.
    virtual void showNextDelivery(core::Date /*now*/) {}
    // The pet performing a special delivery, or arriving with one.
    virtual std::optional<stage::StagePet> deliveryGuestPet() const;
    // True when the click belonged to a special delivery and was handled there.
    virtual bool deliveryClicked(const core::Uuid& /*pet*/) { return false; }

    // The friends a delivery can go to, in the friends' order.
    virtual std::vector<friends::Friend> deliveryFriends() const;
    virtual RouteAvailability routeAvailability(const std::string& friendID) const;
    virtual std::optional<MessageRoute> rememberedRoute(const std::string& /*friendID*/) const {
        return std::nullopt;
    }
    virtual void rememberRoute(MessageRoute /*route*/, const std::string& /*friendID*/) {}

    virtual std::vector<UsableTemplate> savedDeliveryTemplates() const;
    // False when the name or the draft can't be kept (see DeliveryTemplates::saving).
    virtual bool saveDeliveryTemplate(const std::string& /*name*/,
                                      const deliveries::DeliveryDraft& /*draft*/) {
        return false;
    }

    // Plays the draft on this desktop as the pet would send it; the text the desk shows, none
    // when it plays or shows as a card without one.
    virtual std::optional<std::string> previewDelivery(const deliveries::DeliveryDraft& draft,
                                                       const std::optional<core::Uuid>& pet, bool costume);
    // Plays a script already checked, from a friend (`from` their name) or a preview (none).
    virtual DeliveryShowing playDelivery(const deliveries::DeliveryScript& script,
                                         const std::optional<std::string>& from);
    // Whether a delivery pet is on the desktop (a preview or a friend's).
    virtual bool deliveryPlaying() const { return false; }
    // Ends the delivery playing and takes its card away.
    virtual void stopDelivery() {}
    // `done` answers once, on the main thread: at once for a refusal of this side, else when the
    // friend's computer or Friends answered.
    using SendDone = std::function<void(DeliverySendAnswer)>;
    virtual void sendDelivery(const deliveries::DeliveryDraft& draft, const std::string& friendID,
                              const std::optional<core::Uuid>& pet, bool costume, MessageRoute route,
                              SendDone done);
    // A send whose answer was lost is kept; "Check again" posts its very bytes once more.
    virtual bool deliveryPending() const { return false; }
    virtual void resendPendingDelivery(SendDone done);
    // "Make a new one": the pending delivery is dropped without a word to anyone.
    virtual void forgetPendingDelivery() {}
    // The send an earlier run kept that failed for good after the restart: the Desk app and a desk
    // opening for its friend (or for none) show it not sent, ready to go again. It stays, over
    // restarts too, until the user sends it again or deletes it (`forgetUnsentDelivery`).
    virtual std::optional<UnsentDelivery> unsentDelivery() const;
    virtual void forgetUnsentDelivery() {}
    // "Today with Mia: 4 of 5 left"; none without sending.
    virtual std::optional<std::string> deliveryLimitLine(const std::string& /*friendID*/) const {
        return std::nullopt;
    }
    // Why no delivery may go to that friend for the rest of the day ("That's 5 for Mia today. More
    // tomorrow at 9:05 AM."); none while the day's allowances have room, and without sending.
    virtual std::optional<std::string> deliveryDayLimit(const std::string& /*friendID*/) const {
        return std::nullopt;
    }
    // The allowance of messages to each computer on this network, by the peer's key (standard
    // base64 of its identity bytes): a message that went, the refusal of one as rate limited, and
    // the peer's line once little is left. Without them nothing is counted.
    virtual void recordLANSent(const std::string& /*peerKey*/, core::Date /*now*/) {}
    virtual DeliverySendAnswer lanRateLimitedOutcome(const std::string& peerKey, core::Date now) const;
    virtual std::optional<std::string> lanLimitLine(const std::string& /*peerKey*/, const std::string& /*name*/,
                                                    core::Date /*now*/) const {
        return std::nullopt;
    }

    // --- the inbox of received deliveries (DeliveriesInbox.cpp): none kept without them ---
    virtual const deliveries::DeliveryInbox& deliveryInbox() const;
    // None when it played, else the sentence to show.
    virtual std::optional<std::string> playInboxDelivery(const deliveries::DeliveryInbox::Item& item,
                                                         bool automatic);
    virtual void deleteInboxDelivery(const deliveries::DeliveryInbox::Item& /*item*/) {}
    virtual void setDeliveriesMuted(bool /*mute*/, const std::string& /*friendID*/) {}
    // `done` hears none once the delivery is reported and gone, else why it was not.
    virtual void reportInboxDelivery(const deliveries::DeliveryInbox::Item& item, const std::string& reason,
                                     const std::string& note,
                                     std::function<void(std::optional<std::string>)> done);
    virtual void setDeliveryMode(DeliveryReceiveMode /*mode*/) {}
    // What the gate reads of the model now; it points into this object until the next call.
    // Without deliveries nobody is old enough, so nothing is read or let in.
    virtual AdmissionState admissionState();
    // Forgets what the inbox need no longer remember at `now`.
    virtual void pruneInbox(core::Date /*now*/) {}
    // Takes `inbox`, into which a sync filed what it found waiting, in place of the inbox once it
    // is written (a run that stores nothing takes it unwritten); false, and nothing taken, when it
    // could not be written.
    virtual bool fileInbox(deliveries::DeliveryInbox /*inbox*/) { return false; }
    // Called after each change of the inbox and when the delivery pet leaves; a watcher that is
    // gone is dropped.
    virtual void watchInbox(const core::Watch& /*watcher*/) {}
};

} // namespace kobble::app
