/*
 * Runs the household's operations on one serial queue and carries their requests to the service.
 * Operations on the stored identity and the pins run here directly, while registration, mailbox
 * and key operations are handed to the member objects. A request passes from `resolve` to
 * `sendBytes`, which builds it, and on to `perform`, which signs it and gives it to the session.
 * The session's result is posted back to the queue, where the status is checked before the
 * caller's `done` sees it. `lastSync_` is shared between requests and has no lock, so it relies on
 * being touched from the queue.
 */
#include "platform/friends/FriendsClient.hpp"

#include "core/text/Url.hpp"
#include "friends/endpoints/DeliveryEndpoints.hpp"
#include "friends/client/RequestSigner.hpp"
#include "platform/friends/EndpointResults.hpp"

#include <cmath>

namespace kobble::platform::friends {
namespace {

using kobble::friends::FriendsError;
using kobble::friends::HttpAnswer;
using kobble::friends::RequestSigner;

// Copies the text with its explicit length, so the result outlives the view and keeps any zero
// bytes.
QByteArray bytesOf(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// The request's URL in the parts the signature reads, as it goes on the wire.
core::Url partsOf(const QUrl& url) {
    // Reads the percent-encoded form: a decoded path would differ from the one sent, and the
    // signature would then cover another text.
    if (auto parts = core::Url::read(url.toEncoded().toStdString())) return std::move(*parts);
    // When the encoded text can't be read into parts, the path alone is kept, still encoded.
    return core::Url{.path = url.path(QUrl::FullyEncoded).toStdString()};
}

} // namespace

// The member objects get `*this` while the client is still under construction and before `queue_`
// exists, so their constructors may store the reference but not run operations on it. They are
// given `*store_` and `*deliverySecurityStore_`, the members, because the parameters of those
// names have been moved from by then; neither store may be null.
FriendsClient::FriendsClient(QUrl baseURL, std::shared_ptr<kobble::friends::IdentityStore> store,
                             std::unique_ptr<FriendsSession> session,
                             std::shared_ptr<kobble::friends::DeliverySecurityStore> deliverySecurityStore,
                             core::MainQueue& main, std::function<core::Date()> now,
                             std::unique_ptr<MonotonicTimer> timer)
    : baseURL_(std::move(baseURL)), store_(std::move(store)), session_(std::move(session)),
      deliverySecurityStore_(std::move(deliverySecurityStore)), main_(main), now_(std::move(now)),
      household_(*this, *store_, *deliverySecurityStore_), mailbox_(*this, std::move(timer)),
      keyring_(*this, *store_, *deliverySecurityStore_, main_) {}

FriendsClient::~FriendsClient() = default;

void FriendsClient::run(std::function<void()> operation) {
    queue_.post(std::move(operation));
}

// Looks for stored values without forming a key. Bytes that `privateKeyOf` turns down still count
// as registered here, while `nearbyIdentity` and `publicKey` answer none for them.
void FriendsClient::isRegistered(std::function<void(bool)> done) {
    run([this, done = std::move(done)]() mutable {
        answer(std::move(done), store_->loadHouseholdID().has_value() && store_->loadKey().has_value());
    });
}

void FriendsClient::householdID(std::function<void(std::optional<std::string>)> done) {
    run([this, done = std::move(done)]() mutable { answer(std::move(done), store_->loadHouseholdID()); });
}

// Hands out the private key itself; `publicKey` serves callers that need just the public half.
void FriendsClient::nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done) {
    run([this, done = std::move(done)]() mutable {
        const auto bytes = store_->loadKey();
        answer(std::move(done), bytes ? kobble::friends::privateKeyOf(*bytes) : std::nullopt);
    });
}

void FriendsClient::publicKey(std::function<void(std::optional<core::ed25519::PublicKey>)> done) {
    run([this, done = std::move(done)]() mutable {
        const auto bytes = store_->loadKey();
        const auto key = bytes ? kobble::friends::privateKeyOf(*bytes) : std::nullopt;
        answer(std::move(done), key ? core::ed25519::publicKeyOf(*key) : std::nullopt);
    });
}

void FriendsClient::signDelivery(core::Bytes message, EndpointDone<core::ed25519::Signature> done) {
    // `done` is wrapped first, so both exits below can call it directly and still reach the main
    // queue.
    run([this, message = std::move(message), done = onMain(*this, std::move(done))]() mutable {
        // Only an envelope's message: the household key signs requests and prekeys too, and none
        // of those may pass for a delivery.
        const auto bytes = kobble::friends::isDeliveryMessage(message) ? store_->loadKey() : std::nullopt;
        const auto key = bytes ? kobble::friends::privateKeyOf(*bytes) : std::nullopt;
        // Three cases end here alike: a message that isn't a delivery's, no stored key, and stored
        // bytes that form no key. For the first, the store isn't even read.
        if (!key) return done(endpointFailure(FriendsError::notRegistered()));
        done(core::ed25519::sign(*key, message));
    });
}

// Makes a new object for each operation, so anything that must last from one to the next has to
// live in the two stores. Call it from an operation on the queue.
kobble::friends::DeliverySecurity FriendsClient::deliverySecurity() {
    return kobble::friends::DeliverySecurity(*store_, *deliverySecurityStore_);
}

void FriendsClient::deliverySecurityState(StateDone<kobble::friends::DeliverySecurityState> done) {
    run([this, done = std::move(done)]() mutable {
        answer(std::move(done), deliverySecurity().deliverySecurityState());
    });
}

void FriendsClient::deliverySecurityCode(std::string friendID, StateDone<std::optional<std::string>> done) {
    run([this, friendID = std::move(friendID), done = std::move(done)]() mutable {
        answer(std::move(done), deliverySecurity().deliverySecurityCode(friendID));
    });
}

// Takes the friends by value and moves them through to the pinning, whose result, a list of
// friends or an error, is what the caller receives.
void FriendsClient::pinFriendIdentities(std::vector<kobble::friends::Friend> friends,
                                        StateDone<std::vector<kobble::friends::Friend>> done) {
    run([this, friends = std::move(friends), done = std::move(done)]() mutable {
        answer(std::move(done), deliverySecurity().pinFriendIdentities(std::move(friends)));
    });
}

void FriendsClient::expectIdentity(std::string friendID, std::string fingerprint, StateDone<void> done) {
    run([this, friendID = std::move(friendID), fingerprint = std::move(fingerprint),
         done = std::move(done)]() mutable {
        answer(std::move(done), deliverySecurity().expectIdentity(friendID, fingerprint));
    });
}

void FriendsClient::forgetDeliveryIdentity(std::string friendID, StateDone<void> done) {
    run([this, friendID = std::move(friendID), done = std::move(done)]() mutable {
        answer(std::move(done), deliverySecurity().forgetDeliveryIdentity(friendID));
    });
}

void FriendsClient::registerHousehold(std::string displayName, kobble::friends::HouseholdSummary summary,
                                      EndpointDone<void> done) {
    household_.join(std::move(displayName), std::move(summary), std::move(done));
}

void FriendsClient::updateMe(std::string displayName, kobble::friends::HouseholdSummary summary,
                             EndpointDone<void> done) {
    household_.update(std::move(displayName), std::move(summary), std::move(done));
}

void FriendsClient::deleteEverything(EndpointDone<void> done) { household_.leave(std::move(done)); }

// There is no `run` or `onMain` here or in the mailbox calls below, because `DeliveryMailbox` does
// both itself; adding them would only queue the work and its result twice.
void FriendsClient::deliveryPass(EndpointDone<kobble::friends::DeliveryPass> done) {
    mailbox_.pass(std::move(done));
}

void FriendsClient::sendDelivery(std::string sealed, int attempts, std::chrono::steady_clock::duration pause,
                                 EndpointDone<kobble::friends::DeliveryReceipt> done) {
    mailbox_.post(std::move(sealed), attempts, pause, std::move(done));
}

void FriendsClient::mailbox(EndpointDone<kobble::friends::Mailbox> done) { mailbox_.waiting(std::move(done)); }

void FriendsClient::ackDelivery(std::string deliveryID, EndpointDone<void> done) {
    mailbox_.ack(std::move(deliveryID), std::move(done));
}

void FriendsClient::reportDelivery(std::string envelope, std::string reason, std::string note,
                                   EndpointDone<void> done) {
    mailbox_.report(std::move(envelope), std::move(reason), std::move(note), std::move(done));
}

void FriendsClient::setAcceptsDeliveries(bool accepts, EndpointDone<void> done) {
    mailbox_.setAccepts(accepts, std::move(done));
}

// The caller's `now` goes to the keyring and is separate from `now_`, the clock that `sign` reads
// for request timestamps.
void FriendsClient::prepareDeliveryEncryption(core::Date now, std::function<bool()> mayConnect,
                                              KeysDone<void> done) {
    keyring_.prepare(now, std::move(mayConnect), std::move(done));
}

void FriendsClient::encryptDelivery(kobble::deliveries::DeliveryEnvelope envelope, core::Bytes recipientIdentity,
                                    core::Date now, KeysDone<std::string> done) {
    keyring_.encrypt(std::move(envelope), std::move(recipientIdentity), now, std::move(done));
}

void FriendsClient::decryptDelivery(kobble::deliveries::EncryptedDelivery sealed, core::Bytes senderIdentity,
                                    core::Date now, KeysDone<kobble::deliveries::DeliveryEnvelope> done) {
    keyring_.decrypt(std::move(sealed), std::move(senderIdentity), now, std::move(done));
}

void FriendsClient::consumeDeliveryKey(std::string prekeyID, KeysDone<void> done) {
    keyring_.consume(std::move(prekeyID), std::move(done));
}

// A path with a leading slash replaces the base URL's own path: a base path of `/a/` and the
// reference `/v1/x` give `/v1/x`, not `/a/v1/x`.
std::expected<QUrl, FriendsError> FriendsClient::resolve(const std::string& path) const {
    const QUrl reference(QString::fromStdString(path), QUrl::StrictMode);
    // An invalid reference is swapped for an empty URL instead of being resolved, so it fails the
    // check below together with results that have no host.
    const QUrl url = reference.isValid() ? baseURL_.resolved(reference) : QUrl();
    if (!url.isValid() || url.host().isEmpty()) {
        return std::unexpected(FriendsError::network(std::string(kobble::friends::kBadURLMessage)));
    }
    return url;
}

FriendsRequest FriendsClient::requestFor(const QUrl& url, const Call& call) const {
    FriendsRequest request{.method = bytesOf(kobble::friends::requestMethod(call.method)),
                           .request = QNetworkRequest(url)};
    // Qt takes whole milliseconds, so 2.5 s becomes 2500. A value that rounds to 0, such as 0.0004
    // s, would turn the timeout off. The time limits a stretch without any bytes moving, not the
    // whole transfer.
    request.request.setTransferTimeout(static_cast<int>(std::lround(call.timeoutSeconds * 1000)));
    // `setRawHeader` replaces a field of the same name, so the last duplicate wins. `sign` runs
    // later and its fields replace any given here under their names.
    for (const auto& [name, value] : call.headers)
        request.request.setRawHeader(bytesOf(name), bytesOf(value));
    return request;
}

void FriendsClient::sendBytes(QUrl url, Call call, std::optional<std::string> body,
                              Done<kobble::friends::HttpAnswer> done) {
    FriendsRequest request = requestFor(url, call);
    QByteArray bytes;
    // No body and an empty one are different: an empty string still gets the content type.
    if (body) {
        bytes = bytesOf(*body);
        request.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    }
    // Read before the request is moved into `perform` on the next line.
    const bool writes = request.method != "GET";
    perform(std::move(request), std::move(bytes), call.signer, call.replyLimit,
            [this, writes, done = std::move(done)](std::expected<HttpAnswer, FriendsError> answer) {
                if (!answer) return done(std::unexpected(std::move(answer.error())));
                // The status is checked before `lastSync_` is dropped, so a refused write leaves
                // the conditional sync usable. The drop in turn comes before `done`, so a sync
                // started from there already asks for the full state.
                if (auto checked = check(*answer); !checked)
                    return done(std::unexpected(std::move(checked.error())));
                // Whatever the service changed, the next sync asks afresh.
                if (writes) lastSync_.reset();
                done(std::move(*answer));
            });
}

// Signing comes last before the session, when the URL and body are final; changing either
// afterwards would leave a signature that doesn't match. A request that can't be signed ends here
// and doesn't reach the session.
void FriendsClient::perform(FriendsRequest request, QByteArray body, Signer signer, std::size_t replyLimit,
                            PerformDone done) {
    if (signer != Signer::none) {
        if (auto signed_ = sign(request, body, signer); !signed_)
            return done(std::unexpected(std::move(signed_.error())));
    }
    session_->run(
        std::move(request), std::move(body), replyLimit, [this, done = std::move(done)](auto result) mutable {
            // Goes back to the client's queue, so that what follows, from the status check to the
            // reset of `lastSync_`, runs as an operation of its own. The queue is free for others
            // while the session waits.
            queue_.post([done = std::move(done), result = std::move(result)]() mutable {
                // An error from the session becomes `unreachable`, the failure a posted delivery
                // is retried on. An HTTP answer with any status counts as a result here and is
                // judged by `check`.
                if (!result) return done(std::unexpected(FriendsError::unreachable(result.error())));
                done(std::move(*result));
            });
        });
}

std::expected<void, FriendsError> FriendsClient::check(const HttpAnswer& answer) const {
    return kobble::friends::checkAnswer(answer);
}

std::expected<void, FriendsError> FriendsClient::sign(FriendsRequest& request, const QByteArray& body,
                                                      Signer signer) const {
    const QUrl url = request.request.url();
    // A request without a URL can't be signed and is reported like a missing identity, before the
    // store is asked.
    if (url.isEmpty()) return std::unexpected(FriendsError::notRegistered());
    // `key` picks the registration signature, for a household that has no id yet. Every other
    // value falls to the household signature, so `Signer::none` has to be sorted out before this
    // call, as `perform` does.
    const auto signWith =
        signer == Signer::key ? &kobble::friends::signRegistration : &kobble::friends::signRequest;
    // The view covers the body's exact bytes without copying them. The time is read anew on each
    // call, so a repeated delivery carries the time of its own attempt.
    auto headers = signWith(*store_, request.method.toStdString(), partsOf(url),
                            std::string_view(body.constData(), body.size()), now_());
    // All fields are computed before the first is set, which is why a failure leaves the request
    // untouched.
    if (!headers) return std::unexpected(std::move(headers.error()));
    // Without a household id the field is left out altogether, not sent empty.
    if (!headers->household.empty())
        request.request.setRawHeader(bytesOf(RequestSigner::householdHeader), bytesOf(headers->household));
    request.request.setRawHeader(bytesOf(RequestSigner::timestampHeader), bytesOf(headers->timestamp));
    request.request.setRawHeader(bytesOf(RequestSigner::nonceHeader), bytesOf(headers->nonce));
    request.request.setRawHeader(bytesOf(RequestSigner::signatureHeader), bytesOf(headers->signature));
    return {};
}

} // namespace kobble::platform::friends
