/*
 * Forwards the calls on delivery keys to the shared client. Encrypting, decrypting and consuming a
 * key pass the client's result through untouched, while preparing the keys turns its result into a
 * log line and a bare signal that the attempt has ended.
 */
#include "core/Log.hpp"
#include "platform/friends/ClientFriendsCalls.hpp"
#include "platform/friends/FriendsClient.hpp"

#include <string>
#include <variant>

namespace kobble::platform::friends {

namespace {

// Turns whichever error the variant holds into a short phrase for the log. The last return takes
// every alternative not tested above it, so a new kind of error would be logged as a prekey that
// could not be made until it gets a test of its own.
std::string describe(const kobble::friends::DeliveryKeysError& error) {
    using kobble::friends::FriendsError;
    if (const auto* friends = std::get_if<FriendsError>(&error)) {
        const auto code = friends->code();
        // With the code "busy" this reads "refused (busy)"; without a code the error's own
        // description is used.
        return code ? "refused (" + *code + ")" : friends->errorDescription();
    }
    if (std::holds_alternative<kobble::friends::KeysCancelled>(error)) return "called off";
    if (std::holds_alternative<kobble::friends::DeliveryKeyStoreError>(error)) return "the key store failed";
    if (std::holds_alternative<core::DecodeError>(error)) return "the service's reply did not read";
    return "a prekey could not be made";
}

} // namespace

// Nothing in the app waits on the outcome: a run that failed is tried again at the next refresh,
// so its failure is only noted.
void ClientFriendsCalls::prepareDeliveryEncryption(core::Date now, std::function<bool()> mayConnect,
                                                   std::function<void()> done) {
    client_->prepareDeliveryEncryption(now, std::move(mayConnect), [done = std::move(done)](auto result) {
        if (!result)
            core::log(core::LogLevel::info, "friends",
                      "Delivery prekeys not published: " + describe(result.error()));
        // Called after success and failure alike, so a caller waiting for the end of the attempt
        // is not left hanging by an error.
        done();
    });
}

void ClientFriendsCalls::encryptDelivery(kobble::deliveries::DeliveryEnvelope envelope,
                                         core::Bytes recipientIdentity, core::Date now,
                                         std::function<void(KeysResult<std::string>)> done) {
    client_->encryptDelivery(std::move(envelope), std::move(recipientIdentity), now, std::move(done));
}

void ClientFriendsCalls::decryptDelivery(
    kobble::deliveries::EncryptedDelivery sealed, core::Bytes senderIdentity, core::Date now,
    std::function<void(KeysResult<kobble::deliveries::DeliveryEnvelope>)> done) {
    client_->decryptDelivery(std::move(sealed), std::move(senderIdentity), now, std::move(done));
}

void ClientFriendsCalls::consumeDeliveryKey(std::string prekeyID,
                                            std::function<void(KeysResult<void>)> done) {
    client_->consumeDeliveryKey(std::move(prekeyID), std::move(done));
}

} // namespace kobble::platform::friends
