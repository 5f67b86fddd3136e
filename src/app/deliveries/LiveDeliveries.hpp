#pragma once

#include "app/deliveries/DeliveryGuest.hpp"
#include "app/deliveries/DeliveryInboxPort.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/settings/DeliveryReceiveMode.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "core/Uuid.hpp"
#include "friends/records/Friend.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {
struct Household;
struct Pet;
} // namespace kobble::brain
namespace kobble::stage {
class StageAlertReactions;
}

namespace kobble::app {

class AppModel;
struct AppSettings;

// The model's side of special deliveries on this computer: the desk's routes, friends and saved
// templates, and previews and plays on the stage with the one guest that performs them. Main
// thread only.
class LiveDeliveries final : public Deliveries {
public:
    struct Port {
        std::function<const AppSettings&()> settings;
        std::function<void(AppSettings)> setSettings;
        std::function<std::shared_ptr<const content::ContentBundle>()> content;
        std::function<const brain::Household&()> household;
        std::function<bool()> headless;
        std::function<stage::StageAlertReactions&()> stage;
        std::function<bool()> stageHidden;
        std::function<bool()> studio;
        std::function<bool()> reduceMotion;
        std::function<void()> refreshCast;
        // The friends whose friendship both sides accepted.
        std::function<std::vector<friends::Friend>()> friends;
        std::function<bool()> online;
        // Whether this household holds its Friends identity.
        std::function<bool()> friendsIdentity;
        std::function<core::Uuid()> newID;
        DeliveryInboxPort inbox;
    };
    // The model's content bundle, and the desktop's Reduce Motion, which the model does not know.
    static Port portOf(AppModel& model, std::shared_ptr<const content::ContentBundle> content,
                       std::function<bool()> reduceMotion);

    explicit LiveDeliveries(Port port);
    ~LiveDeliveries() override;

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

    const std::optional<DeliveryGuest>& guest() const { return guest_; }

    // --- the inbox of received deliveries (LiveDeliveriesInbox.cpp) ---
    using InboxItem = deliveries::DeliveryInbox::Item;
    const deliveries::DeliveryInbox& deliveryInbox() const { return inbox_; }
    deliveries::DeliveryInbox& deliveryInbox() { return inbox_; }
    // None when it played on the stage or as a card, else the sentence to show. `automatic` when
    // the model plays it by itself, which counts against the senders' allowance.
    std::optional<std::string> playInboxDelivery(const InboxItem& item, bool automatic);
    // The courier waiting with its envelope leaves unopened; the next delivery may come later.
    void leaveWithEnvelope();
    void arriveWithEnvelope(const InboxItem& item, const deliveries::DeliveryScript& script);
    std::optional<deliveries::DeliveryScript> inboxScript(const InboxItem& item) const;
    std::string senderName(const InboxItem& item) const;
    std::vector<std::string> inboxLines(const InboxItem& item) const;
    void deleteInboxDelivery(const InboxItem& item);
    void setDeliveriesMuted(bool mute, const std::string& friendID);
    // The note is cut to `reportNoteLimit` characters; `done` hears none once the delivery is
    // reported and gone, else why it was not.
    void reportInboxDelivery(const InboxItem& item, const std::string& reason, const std::string& note,
                             DeliveryInboxPort::Reported done);
    void setDeliveryMode(DeliveryReceiveMode mode);
    void eraseDeliveries();
    // Leaving or blocking a friend drops everything they sent.
    void dropDeliveriesFrom(const std::string& friendID);

    static constexpr std::int64_t reportNoteLimit = 200;
    // When a courier speaks, reminds twice and leaves, in seconds after it arrived.
    static constexpr double arrivalLine = 2, firstReminder = 22, secondReminder = 44, courierLeaves = 66;
    static constexpr double nextAfterLeaving = 3;

private:
    // The pet a preview is played by: the one asked for unless it is boxed or away, else the
    // first at home or out.
    std::optional<brain::Pet> previewPet(const std::optional<core::Uuid>& asked) const;
    void leave();
    bool carries(const core::Uuid& item) const;
    // A click on the waiting courier plays what it carries, or sends it off when that is gone.
    void openEnvelope();
    void saveInbox() const { port_.inbox.save(inbox_); }

    Port port_;
    std::optional<DeliveryGuest> guest_;
    deliveries::DeliveryInbox inbox_;
    // Lets a run's ending, which the stage calls later, find out whether this object still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kobble::app
