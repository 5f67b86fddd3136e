#pragma once

#include "core/Completion.hpp"
#include "core/time/Date.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/EncryptedDelivery.hpp"
#include "friends/client/IdentityStore.hpp"
#include "friends/keys/DeliveryKeysError.hpp"
#include "friends/keys/DeliverySecurityStore.hpp"
#include "friends/pins/DeliverySecurity.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::core {
class MainQueue;
}

namespace kobble::platform::friends {

class FriendsClient;

// The delivery end-to-end keys: the household's prekeys kept topped up at the service, and the
// deliveries sealed to a friend's prekey or opened with one of ours. Only pinned identities are
// used. It remembers when prekeys were last published and whether a publishing run is under way.
// Its operations run on the client's queue and hand their results to the main queue; it lives as
// long as the client that owns it.
class DeliveryKeyring {
public:
    template <class T>
    using Done = core::Completion<T, kobble::friends::DeliveryKeysError>;

    DeliveryKeyring(FriendsClient& client, kobble::friends::IdentityStore& identity,
                    kobble::friends::DeliverySecurityStore& keys, core::MainQueue& main);

    // Prunes the household's expired prekeys and tops its supply at the service up to 64, asking
    // `mayConnect` on the main queue before each publication. Succeeds at once, doing nothing,
    // while a run is under way or within an hour of the last successful one.
    void prepare(core::Date now, std::function<bool()> mayConnect, Done<void> done);
    // Claims one of the recipient's prekeys and seals the signed envelope to it: the sealed text.
    void encrypt(kobble::deliveries::DeliveryEnvelope envelope, core::Bytes recipientIdentity, core::Date now,
                 Done<std::string> done);
    // Opens a delivery sealed to one of the household's prekeys; the prekey stays until consumed.
    void decrypt(kobble::deliveries::EncryptedDelivery sealed, core::Bytes senderIdentity, core::Date now,
                 Done<kobble::deliveries::DeliveryEnvelope> done);
    // Forgets the prekey's private key; the next preparation runs at once.
    void consume(std::string prekeyID, Done<void> done);

private:
    // A publishing run's steps.
    struct Publishing;

    kobble::friends::DeliverySecurity security() const;

    FriendsClient& client_;
    kobble::friends::IdentityStore& identity_;
    kobble::friends::DeliverySecurityStore& keys_;
    core::MainQueue& main_;
    std::optional<core::Date> lastPublish_;
    bool publishing_ = false;
};

} // namespace kobble::platform::friends
