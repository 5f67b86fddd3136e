#pragma once

#include "app/deliveries/DeliveryAdmission.hpp"
#include "core/time/Date.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/EncryptedDelivery.hpp"
#include "deliveries/envelope/EncryptedDeliveryError.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"
#include "friends/keys/DeliveryKeyStoreError.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace kobble::app {

class AppModel;
class FriendsCalls;
class LiveDeliveries;

// What taking the waiting deliveries reaches beyond the model's doors: the delivery inbox, with
// the gate's view of the household, and the friends client that opens, consumes and
// acknowledges. Every completion answers once, on the main thread.
class ReceivingSurroundings {
public:
    // Opening fails either in the household's key store (left waiting) or in the delivery itself
    // (acknowledged and gone).
    using OpenError = std::variant<friends::DeliveryKeyStoreError, deliveries::EncryptedDeliveryError>;
    using Opened = std::expected<deliveries::DeliveryEnvelope, OpenError>;

    virtual ~ReceivingSurroundings();

    // The admission's view of the household, read afresh for each delivery; it points into the
    // surroundings until the next call.
    virtual AdmissionState admission() = 0;
    virtual deliveries::DeliveryInbox& inbox() = 0;
    // Writes the whole inbox: false when it could not be written, and then it is not taken. A run
    // that stores nothing (headless) takes it unwritten.
    virtual bool store(const deliveries::DeliveryInbox& inbox) = 0;
    // The views showing the inbox hear that something was filed.
    virtual void filed() = 0;
    // Brings the first waiting delivery the moment allows.
    virtual void showNext(core::Date now) = 0;

    // This household's id at the friends service; none when it is not registered.
    virtual void householdID(std::function<void(std::optional<std::string>)> done) = 0;
    virtual void open(const deliveries::EncryptedDelivery& sealed,
                      std::span<const std::uint8_t> senderIdentity, core::Date now,
                      std::function<void(Opened)> done) = 0;
    virtual void consume(const std::string& prekeyID, std::function<void(bool consumed)> done) = 0;
    // `done` however it went: a failed acknowledgement is mended by the next sync.
    virtual void acknowledge(const std::string& deliveryID, std::function<void()> done) = 0;
};

// The running model's inbox in `deliveries`, its file in the user's data folder, opened and
// acknowledged through the friends client.
class ModelReceivingSurroundings final : public ReceivingSurroundings {
public:
    ModelReceivingSurroundings(const AppModel& model, std::shared_ptr<LiveDeliveries> deliveries,
                               std::shared_ptr<FriendsCalls> calls);

    AdmissionState admission() override;
    deliveries::DeliveryInbox& inbox() override;
    bool store(const deliveries::DeliveryInbox& inbox) override;
    void filed() override;
    void showNext(core::Date now) override;
    void householdID(std::function<void(std::optional<std::string>)> done) override;
    void open(const deliveries::EncryptedDelivery& sealed, std::span<const std::uint8_t> senderIdentity,
              core::Date now, std::function<void(Opened)> done) override;
    void consume(const std::string& prekeyID, std::function<void(bool consumed)> done) override;
    void acknowledge(const std::string& deliveryID, std::function<void()> done) override;

private:
    const AppModel& model_;
    std::shared_ptr<LiveDeliveries> deliveries_;
    std::shared_ptr<FriendsCalls> calls_;
};

} // namespace kobble::app
