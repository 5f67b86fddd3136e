/*
 * Binds the receiving of deliveries to the running app as a set of callbacks. What the friends
 * client answers is narrowed on the way: an error of opening is sorted into a key store error or
 * one of the delivery, a consumed key becomes a yes or no, and an acknowledgement loses its
 * result. The callbacks share ownership of the deliveries and the client, while the model is held
 * by reference and must outlive the port.
 */
#include "app/deliveries/DeliveryInboxFile.hpp"
#include "app/deliveries/DeliveryReceiving.hpp"
#include "app/deliveries/LiveDeliveries.hpp"
#include "app/friends/FriendsCalls.hpp"
#include "app/model/AppModel.hpp"

namespace kobble::app {

namespace {

// Only an unreadable key store may heal by itself; anything else about opening is the delivery's
// own fault (or a sender this household no longer trusts), so it goes.
DeliveryReceiving::OpenError openError(const friends::DeliveryKeysError& error) {
    if (const auto* store = std::get_if<friends::DeliveryKeyStoreError>(&error)) return *store;
    if (const auto* opening = std::get_if<deliveries::EncryptedDeliveryError>(&error)) return *opening;
    // Any other kind of error is reported as failed authentication, so the caller has no third
    // case to handle.
    return deliveries::EncryptedDeliveryError::authenticationFailed;
}

} // namespace

DeliveryReceiving::Port DeliveryReceiving::portOf(AppModel& model, std::shared_ptr<LiveDeliveries> deliveries,
                                                  std::shared_ptr<FriendsCalls> calls) {
    return {
        .admission = [deliveries] { return deliveries->admissionState(); },
        .inbox = [deliveries]() -> deliveries::DeliveryInbox& { return deliveries->deliveryInbox(); },
        .headless = [&model] { return model.headless(); },
        .online = [&model] { return model.isOnline(); },
        .now = [&model] { return model.clock()->now(); },
        .saveInbox =
            [](const deliveries::DeliveryInbox& inbox) {
                // Without a path there is nothing to write to, and the answer is false just as for
                // a failed write.
                const auto file = DeliveryInboxFile::path();
                return file && DeliveryInboxFile::save(*file, inbox).has_value();
            },
        .inboxChanged = [deliveries] { deliveries->tellInboxWatchers(); },
        .showNextDelivery = [deliveries](core::Date now) { deliveries->showNextDelivery(now); },
        .householdID = [calls](auto done) { calls->householdID(std::move(done)); },
        .decrypt =
            [calls](const deliveries::EncryptedDelivery& sealed, std::span<const std::uint8_t> identity,
                    core::Date now, std::function<void(Opened)> done) {
                // The identity arrives as a view of bytes owned elsewhere, so a buffer of its own
                // is built for the client.
                calls->decryptDelivery(
                    sealed, core::Bytes(identity.begin(), identity.end()), now,
                    [done = std::move(done)](FriendsCalls::KeysResult<deliveries::DeliveryEnvelope> opened) {
                        // Returning here keeps `done` to a single call, with either the envelope
                        // or the narrowed error.
                        if (opened) return done(*std::move(opened));
                        done(std::unexpected(openError(opened.error())));
                    });
            },
        .consumeKey =
            [calls](const std::string& prekey, std::function<void(bool)> done) {
                calls->consumeDeliveryKey(prekey,
                                          [done = std::move(done)](FriendsCalls::KeysResult<void> consumed) {
                                              done(consumed.has_value());
                                          });
            },
        .acknowledge =
            [calls](const std::string& id, std::function<void()> done) {
                // A failed acknowledgement is mended by the next sync, which lists the delivery again.
                calls->ackDelivery(id, [done = std::move(done)](FriendsCalls::Result<void>) { done(); });
            },
    };
}

} // namespace kobble::app
