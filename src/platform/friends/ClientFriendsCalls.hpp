/*
 * Adapts the app's FriendsCalls interface to the platform's friends client, so app code can use
 * the service without naming the client. The object holds nothing but a shared pointer to that
 * client, and a call hands its arguments over and returns, with the outcome arriving through the
 * callback. The definitions are split by subject over several source files, which all work on the
 * same client.
 */
#pragma once

#include "app/friends/FriendsCalls.hpp"

#include <memory>

namespace kobble::platform::friends {

// Declared only, because a shared pointer member needs no complete type. The source files that
// call the client include its header themselves, which keeps it out of the code that includes this
// one.
class FriendsClient;

// The app's friends calls on the one friends client.
class ClientFriendsCalls final : public app::FriendsCalls {
public:
    explicit ClientFriendsCalls(std::shared_ptr<FriendsClient> client);
    ~ClientFriendsCalls() override;

    void isRegistered(std::function<void(bool)> done) override;
    // Defined apart from its neighbours, in ClientFriendsCallsHousehold.cpp.
    void householdID(std::function<void(std::optional<std::string>)> done) override;
    void registerHousehold(std::string displayName, kobble::friends::HouseholdSummary summary,
                           Done<void> done) override;
    void updateMe(std::string displayName, kobble::friends::HouseholdSummary summary, Done<void> done) override;
    void sync(Done<kobble::friends::FriendsSnapshot> done) override;
    void deleteEverything(Done<void> done) override;
    void createInvite(Done<kobble::friends::Invite> done) override;
    void acceptInvite(std::string code, std::optional<std::string> fingerprint,
                      Done<kobble::friends::Friend> done) override;
    void confirm(std::string friendID, Done<void> done) override;
    void remove(std::string friendID, Done<void> done) override;
    void block(std::string friendID, Done<void> done) override;
    void report(std::string friendID, std::string reason, Done<void> done) override;
    void sendVisit(std::string friendID, kobble::friends::VisitingPet pet, Done<kobble::friends::Visit> done) override;
    void visits(bool incoming, Done<std::vector<kobble::friends::Visit>> done) override;
    void extend(std::string visitID, Done<kobble::friends::Visit> done) override;
    void sendTreat(std::string visitID, Done<void> done) override;
    void endVisit(std::string visitID, std::vector<kobble::friends::CrossLabel> labels, Done<void> done) override;
    // An empty answer means either that there is no code or that it could not be read.
    void securityCode(std::string friendID, std::function<void(std::optional<std::string>)> done) override;
    // An empty answer stands for any failure to build the request; the error itself is not passed
    // on.
    void liveRequest(std::function<void(std::optional<kobble::friends::LiveRequest>)> done) override;
    // The callback carries no result: it says that the attempt is over, not that it worked. A
    // failure shows up only in the log.
    void prepareDeliveryEncryption(core::Date now, std::function<bool()> mayConnect,
                                   std::function<void()> done) override;
    // The delivery mailbox (ClientFriendsCallsDeliveries.cpp).
    void deliveryPass(Done<kobble::friends::DeliveryPass> done) override;
    void sendDelivery(std::string sealed, int attempts, std::chrono::steady_clock::duration pause,
                      Done<kobble::friends::DeliveryReceipt> done) override;
    void mailbox(Done<kobble::friends::Mailbox> done) override;
    void ackDelivery(std::string deliveryID, Done<void> done) override;
    void reportDelivery(std::string envelope, std::string reason, std::string note, Done<void> done) override;
    void setAcceptsDeliveries(bool accepts, Done<void> done) override;
    void reportNearby(core::Bytes publicKey, std::string reason, std::string context, Done<void> done) override;
    void publicKey(std::function<void(std::optional<core::ed25519::PublicKey>)> done) override;
    // Hands over the private key itself, where signDelivery gives back only a signature, so the
    // receiver must keep it out of logs and messages. It is defined in ClientFriendsCalls.cpp, not
    // with the delivery calls listed around it.
    void nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done) override;
    void signDelivery(core::Bytes message, Done<core::ed25519::Signature> done) override;
    // ClientFriendsCallsLook.cpp
    void lookAroundPass(core::ed25519::PublicKey key, Done<kobble::friends::LookPass> done) override;
    void reportLook(core::Bytes session, std::string reason, std::string pass, std::int64_t until,
                    std::string certificate, Done<void> done) override;
    // This and the two calls after it report a KeysResult, whose error can also come from the key
    // store or from making and opening keys, not just from the service.
    void encryptDelivery(kobble::deliveries::DeliveryEnvelope envelope, core::Bytes recipientIdentity,
                         core::Date now, std::function<void(KeysResult<std::string>)> done) override;
    void decryptDelivery(kobble::deliveries::EncryptedDelivery sealed, core::Bytes senderIdentity,
                         core::Date now,
                         std::function<void(KeysResult<kobble::deliveries::DeliveryEnvelope>)> done) override;
    void consumeDeliveryKey(std::string prekeyID, std::function<void(KeysResult<void>)> done) override;

private:
    // Shared with whoever else holds the client, so destroying this object ends the client only if
    // it was the last holder.
    std::shared_ptr<FriendsClient> client_;
};

} // namespace kobble::platform::friends
