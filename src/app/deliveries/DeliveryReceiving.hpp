#pragma once

#include "app/deliveries/DeliveryAdmission.hpp"
#include "core/time/Date.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/EncryptedDelivery.hpp"
#include "deliveries/envelope/EncryptedDeliveryError.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"
#include "friends/keys/DeliveryKeyStoreError.hpp"
#include "friends/records/WaitingDelivery.hpp"

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace kobble::app {

class AppModel;
class FriendsCalls;
class LiveDeliveries;

// Takes the deliveries the service holds for this household after a sync: screens each, opens it
// with the household's own prekey, files the opened ones through the admission gate with one write
// of the inbox, then consumes their prekeys and acknowledges what needs no further attempt. What this side cannot cure now (an unreadable key
// store, an inbox file that cannot be written, a prekey not consumed) stays waiting at the
// service. Main thread only; every callback answers once, on the main thread.
class DeliveryReceiving {
public:
    // Opening fails either in the household's key store (left waiting) or in the delivery itself
    // (acknowledged and gone).
    using OpenError = std::variant<friends::DeliveryKeyStoreError, deliveries::EncryptedDeliveryError>;
    using Opened = std::expected<deliveries::DeliveryEnvelope, OpenError>;

    struct Port {
        // The admission's view of the model, read afresh for each delivery.
        std::function<AdmissionState()> admission;
        std::function<deliveries::DeliveryInbox&()> inbox;
        std::function<bool()> headless;
        std::function<bool()> online;
        std::function<core::Date()> now;
        // Writes the whole inbox; the model keeps a copy that was not written from being stored.
        std::function<bool(const deliveries::DeliveryInbox&)> saveInbox;
        // The views showing the inbox hear what was filed.
        std::function<void()> inboxChanged = [] {};
        std::function<void(core::Date)> showNextDelivery;
        // The friends client.
        std::function<void(std::function<void(std::optional<std::string>)>)> householdID;
        std::function<void(const deliveries::EncryptedDelivery&, std::span<const std::uint8_t> senderIdentity,
                           core::Date now, std::function<void(Opened)>)>
            decrypt;
        std::function<void(const std::string& prekeyID, std::function<void(bool consumed)>)> consumeKey;
        std::function<void(const std::string& deliveryID, std::function<void()>)> acknowledge;
    };

    // The model's inbox in `deliveries`, opened and acknowledged through the friends client
    // (DeliveryReceivingPort.cpp).
    static Port portOf(AppModel& model, std::shared_ptr<LiveDeliveries> deliveries,
                       std::shared_ptr<FriendsCalls> calls);

    explicit DeliveryReceiving(Port port);
    ~DeliveryReceiving();
    DeliveryReceiving(const DeliveryReceiving&) = delete;
    DeliveryReceiving& operator=(const DeliveryReceiving&) = delete;

    // `done` once every acknowledgement has answered; at once for an empty list. The pass key is
    // handed on to the admission. Deliveries of one call are opened strictly one after another.
    void receiveWaitingDeliveries(std::vector<friends::WaitingDelivery> waiting,
                                  std::optional<DeliveryPassKey> passKey, std::function<void()> done);

private:
    struct Run;
    void next(std::shared_ptr<Run> run);
    void takeAgain(Run& run, const deliveries::DeliveryInbox& inbox, const deliveries::EncryptedDelivery& sealed,
                   const std::string& id);
    // Files every opened delivery in one copy of the inbox and stores it once written.
    void fileOpened(Run& run);
    void consumeNext(std::shared_ptr<Run> run);
    void finish(std::shared_ptr<Run> run);

    Port port_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kobble::app
