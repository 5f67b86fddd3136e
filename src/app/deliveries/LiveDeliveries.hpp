#pragma once

#include "app/deliveries/DeliveryAdmission.hpp"
#include "app/deliveries/DeliveryGuest.hpp"
#include "app/deliveries/DeliverySurroundings.hpp"
#include "app/deliveries/DeliverySending.hpp"
#include "app/deliveries/LANSentLog.hpp"
#include "app/deliveries/MailboxTick.hpp"
#include "app/doors/Doors.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/settings/DeliveryReceiveMode.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "core/Uuid.hpp"
#include "core/time/ClockTexts.hpp"
#include "core/watch/Watchers.hpp"
#include "friends/records/Friend.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kobble::brain {
struct Household;
struct Pet;
} // namespace kobble::brain

namespace kobble::app {

struct AppSettings;

// The model's side of special deliveries on this computer: the desk's routes, friends and saved
// templates, and previews and plays on the stage with the one guest that performs them. Main
// thread only.
class LiveDeliveries final : public Deliveries {
public:
    // Made from the model's doors, what the deliveries reach beyond them and the service's key for
    // sender passes, which checks what arrives (none when the program has no usable one).
    LiveDeliveries(const Doors& doors, std::unique_ptr<DeliverySurroundings> surroundings,
                   std::optional<DeliveryPassKey> passKey);
    ~LiveDeliveries() override;

    // The mailbox question between syncs asks the service from now on, except headless
    // (LiveDeliveriesArrival.cpp).
    void askMailbox(std::unique_ptr<MailboxTick> mailbox);
    void mailboxTick() override;

    std::optional<stage::StagePet> deliveryGuestPet() const override;
    bool deliveryClicked(const core::Uuid& pet) override;

    std::vector<friends::Friend> deliveryFriends() const override;
    RouteAvailability routeAvailability(const std::string& friendID) const override;
    std::optional<MessageRoute> rememberedRoute(const std::string& friendID) const override;
    void rememberRoute(MessageRoute route, const std::string& friendID) override;

    std::vector<UsableTemplate> savedDeliveryTemplates() const override;
    bool saveDeliveryTemplate(const std::string& name, const deliveries::DeliveryDraft& draft) override;

    std::optional<std::string> previewDelivery(const deliveries::DeliveryDraft& draft,
                                               const std::optional<core::Uuid>& pet, bool costume) override;
    DeliveryShowing playDelivery(const deliveries::DeliveryScript& script,
                                 const std::optional<std::string>& from) override;
    bool deliveryPlaying() const override { return guest_.has_value(); }
    void stopDelivery() override;

    // --- sending (LiveDeliveriesSending.cpp): until Friends is installed nothing is sent ---
    // Sends, reports, asks for this household's id and tells the service whether deliveries are
    // taken over the friends client from now on; until then none of it reaches the service.
    void useCalls(std::shared_ptr<FriendsCalls> calls);
    void sendDelivery(const deliveries::DeliveryDraft& draft, const std::string& friendID,
                      const std::optional<core::Uuid>& pet, bool costume, MessageRoute route,
                      SendDone done) override;
    bool deliveryPending() const override;
    void resendPendingDelivery(SendDone done) override;
    void forgetPendingDelivery() override;
    // The views showing the inbox hear when one is kept and when a desk takes it.
    std::optional<UnsentDelivery> unsentDelivery() const override;
    void forgetUnsentDelivery() override;
    std::optional<std::string> deliveryLimitLine(const std::string& friendID) const override;
    std::optional<std::string> deliveryDayLimit(const std::string& friendID) const override;
    void recordLANSent(const std::string& peerKey, core::Date now) override;
    DeliverySendAnswer lanRateLimitedOutcome(const std::string& peerKey, core::Date now) const override;
    std::optional<std::string> lanLimitLine(const std::string& peerKey, const std::string& name,
                                            core::Date now) const override;

    const std::optional<DeliveryGuest>& guest() const { return guest_; }

    // --- the inbox of received deliveries (LiveDeliveriesInbox.cpp) ---
    using InboxItem = deliveries::DeliveryInbox::Item;
    const deliveries::DeliveryInbox& deliveryInbox() const override { return inbox_; }
    deliveries::DeliveryInbox& deliveryInbox() { return inbox_; }
    // None when it played on the stage or as a card, else the sentence to show. `automatic` when
    // the model plays it by itself, which counts against the senders' allowance.
    std::optional<std::string> playInboxDelivery(const InboxItem& item, bool automatic) override;
    // The courier waiting with its envelope leaves unopened; the next delivery may come later.
    void leaveWithEnvelope();
    void arriveWithEnvelope(const InboxItem& item, const deliveries::DeliveryScript& script);
    std::optional<deliveries::DeliveryScript> inboxScript(const InboxItem& item) const;
    std::string senderName(const InboxItem& item) const;
    std::vector<std::string> inboxLines(const InboxItem& item) const;
    void deleteInboxDelivery(const InboxItem& item) override;
    void setDeliveriesMuted(bool mute, const std::string& friendID) override;
    // The note is cut to `reportNoteLimit` characters; `done` hears none once the delivery is
    // reported and gone, else why it was not.
    void reportInboxDelivery(const InboxItem& item, const std::string& reason, const std::string& note,
                             std::function<void(std::optional<std::string>)> done) override;
    void setDeliveryMode(DeliveryReceiveMode mode) override;
    // The views showing the inbox hear each change of it, and the guest leaving
    // (LiveDeliveriesWatch.cpp).
    void watchInbox(const core::Watch& watcher) override;
    // Every change of the inbox, whoever made it, comes through here.
    void tellInboxWatchers() const;

    // --- arrivals (LiveDeliveriesArrival.cpp) ---
    // Brings the first waiting delivery the moment allows: it plays at once, or a pet arrives
    // with its envelope. One whose stored script no longer reads is dropped.
    void showNextDelivery(core::Date now) override;
    // A delivery a computer handed over on the local network, from the peer with that identity
    // key; a peer that is no accepted friend is ignored, and so is what the gate drops.
    void receiveNearbyDelivery(const std::string& text, std::span<const std::uint8_t> peerKey, bool peerIsFriend);
    AdmissionState admissionState() override;
    void pruneInbox(core::Date now) override { inbox_.prune(now); }
    bool fileInbox(deliveries::DeliveryInbox inbox) override;
    void eraseDeliveries();
    // Leaving or blocking a friend drops everything they sent.
    void dropDeliveriesFrom(const std::string& friendID);
    // Once a run: the sends an earlier run kept and never heard the end of are finished.
    void finishKeptSends();

    static constexpr std::int64_t reportNoteLimit = 200;
    // When a courier speaks, reminds twice and leaves, in seconds after it arrived.
    static constexpr double arrivalLine = 2, firstReminder = 22, secondReminder = 44, courierLeaves = 66;
    static constexpr double nextAfterLeaving = 3;

private:
    // Times as the user's clock shows them, for when an allowance opens again.
    core::ClockTexts dateTexts() const;
    // The friend a delivery may go to, by id; none for anyone else.
    std::optional<friends::Friend> deliveryFriend(const std::string& friendID) const;
    // The pet a preview is played by: the one asked for unless it is boxed or away, else the
    // first at home or out.
    std::optional<brain::Pet> previewPet(const std::optional<core::Uuid>& asked) const;
    void leave();
    bool carries(const core::Uuid& item) const;
    // A click on the waiting courier plays what it carries, or sends it off when that is gone.
    void openEnvelope();
    // A write that fails is mended by the next one: this object keeps the inbox.
    void saveInbox() const {
        (void)surroundings_->saveInbox(inbox_);
        tellInboxWatchers();
    }

    Doors doors_;
    std::unique_ptr<DeliverySurroundings> surroundings_;
    std::shared_ptr<FriendsCalls> calls_;
    std::optional<DeliveryPassKey> passKey_;
    std::optional<DeliveryGuest> guest_;
    deliveries::DeliveryInbox inbox_;
    std::unique_ptr<MailboxTick> mailbox_;
    std::unique_ptr<DeliverySending> sending_;
    bool keptSendsFinished_ = false;
    LANSentLog lanSentLog_;
    // The friends and the content bundle the gate last read, which `admissionState` points at.
    std::vector<friends::Friend> admissionFriends_;
    std::shared_ptr<const content::ContentBundle> admissionContent_;
    // Lets a run's ending, which the stage calls later, find out whether this object still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    core::Watchers inboxWatchers_;
};

} // namespace kobble::app
