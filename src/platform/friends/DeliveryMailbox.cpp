/*
 * Carries delivery requests from a caller to the service and brings the outcome back. An operation
 * wraps its `done` with `onMain`, hops onto the client's queue with `run`, and sends through the
 * client, so replies are read on that queue and the caller hears on the main one. Posting differs
 * from the rest: a shared `Posting` object walks from `attempt` to `answered` and, when the
 * service was unreachable, through the timer back to `attempt`. The other operations send once and
 * report what came back.
 */
#include "platform/friends/DeliveryMailbox.hpp"

#include "friends/client/RequestSigner.hpp"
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
struct DeliveryMailbox::Posting : std::enable_shared_from_this<Posting> {
    // Held by reference: the steps keep the posting alive but not the mailbox, which has to
    // outlast them.
    DeliveryMailbox& mailbox;
    // Kept for the whole run, since a later attempt sends the same text; `attempt` therefore
    // passes it on without moving it.
    std::string sealed;
    int attempts;
    MonotonicTimer::Clock::duration pause;
    Done<DeliveryReceipt> done;
    int retries = 0;
    // Sticky: set once an attempt ended with `uncertain` reach, so a later `notSent` can't hide
    // that the delivery may already be there.
    bool mayHaveArrived = false;

    // Zero or negative `a` becomes one attempt, and a negative pause becomes zero. `d` is called
    // straight from the client's queue, so it must already be wrapped for the main queue, as
    // `post` does.
    Posting(DeliveryMailbox& m, std::string s, int a, MonotonicTimer::Clock::duration p,
            Done<DeliveryReceipt> d)
        : mailbox(m), sealed(std::move(s)), attempts(std::max(a, 1)), pause(std::max(p, p.zero())),
          done(std::move(d)) {}

    // Must run on the client's queue. A path that doesn't resolve ends the posting at once, as
    // another try would fail the same way.
    void attempt() {
        auto& client = mailbox.client_;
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
            // An unreadable receipt is reported as a failure but not retried: sending again would
            // post a delivery the service already has.
            if (!receipt) return done(endpointFailure(std::move(receipt.error())));
            return done(std::move(*receipt));
        }
        const auto* failure = std::get_if<FriendsError>(&answer.error());
        const auto* unreachable = failure ? failure->as<FriendsError::Unreachable>() : nullptr;
        // Being unreachable is the one failure worth another attempt. Anything else, such as a
        // refused status or a signing failure, ends the posting here.
        if (!unreachable) return done(endpointFailure(std::move(answer.error())));
        const bool uncertain = unreachable->reach == Reach::uncertain;
        // With `attempts` 3, the first two failures see 1 and 2 here and go on, and the third sees
        // 3 and gives up. The final error keeps the last attempt's cause, but its reach covers all
        // attempts.
        if (retries + 1 >= attempts) {
            return done(endpointFailure(FriendsError::unreachable(
                uncertain || mayHaveArrived ? Reach::uncertain : Reach::notSent, unreachable->cause)));
        }
        ++retries;
        mayHaveArrived = mayHaveArrived || uncertain;
        auto& timer = *mailbox.timer_;
        // The pause grows with each retry: at 2 s, the second attempt starts 2 s after the first
        // failure and the third 4 s after the second. The timer's callback goes back through `run`
        // because `attempt` belongs on the client's queue.
        timer.runAt(timer.now() + pause * retries,
                    [self = shared_from_this()] { self->mailbox.client_.run([self] { self->attempt(); }); });
    }
};

DeliveryMailbox::DeliveryMailbox(FriendsClient& client, std::unique_ptr<MonotonicTimer> timer)
    : client_(client), timer_(std::move(timer)) {}

DeliveryMailbox::~DeliveryMailbox() = default;

// Asks for the raw `HttpAnswer` because the pass has its own reader, which means the size check
// that `readAnswer` would be given a limit for is made here, before the body is read.
void DeliveryMailbox::pass(Done<DeliveryPass> done) {
    client_.run([this, done = onMain(client_, std::move(done))]() mutable {
        client_.send<HttpAnswer, Empty>(
            {.method = "POST",
             .path = std::string(kobble::friends::deliveryPassPath),
             .replyLimit = kobble::friends::maxPassReplyBytes},
            Empty{}, [done = std::move(done)](auto answer) {
                if (!answer) return done(endpointFailure(std::move(answer.error())));
                if (auto fits = kobble::friends::checkReplySize(*answer, kobble::friends::maxPassReplyBytes);
                    !fits)
                    return done(endpointFailure(std::move(fits.error())));
                auto pass = kobble::friends::readDeliveryPass(answer->body);
                if (!pass) return done(endpointFailure(std::move(pass.error())));
                done(std::move(*pass));
            });
    });
}

void DeliveryMailbox::post(std::string sealed, int attempts, std::chrono::steady_clock::duration pause,
                           Done<DeliveryReceipt> done) {
    // `make_shared` is required, since the steps call `shared_from_this`.
    client_.run(
        [posting = std::make_shared<Posting>(*this, std::move(sealed), attempts, pause,
                                             onMain(client_, std::move(done)))] { posting->attempt(); });
}

void DeliveryMailbox::waiting(Done<Mailbox> done) {
    client_.run([this, done = onMain(client_, std::move(done))]() mutable {
        // `std::nullopt` sends no body at all, where `Empty{}` elsewhere sends an encoded one with
        // a content type.
        client_.send<Mailbox, Empty>({.method = "GET",
                                      .path = std::string(kobble::friends::mailboxPath),
                                      .replyLimit = kobble::friends::maxMailboxReplyBytes},
                                     std::nullopt, [done = std::move(done)](auto mailbox) {
                                         if (!mailbox)
                                             return done(endpointFailure(std::move(mailbox.error())));
                                         done(std::move(*mailbox));
                                     });
    });
}

void DeliveryMailbox::ack(std::string deliveryID, Done<void> done) {
    client_.run(
        [this, deliveryID = std::move(deliveryID), done = onMain(client_, std::move(done))]() mutable {
            // If there is no path for the id, `sendUnread` reports `badPath` and sends nothing.
            client_.sendUnread<Empty>(kobble::friends::ackPath(deliveryID), "POST", Empty{}, std::move(done));
        });
}

void DeliveryMailbox::report(std::string envelope, std::string reason, std::string note, Done<void> done) {
    // The report body is built on the caller's thread, before the operation is queued.
    client_.run([this, body = kobble::friends::deliveryReportOf(std::move(envelope), std::move(reason), note),
                 done = onMain(client_, std::move(done))]() mutable {
        client_.sendUnread<kobble::friends::DeliveryReport>(std::string(kobble::friends::deliveryReportPath),
                                                            "POST", body, std::move(done));
    });
}

void DeliveryMailbox::setAccepts(bool accepts, Done<void> done) {
    client_.run([this, accepts, done = onMain(client_, std::move(done))]() mutable {
        client_.sendUnread<kobble::friends::DeliverySettings>(
            std::string(kobble::friends::deliverySettingsPath), "PUT",
            kobble::friends::DeliverySettings{accepts}, std::move(done));
    });
}

} // namespace kobble::platform::friends
