#include "app/deliveries/ReceivingSurroundings.hpp"

#include "app/deliveries/DeliveryInboxFile.hpp"
#include "app/deliveries/LiveDeliveries.hpp"
#include "app/friends/FriendsCalls.hpp"
#include "app/model/AppModel.hpp"

namespace kobble::app {

namespace {

// Only an unreadable key store may heal by itself; anything else about opening is the delivery's
// own fault (or a sender this household no longer trusts), so it goes.
ReceivingSurroundings::OpenError openError(const friends::DeliveryKeysError& error) {
    if (const auto* store = std::get_if<friends::DeliveryKeyStoreError>(&error)) return *store;
    if (const auto* opening = std::get_if<deliveries::EncryptedDeliveryError>(&error)) return *opening;
    return deliveries::EncryptedDeliveryError::authenticationFailed;
}

} // namespace

ReceivingSurroundings::~ReceivingSurroundings() = default;

ModelReceivingSurroundings::ModelReceivingSurroundings(const AppModel& model,
                                                       std::shared_ptr<LiveDeliveries> deliveries,
                                                       std::shared_ptr<FriendsCalls> calls)
    : model_(model), deliveries_(std::move(deliveries)), calls_(std::move(calls)) {}

AdmissionState ModelReceivingSurroundings::admission() {
    return deliveries_->admissionState();
}

deliveries::DeliveryInbox& ModelReceivingSurroundings::inbox() {
    return deliveries_->deliveryInbox();
}

bool ModelReceivingSurroundings::store(const deliveries::DeliveryInbox& inbox) {
    if (model_.headless()) return true;
    const auto file = DeliveryInboxFile::path();
    return file && DeliveryInboxFile::save(*file, inbox).has_value();
}

void ModelReceivingSurroundings::filed() {
    deliveries_->tellInboxWatchers();
}

void ModelReceivingSurroundings::showNext(core::Date now) {
    deliveries_->showNextDelivery(now);
}

void ModelReceivingSurroundings::householdID(std::function<void(std::optional<std::string>)> done) {
    calls_->householdID(std::move(done));
}

void ModelReceivingSurroundings::open(const deliveries::EncryptedDelivery& sealed,
                                      std::span<const std::uint8_t> senderIdentity, core::Date now,
                                      std::function<void(Opened)> done) {
    using Result = FriendsCalls::KeysResult<deliveries::DeliveryEnvelope>;
    calls_->decryptDelivery(sealed, core::Bytes(senderIdentity.begin(), senderIdentity.end()), now,
                            [done = std::move(done)](Result opened) {
                                if (opened) return done(*std::move(opened));
                                done(std::unexpected(openError(opened.error())));
                            });
}

void ModelReceivingSurroundings::consume(const std::string& prekeyID,
                                         std::function<void(bool consumed)> done) {
    calls_->consumeDeliveryKey(prekeyID, [done = std::move(done)](FriendsCalls::KeysResult<void> consumed) {
        done(consumed.has_value());
    });
}

void ModelReceivingSurroundings::acknowledge(const std::string& deliveryID, std::function<void()> done) {
    calls_->ackDelivery(deliveryID, [done = std::move(done)](FriendsCalls::Result<void>) { done(); });
}

} // namespace kobble::app
