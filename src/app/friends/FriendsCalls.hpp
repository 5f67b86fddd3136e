#pragma once

#include "core/Ed25519.hpp"
#include "core/text/Base64.hpp"
#include "core/time/Date.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/EncryptedDelivery.hpp"
#include "friends/endpoints/DeliveryEndpoints.hpp"
#include "friends/endpoints/EndpointError.hpp"
#include "friends/endpoints/LookEndpoints.hpp"
#include "friends/keys/DeliveryKeysError.hpp"
#include "friends/live/LiveSocket.hpp"
#include "friends/records/CrossLabel.hpp"
#include "friends/records/Friend.hpp"
#include "friends/records/FriendsSnapshot.hpp"
#include "friends/records/HouseholdSummary.hpp"
#include "friends/records/Invite.hpp"
#include "friends/records/Mailbox.hpp"

#include <chrono>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// The friends client's operations as the app uses them. Each answers exactly once, on the main
// thread, and never from inside the call that started it.
class FriendsCalls {
public:
    template <class T>
    using Result = std::expected<T, friends::EndpointError>;
    template <class T>
    using Done = std::function<void(Result<T>)>;

    virtual ~FriendsCalls();

    // Whether this computer holds the household's key and id.
    virtual void isRegistered(std::function<void(bool)> done) = 0;
    // The household's id at the service; none when this computer holds none.
    virtual void householdID(std::function<void(std::optional<std::string>)> done) = 0;
    virtual void registerHousehold(std::string displayName, friends::HouseholdSummary summary, Done<void> done) = 0;
    // Sends the profile only when it differs from the one last accepted.
    virtual void updateMe(std::string displayName, friends::HouseholdSummary summary, Done<void> done) = 0;
    // A complete snapshot every time: an unchanged state is answered from the last one.
    virtual void sync(Done<friends::FriendsSnapshot> done) = 0;
    // Deletes the household at the service, then the identity and what the client kept.
    virtual void deleteEverything(Done<void> done) = 0;
    virtual void createInvite(Done<friends::Invite> done) = 0;
    virtual void acceptInvite(std::string code, std::optional<std::string> fingerprint,
                              Done<friends::Friend> done) = 0;
    virtual void confirm(std::string friendID, Done<void> done) = 0;
    virtual void remove(std::string friendID, Done<void> done) = 0;
    virtual void block(std::string friendID, Done<void> done) = 0;
    virtual void report(std::string friendID, std::string reason, Done<void> done) = 0;
    // A pet of the household sets off to the friend; the answer is the visit the service made.
    virtual void sendVisit(std::string friendID, friends::VisitingPet pet, Done<friends::Visit> done) = 0;
    // The visits coming to this household, or those of its pets away.
    virtual void visits(bool incoming, Done<std::vector<friends::Visit>> done) = 0;
    // The guest stays longer; the answer is the visit as extended.
    virtual void extend(std::string visitID, Done<friends::Visit> done) = 0;
    virtual void sendTreat(std::string visitID, Done<void> done) = 0;
    // Ends a visit at the service and leaves the relationship labels the guest takes home.
    virtual void endVisit(std::string visitID, std::vector<friends::CrossLabel> labels, Done<void> done) = 0;
    // The security code of the friend's pinned identity; none without a pin or when it can't be read.
    virtual void securityCode(std::string friendID, std::function<void(std::optional<std::string>)> done) = 0;
    // The signed request that opens the live link; none when it can't be made.
    virtual void liveRequest(std::function<void(std::optional<friends::LiveRequest>)> done) = 0;
    // Keeps the delivery keys fresh, asking `mayConnect` (on the main thread) before it publishes
    // any; its failures are its own.
    virtual void prepareDeliveryEncryption(core::Date now, std::function<bool()> mayConnect,
                                           std::function<void()> done) = 0;

    // The delivery mailbox. A fresh sender pass and when it stops being valid.
    virtual void deliveryPass(Done<friends::DeliveryPass> done) = 0;
    // Posts the sealed delivery, retrying while the service can't be reached (the app makes 3
    // attempts, 1 s and then 2 s apart). `unreachable(notSent)`: it surely did not arrive;
    // `unreachable(uncertain)` or an unreadable receipt: it may have.
    virtual void sendDelivery(std::string sealed, int attempts, std::chrono::steady_clock::duration pause,
                              Done<friends::DeliveryReceipt> done) = 0;
    // How many deliveries wait at the service, and its change marker.
    virtual void mailbox(Done<friends::Mailbox> done) = 0;
    // A delivery taken in, by the id the sync listed it under.
    virtual void ackDelivery(std::string deliveryID, Done<void> done) = 0;
    virtual void reportDelivery(std::string envelope, std::string reason, std::string note, Done<void> done) = 0;
    virtual void setAcceptsDeliveries(bool accepts, Done<void> done) = 0;
    // A peer met on the local network, by its key; `context` is "friend" or "room".
    virtual void reportNearby(core::Bytes publicKey, std::string reason, std::string context, Done<void> done) = 0;
    // The household's public identity key; none when this computer holds no usable one.
    virtual void publicKey(std::function<void(std::optional<core::ed25519::PublicKey>)> done) = 0;
    // The household key itself, also the household's identity in LAN Mode; none as for `publicKey`.
    virtual void nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done) = 0;
    // The household key's signature of an envelope's signed message.
    virtual void signDelivery(core::Bytes message, Done<core::ed25519::Signature> done) = 0;
    // Look around: a pass on the week's look public key, unchecked, and a stranger reported by
    // their run key with the credential they showed.
    virtual void lookAroundPass(core::ed25519::PublicKey key, Done<friends::LookPass> done) = 0;
    virtual void reportLook(core::Bytes session, std::string reason, std::string pass, std::int64_t until,
                            std::string certificate, Done<void> done) = 0;

    // The delivery end-to-end keys; only the friend's pinned identity key is ever used. A refusal
    // of the key checks is a `FriendsError` with the code "identity" or "encryption".
    template <class T>
    using KeysResult = std::expected<T, friends::DeliveryKeysError>;
    // Claims one of the recipient's prekeys from the service and seals the signed envelope to it:
    // the text of the sealed delivery, to be posted as it is.
    virtual void encryptDelivery(deliveries::DeliveryEnvelope envelope, core::Bytes recipientIdentity,
                                 core::Date now, std::function<void(KeysResult<std::string>)> done) = 0;
    // Opens a delivery sealed to one of this household's prekeys by the sender's pinned key. The
    // prekey stays until consumed, so the same delivery opens again.
    virtual void decryptDelivery(deliveries::EncryptedDelivery sealed, core::Bytes senderIdentity,
                                 core::Date now,
                                 std::function<void(KeysResult<deliveries::DeliveryEnvelope>)> done) = 0;
    // Forgets the prekey once its delivery is handled; a missing one is no failure.
    virtual void consumeDeliveryKey(std::string prekeyID, std::function<void(KeysResult<void>)> done) = 0;
};

} // namespace kobble::app
