/*
 * Carries the delivery side of the friends client: fetching a pass, sending sealed bytes, reading
 * the mailbox, acknowledging, reporting, and using the stored key to sign or to give its public
 * half. Its methods hand their work to run, and those that take an EndpointDone wrap it with
 * onMain beforehand, so the steps inside report through the wrapped callback. Plain requests go
 * through send or sendUnread, while a delivery goes through sendBytes under DeliverySending, which
 * tries again when the service could not be reached.
 */
#include "friends/client/RequestSigner.hpp"
#include "friends/endpoints/DeliveryEndpoints.hpp"
#include "platform/friends/EndpointResults.hpp"
#include "platform/friends/FriendsClient.hpp"

#include <algorithm>

namespace kobble::platform::friends {

using kobble::friends::DeliveryPass;
using kobble::friends::DeliveryReceipt;
using kobble::friends::Empty;
using kobble::friends::FriendsError;
using kobble::friends::HttpAnswer;
using kobble::friends::Mailbox;
using kobble::friends::Reach;
using kobble::friends::SendError;

// One delivery on its way: its attempts, each signed afresh, until the service answers or the
// attempts are spent. Lives as long as one of its steps holds it.
struct FriendsClient::DeliverySending : std::enable_shared_from_this<DeliverySending> {
    FriendsClient& client;
    // Must stay intact until the last attempt, since a retry sends the same bytes again.
    std::string sealed;
    int attempts;
    MonotonicTimer::Clock::duration pause;
    EndpointDone<DeliveryReceipt> done;
    // Retries scheduled so far; while an answer is awaited, the attempts made are retries + 1.
    int retries = 0;
    // Set by an uncertain attempt that is followed by another, and not cleared: a later attempt
    // that was surely not sent proves nothing about the earlier one.
    bool mayHaveArrived = false;

    // Clamps both limits: attempts of 0 or -3 become 1, so the first try is still made, and a
    // negative pause becomes zero.
    DeliverySending(FriendsClient& c, std::string s, int a, MonotonicTimer::Clock::duration p,
                    EndpointDone<DeliveryReceipt> d)
        : client(c), sealed(std::move(s)), attempts(std::max(a, 1)), pause(std::max(p, p.zero())),
          done(std::move(d)) {}

    // A path that does not resolve ends the sending at once, with no retry. The callback holds a
    // shared pointer to this object, which keeps it alive while the request is out; the client is
    // held by reference and has to outlive it.
    void attempt() {
        auto url = client.resolve(std::string(kobble::friends::deliveriesPath));
        if (!url) return done(endpointFailure(std::move(url.error())));
        client.sendBytes(std::move(*url),
                         {.method = "POST",
                          .path = std::string(kobble::friends::deliveriesPath),
                          .timeoutSeconds = kobble::friends::deliveryAttemptTimeoutSeconds,
                          .replyLimit = kobble::friends::maxReceiptReplyBytes},
                         sealed,
                         [self = shared_from_this()](auto answer) { self->answered(std::move(answer)); });
    }

    void answered(std::expected<HttpAnswer, SendError> answer) {
        if (answer) {
            // The service holds the delivery now, whether or not its receipt reads.
            auto receipt =
                kobble::friends::readAnswer<DeliveryReceipt>(*answer, kobble::friends::maxReceiptReplyBytes);
            // A receipt that does not read is reported, not retried: another attempt would send
            // what the service already has.
            if (!receipt) return done(endpointFailure(std::move(receipt.error())));
            return done(std::move(*receipt));
        }
        const auto* failure = std::get_if<FriendsError>(&answer.error());
        const auto* unreachable = failure ? failure->as<FriendsError::Unreachable>() : nullptr;
        // The pointer is null both when the error holds something other than a FriendsError and
        // when the FriendsError is of another kind. Either ends the sending, as retries are kept
        // for failures to reach the service.
        if (!unreachable) return done(endpointFailure(std::move(answer.error())));
        const bool uncertain = unreachable->reach == Reach::uncertain;
        // With attempts = 3, failures arrive with retries at 0, 1 and 2: the first two go on, the
        // third stops because 2 + 1 >= 3. The final error says notSent just when no attempt was
        // uncertain. One uncertain attempt followed by two unsent ones still gives uncertain, so
        // the caller is not told that nothing arrived.
        if (retries + 1 >= attempts) {
            return done(endpointFailure(
                FriendsError::unreachable(uncertain || mayHaveArrived ? Reach::uncertain : Reach::notSent,
                                          unreachable->cause)));
        }
        // Raised before the wait is computed; otherwise the first retry would wait pause * 0.
        ++retries;
        mayHaveArrived = mayHaveArrived || uncertain;
        // The wait grows by one pause each time: a pause of 2 seconds gives 2 seconds before the
        // second attempt and 4 before the third. The timer's callback passes through run again
        // instead of calling attempt directly.
        client.timer_->runAt(client.timer_->now() + pause * retries,
                             [self = shared_from_this()] { self->client.run([self] { self->attempt(); }); });
    }
};

void FriendsClient::deliveryPass(EndpointDone<DeliveryPass> done) {
    // The lambda is mutable so that done can be moved on from its capture.
    run([this, done = onMain(*this, std::move(done))]() mutable {
        send<HttpAnswer, Empty>(
            {.method = "POST",
             .path = std::string(kobble::friends::deliveryPassPath),
             .replyLimit = kobble::friends::maxPassReplyBytes},
            Empty{}, [done = std::move(done)](auto answer) {
                if (!answer) return done(endpointFailure(std::move(answer.error())));
                // Asking send for the raw HttpAnswer leaves the checks to this callback, so the
                // size is tested before the body is parsed.
                if (auto fits = kobble::friends::checkReplySize(*answer, kobble::friends::maxPassReplyBytes);
                    !fits)
                    return done(endpointFailure(std::move(fits.error())));
                auto pass = kobble::friends::readDeliveryPass(answer->body);
                if (!pass) return done(endpointFailure(std::move(pass.error())));
                done(std::move(*pass));
            });
    });
}

void FriendsClient::sendDelivery(std::string sealed, int attempts, std::chrono::steady_clock::duration pause,
                                 EndpointDone<DeliveryReceipt> done) {
    // The object has to be owned by a shared pointer before attempt runs, because attempt calls
    // shared_from_this.
    run([sending = std::make_shared<DeliverySending>(*this, std::move(sealed), attempts, pause,
                                                     onMain(*this, std::move(done)))] {
        sending->attempt();
    });
}

void FriendsClient::mailbox(EndpointDone<Mailbox> done) {
    run([this, done = onMain(*this, std::move(done))]() mutable {
        send<Mailbox, Empty>({.method = "GET",
                              .path = std::string(kobble::friends::mailboxPath),
                              .replyLimit = kobble::friends::maxMailboxReplyBytes},
                             std::nullopt, [done = std::move(done)](auto mailbox) {
                                 if (!mailbox) return done(endpointFailure(std::move(mailbox.error())));
                                 done(std::move(*mailbox));
                             });
    });
}

void FriendsClient::ackDelivery(std::string deliveryID, EndpointDone<void> done) {
    run([this, deliveryID = std::move(deliveryID), done = onMain(*this, std::move(done))]() mutable {
        sendUnread<Empty>(kobble::friends::ackPath(deliveryID), "POST", Empty{}, std::move(done));
    });
}

void FriendsClient::reportDelivery(std::string envelope, std::string reason, std::string note,
                                   EndpointDone<void> done) {
    // The body is built while the lambda is being made, so the work given to run owns it and does
    // not depend on the caller's arguments.
    run([this, body = kobble::friends::deliveryReportOf(std::move(envelope), std::move(reason), note),
         done = onMain(*this, std::move(done))]() mutable {
        sendUnread<kobble::friends::DeliveryReport>(std::string(kobble::friends::deliveryReportPath), "POST",
                                                    body, std::move(done));
    });
}

// Sends the wanted value, not a toggle, so repeating a call asks for the same state.
void FriendsClient::setAcceptsDeliveries(bool accepts, EndpointDone<void> done) {
    run([this, accepts, done = onMain(*this, std::move(done))]() mutable {
        sendUnread<kobble::friends::DeliverySettings>(std::string(kobble::friends::deliverySettingsPath),
                                                      "PUT", kobble::friends::DeliverySettings{accepts},
                                                      std::move(done));
    });
}

void FriendsClient::reportNearby(core::Bytes publicKey, std::string reason, std::string context,
                                 EndpointDone<void> done) {
    run([this, body = kobble::friends::nearbyReportOf(publicKey, reason, std::move(context)),
         done = onMain(*this, std::move(done))]() mutable {
        sendUnread<kobble::friends::NearbyReport>(std::string(kobble::friends::nearbyReportPath), "POST",
                                                  body, std::move(done));
    });
}

// Having no key is not an error here: absent bytes and bytes that privateKeyOf rejects both give
// nullopt. The callback is not wrapped with onMain but handed to answer along with the result.
void FriendsClient::publicKey(std::function<void(std::optional<core::ed25519::PublicKey>)> done) {
    run([this, done = std::move(done)]() mutable {
        const auto bytes = store_->loadKey();
        const auto key = bytes ? kobble::friends::privateKeyOf(*bytes) : std::nullopt;
        answer(std::move(done), key ? core::ed25519::publicKeyOf(*key) : std::nullopt);
    });
}

void FriendsClient::signDelivery(core::Bytes message, EndpointDone<core::ed25519::Signature> done) {
    run([this, message = std::move(message), done = onMain(*this, std::move(done))]() mutable {
        // Only an envelope's message: the household key signs requests and prekeys too, and none
        // of those may pass for a delivery.
        const auto bytes = kobble::friends::isDeliveryMessage(message) ? store_->loadKey() : std::nullopt;
        const auto key = bytes ? kobble::friends::privateKeyOf(*bytes) : std::nullopt;
        // Three cases end here alike: a message that is not a delivery's, no stored key, and
        // stored bytes that yield no private key. The caller sees notRegistered for each of them.
        if (!key) return done(endpointFailure(FriendsError::notRegistered()));
        done(core::ed25519::sign(*key, message));
    });
}

} // namespace kobble::platform::friends
