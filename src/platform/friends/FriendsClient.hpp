#pragma once

#include "core/Completion.hpp"
#include "core/Ed25519.hpp"
#include "core/executors/MainQueue.hpp"
#include "core/executors/SerialQueue.hpp"
#include "core/text/Base64.hpp"
#include "core/time/Date.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/EncryptedDelivery.hpp"
#include "friends/client/AnswerCheck.hpp"
#include "friends/client/Empty.hpp"
#include "friends/client/HttpAnswer.hpp"
#include "friends/client/IdentityStore.hpp"
#include "friends/client/Profile.hpp"
#include "friends/client/SendError.hpp"
#include "friends/endpoints/DeliveryEndpoints.hpp"
#include "friends/endpoints/EndpointError.hpp"
#include "friends/endpoints/LookEndpoints.hpp"
#include "friends/keys/DeliveryKeysError.hpp"
#include "friends/keys/DeliverySecurityStore.hpp"
#include "friends/live/LiveSocket.hpp"
#include "friends/pins/DeliverySecurity.hpp"
#include "friends/records/FriendsSnapshot.hpp"
#include "friends/records/Invite.hpp"
#include "friends/records/Mailbox.hpp"
#include "platform/friends/DeliveryKeyring.hpp"
#include "platform/friends/DeliveryMailbox.hpp"
#include "platform/friends/FriendsSession.hpp"
#include "platform/friends/HouseholdRegistration.hpp"
#include "platform/friends/MonotonicTimer.hpp"

#include <QUrl>
#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kobble::platform::friends {

// The one client of the friends service: the household's identity, the signature on every
// request and the transport under every endpoint. The household's registration, the delivery
// mailbox and the delivery keys are classes of their own, built on it and owned by it. Its
// operations run one at a time on a queue of its own, off the main thread (the identity store's
// calls block); each hands its result to the main queue. An operation waiting for the network
// leaves the client free for others, so several requests may be on the wire at once. Made, used
// and destroyed on a thread that runs a Qt event loop (the session's).
class FriendsClient {
public:
    // The last sync's answer with its entity tag, for a conditional sync.
    struct LastSync {
        std::string etag;
        kobble::friends::FriendsSnapshot snapshot;
    };
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // Who signs a call: the household, its key alone before the service issued the household's
    // id (registration), or no one (a call that is not the service's).
    enum class Signer { household, key, none };
    // One call of the service.
    struct Call {
        std::string method; // upper case
        std::string path;   // a reference resolved against the base URL: "/v1/..." for the service
        Signer signer = Signer::household;
        Headers headers{};
        double timeoutSeconds = kobble::friends::requestTimeoutSeconds;
        std::size_t replyLimit = kobble::friends::maxReplyBytes;
    };
    template <class Reply>
    using Done = core::Completion<Reply, kobble::friends::SendError>;
    using PerformDone = core::Completion<kobble::friends::HttpAnswer, kobble::friends::FriendsError>;

    // Does no input or output. `now` is the clock the signatures' timestamps read, `timer` the one
    // a delivery's retries wait on.
    FriendsClient(QUrl baseURL, std::shared_ptr<kobble::friends::IdentityStore> store,
                  std::unique_ptr<FriendsSession> session,
                  std::shared_ptr<kobble::friends::DeliverySecurityStore> deliverySecurityStore,
                  core::MainQueue& main, std::function<core::Date()> now = &core::Date::now,
                  std::unique_ptr<MonotonicTimer> timer = steadyTimer());
    ~FriendsClient();
    FriendsClient(const FriendsClient&) = delete;
    FriendsClient& operator=(const FriendsClient&) = delete;

    const QUrl& baseURL() const { return baseURL_; }

    // Whether both the household id and key bytes are stored (valid key or not).
    void isRegistered(std::function<void(bool)> done);
    void householdID(std::function<void(std::optional<std::string>)> done);
    // The household key, the household's identity on the local network; none when no key is
    // stored or the bytes form none.
    void nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done);

    // The delivery key state and the friend identity pins in it (see friends::DeliverySecurity).
    template <class T>
    using StateDone = core::Completion<T, kobble::friends::DeliveryStateError>;
    void deliverySecurityState(StateDone<kobble::friends::DeliverySecurityState> done);
    void deliverySecurityCode(std::string friendID, StateDone<std::optional<std::string>> done);
    void pinFriendIdentities(std::vector<kobble::friends::Friend> friends,
                             StateDone<std::vector<kobble::friends::Friend>> done);
    void expectIdentity(std::string friendID, std::string fingerprint, StateDone<void> done);
    void forgetDeliveryIdentity(std::string friendID, StateDone<void> done);

    // The household, invitation and friend endpoints. Names are cleaned with `cleanName` and
    // refused as `badName` before anything is read or sent.
    template <class T>
    using EndpointDone = core::Completion<T, kobble::friends::EndpointError>;
    // Joins with the stored key, or a new one when none is stored, and stores the issued id.
    void registerHousehold(std::string displayName, kobble::friends::HouseholdSummary summary,
                           EndpointDone<void> done);
    // Sends the profile unless it is the one the service last accepted.
    void updateMe(std::string displayName, kobble::friends::HouseholdSummary summary,
                  EndpointDone<void> done);
    // The household's state at the service; an unchanged one is answered from `lastSync`, neither
    // read nor pinned again. First-seen friend identities are pinned.
    void sync(EndpointDone<kobble::friends::FriendsSnapshot> done);
    // Deletes the household at the service (when registered), then the delivery keys, the identity
    // and what the client remembers of the service.
    void deleteEverything(EndpointDone<void> done);
    // An invitation whose link carries the household key's fingerprint.
    void createInvite(EndpointDone<kobble::friends::Invite> done);
    // With a fingerprint, the new friend's first key must match it to be pinned.
    void acceptInvite(std::string code, std::optional<std::string> fingerprint,
                      EndpointDone<kobble::friends::Friend> done);
    void confirm(std::string friendID, EndpointDone<void> done);
    // The friends, their identities pinned or checked.
    void friends(EndpointDone<std::vector<kobble::friends::Friend>> done);
    // Ends the friendship and forgets the friend's pinned identity.
    void remove(std::string friendID, EndpointDone<void> done);
    // Blocks the friend; its pinned identity stays.
    void block(std::string friendID, EndpointDone<void> done);
    // The reason is cut to its first 200 characters.
    void report(std::string friendID, std::string reason, EndpointDone<void> done);

    // The visit endpoints. A visit id travels as exactly one path segment.
    void sendVisit(std::string friendID, kobble::friends::VisitingPet pet, EndpointDone<kobble::friends::Visit> done);
    void visits(bool incoming, EndpointDone<std::vector<kobble::friends::Visit>> done);
    // The visit as the extension left it.
    void extend(std::string visitID, EndpointDone<kobble::friends::Visit> done);
    void sendTreat(std::string visitID, EndpointDone<void> done);
    void endVisit(std::string visitID, std::vector<kobble::friends::CrossLabel> labels, EndpointDone<void> done);
    // The signed upgrade that opens the live socket, fresh each call; nothing is sent.
    void liveRequest(core::Completion<kobble::friends::LiveRequest, kobble::friends::FriendsError> done);

    // The delivery mailbox endpoints (see DeliveryMailbox).
    void deliveryPass(EndpointDone<kobble::friends::DeliveryPass> done);
    void sendDelivery(std::string sealed, int attempts, std::chrono::steady_clock::duration pause,
                      EndpointDone<kobble::friends::DeliveryReceipt> done);
    void mailbox(EndpointDone<kobble::friends::Mailbox> done);
    void ackDelivery(std::string deliveryID, EndpointDone<void> done);
    void reportDelivery(std::string envelope, std::string reason, std::string note, EndpointDone<void> done);
    void setAcceptsDeliveries(bool accepts, EndpointDone<void> done);
    // A peer met on the local network ("friend" or "room"); the reason is cut to 200 characters.
    void reportNearby(core::Bytes publicKey, std::string reason, std::string context, EndpointDone<void> done);
    // The household identity's public key; none when no usable key is stored.
    void publicKey(std::function<void(std::optional<core::ed25519::PublicKey>)> done);
    // The household key's signature of an envelope's signed message, which must begin with
    // `deliveryContext` and keep within 512 bytes; anything else, or no key, is `notRegistered`.
    void signDelivery(core::Bytes message, EndpointDone<core::ed25519::Signature> done);

    // The look-around endpoints. A pass on the week's look public key,
    // handed on unchecked with the expiry the service states; the reply is read within 4 KiB.
    void lookAroundPass(core::ed25519::PublicKey key, EndpointDone<kobble::friends::LookPass> done);
    // A stranger met while looking around, by their session key, with the credential they showed;
    // the reason is cut to 200 characters.
    void reportLook(core::Bytes session, std::string reason, std::string pass, std::int64_t until,
                    std::string certificate, EndpointDone<void> done);

    // The delivery end-to-end keys (see DeliveryKeyring).
    template <class T>
    using KeysDone = DeliveryKeyring::Done<T>;
    void prepareDeliveryEncryption(core::Date now, std::function<bool()> mayConnect, KeysDone<void> done);
    void encryptDelivery(kobble::deliveries::DeliveryEnvelope envelope, core::Bytes recipientIdentity,
                         core::Date now, KeysDone<std::string> done);
    void decryptDelivery(kobble::deliveries::EncryptedDelivery sealed, core::Bytes senderIdentity,
                         core::Date now, KeysDone<kobble::deliveries::DeliveryEnvelope> done);
    void consumeDeliveryKey(std::string prekeyID, KeysDone<void> done);

    // What the endpoints are built on. `run` starts an operation of the client; the rest are
    // called from one, and their `done` runs as a later operation of the client.
    void run(std::function<void()> operation);
    // Hands an operation's result to the main queue.
    template <class T>
    void answer(std::function<void(T)> done, T value) {
        main_.post([done = std::move(done), value = std::move(value)]() mutable { done(std::move(value)); });
    }

    // The path as a reference resolved against the base URL; `network` when it makes no URL with
    // a host.
    [[nodiscard]] std::expected<QUrl, kobble::friends::FriendsError> resolve(const std::string& path) const;
    // Resolves the path, encodes the body (none: no body, no content type), signs and runs the
    // request, checks its status and reads the reply (an `HttpAnswer` is handed on unread). A
    // successful request whose method is not GET drops `lastSync`, even when its reply then does
    // not read.
    template <class Reply, class Body = kobble::friends::Empty>
    void send(Call call, const std::optional<Body>& body, Done<Reply> done);
    // `send` of a body already encoded, to a resolved URL, its reply handed on unread.
    void sendBytes(QUrl url, Call call, std::optional<std::string> body,
                   Done<kobble::friends::HttpAnswer> done);
    // A call whose reply is not read; `done` runs on the client.
    template <class Body = kobble::friends::Empty>
    void sendUnread(std::optional<std::string> path, std::string method, const std::optional<Body>& body,
                    EndpointDone<void> done);
    // Signs the request when asked (its `body` is exactly what it carries) and runs it once.
    void perform(FriendsRequest request, QByteArray body, Signer signer, std::size_t replyLimit,
                 PerformDone done);
    // A status from 200 to 299 passes; any other is `server`.
    [[nodiscard]] std::expected<void, kobble::friends::FriendsError>
    check(const kobble::friends::HttpAnswer& answer) const;
    // Adds the signature fields, or fails with `notRegistered` and leaves the request as it was.
    [[nodiscard]] std::expected<void, kobble::friends::FriendsError>
    sign(FriendsRequest& request, const QByteArray& body, Signer signer) const;

    std::optional<LastSync>& lastSync() { return lastSync_; }
    // The profile the service last accepted.
    const std::optional<kobble::friends::Profile>& sentProfile() const { return household_.sentProfile(); }

private:
    kobble::friends::DeliverySecurity deliverySecurity();
    FriendsRequest requestFor(const QUrl& url, const Call& call) const;
    // `remove` without the hop to the main queue.
    void removeFriend(std::string friendID, EndpointDone<void> done);

    QUrl baseURL_;
    std::shared_ptr<kobble::friends::IdentityStore> store_;
    std::unique_ptr<FriendsSession> session_;
    std::shared_ptr<kobble::friends::DeliverySecurityStore> deliverySecurityStore_;
    core::MainQueue& main_;
    std::function<core::Date()> now_;
    std::optional<LastSync> lastSync_;
    HouseholdRegistration household_;
    DeliveryMailbox mailbox_;
    DeliveryKeyring keyring_;
    // Last, so it goes first: what is left on it runs while the session still takes requests.
    core::SerialQueue queue_{"friends"};
};

template <class Reply, class Body>
void FriendsClient::send(Call call, const std::optional<Body>& body, Done<Reply> done) {
    auto url = resolve(call.path);
    if (!url) return done(std::unexpected(std::move(url.error())));
    std::optional<std::string> bytes;
    if (body) {
        auto encoded = core::encodeText(*body);
        if (!encoded) return done(std::unexpected(std::move(encoded.error())));
        bytes = std::move(*encoded);
    }
    const std::size_t limit = call.replyLimit;
    sendBytes(std::move(*url), std::move(call), std::move(bytes),
              [done = std::move(done),
               limit](std::expected<kobble::friends::HttpAnswer, kobble::friends::SendError> answer) {
                  if (!answer) return done(std::unexpected(std::move(answer.error())));
                  if constexpr (std::is_same_v<Reply, kobble::friends::HttpAnswer>) {
                      done(std::move(*answer));
                  } else {
                      auto reply = kobble::friends::readAnswer<Reply>(*answer, limit);
                      if (!reply) return done(std::unexpected(std::move(reply.error())));
                      done(std::move(*reply));
                  }
              });
}

template <class Body>
void FriendsClient::sendUnread(std::optional<std::string> path, std::string method,
                               const std::optional<Body>& body, EndpointDone<void> done) {
    if (!path) return done(std::unexpected(kobble::friends::badPath()));
    send<kobble::friends::HttpAnswer, Body>(
        {.method = std::move(method), .path = std::move(*path)}, body, [done = std::move(done)](auto answer) {
            if (!answer)
                return done(std::unexpected(kobble::friends::endpointError(std::move(answer.error()))));
            done({});
        });
}

} // namespace kobble::platform::friends
