/*
 * Drives DeliverySending through a Sender rig that stands in for the friends service, the
 * household, the clock and the local network, then checks what was sealed, posted, recorded and
 * kept. A send passes the checks of this side, gets a sender pass and is signed, then goes sealed
 * to the service or straight to a nearby peer. A certain receipt starts the pet's errand, while an
 * uncertain one leaves a pending delivery that a resend posts again. Tests that call the sending
 * object directly must release the queued answers with deliver() before they look at a result.
 */
#include "app/deliveries/DeliverySending.hpp"

#include "app/fixtures/DeliverySender.hpp"
#include "core/text/Base64.hpp"
#include "deliveries/fixtures/DeliveryKeys.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using deliveries::DeliveryDraft;
using friends::FriendsError;
namespace keys = deliveries::test;

using test::kNow;
using test::mia;
using test::refused;
using test::unreachable;
using Sender = test::DeliverySender;

TEST(DeliverySending, ASendGoesSignedAndSealedToTheFriendAndIsRecorded) {
    Sender s;
    // The boxed pet is asked for by id, so the errand check further down proves that the choice
    // falls back to a pet at home rather than failing the send.
    const auto boxed = s.addPet("Box", brain::PetStatus::InBox{}).id;
    // The answer carries two flags: sent says whether it went, sure whether that is known. Only a
    // receipt from the service gives both as true on this route.
    EXPECT_EQ(s.send(MessageRoute::online, "h-Recipient2", boxed),
              (DeliverySendAnswer{.sent = true, .sure = true, .title = "Sent to Mia",
                                  .detail = "It plays soon after their computer picks it up."}));
    ASSERT_EQ(s.calls->sealedEnvelopes.size(), 1u);
    const auto& envelope = s.calls->sealedEnvelopes[0];
    EXPECT_EQ(envelope.from, "h-Sender1");
    EXPECT_EQ(envelope.to, "h-Recipient2");
    EXPECT_EQ(envelope.pass, keys::senderPassToken);
    EXPECT_EQ(envelope.sent, keys::now);
    EXPECT_TRUE(envelope.isSigned(keys::sender().publicKey()));
    // What is posted must be the sealer's output byte for byte. The readable envelope checked
    // above is what went into the sealer, not what goes to the service.
    EXPECT_EQ(s.calls->postedSealed, std::vector<std::string>{*s.calls->sealAnswer});
    EXPECT_EQ(s.calls->count("sendDelivery"), 1);
    EXPECT_EQ(s.calls->asked.back(), "sendDelivery 3");
    EXPECT_EQ(s.errandsStarted, std::vector{s.pip}) << "a boxed pet is passed over for the first at home";
    EXPECT_EQ(s.doors.settings.sentDeliveries,
              (std::vector{SentDelivery{.friend_ = "h-Recipient2", .at = kNow, .sure = true}}));
    EXPECT_FALSE(s.sending.pending());
}

// Each refusal has sure set to true, because nothing left this computer and so there is no doubt
// about the outcome. The empty list of asked calls proves that not even a pass was requested.
TEST(DeliverySending, RefusalsOfThisSideComeBeforeAnythingIsAsked) {
    struct Case {
        std::string name;
        std::function<void(Sender&)> setUp;
        std::optional<std::string> to;
        std::string detail;
    };
    // The stranger case is offline as well, yet its answer is about picking a friend. That pins
    // the order: the friend is looked up before the route is checked.
    for (const auto& c : std::vector<Case>{
             {"too young", [](Sender& s) { s.doors.oldEnough = false; }, "h-Recipient2",
              "Friends and LAN Mode are for people aged 13 and over, so they aren't available right now."},
             {"no friend", [](Sender&) {}, std::nullopt, "Pick a friend to send it to."},
             {"a stranger", [](Sender& s) { s.doors.online = false; }, "h-Other",
              "Pick a friend to send it to."},
             {"offline", [](Sender& s) { s.doors.online = false; }, "h-Recipient2",
              routeProblemText(RouteProblem::offlineMode, MessageRoute::online, "Mia")},
             {"not joined", [](Sender& s) { s.doors.joined = false; }, "h-Recipient2", "Friends isn't set up yet."},
             {"nobody home",
              [](Sender& s) {
                  // The household is left with one pet that is away visiting, so this case covers
                  // a household that has a pet but none that can run the errand.
                  s.household.zida.clear();
                  s.addPet("Away", brain::PetStatus::Visiting{});
              },
              "h-Recipient2", "Pick a pet first."},
         }) {
        Sender s;
        c.setUp(s);
        const auto answer = s.send(MessageRoute::online, c.to);
        EXPECT_EQ(answer, (DeliverySendAnswer{.sent = false, .sure = true, .title = "Not sent", .detail = c.detail}))
            << c.name;
        EXPECT_TRUE(s.calls->asked.empty()) << c.name;
    }
}

// The sealed bytes are kept so that asking again repeats the same delivery. Sealing anew would
// give the envelope a new nonce and make it a second delivery.
TEST(DeliverySending, AnAnswerLostOnTheWayIsKeptAndAskedAboutWithTheSameBytes) {
    Sender s;
    s.calls->sealAnswer = std::string(R"({"sealed":"first"})");
    // The post may have arrived before the connection broke. This is the state that must be kept,
    // unlike a post that is known not to have left.
    s.calls->receiptAnswer = unreachable(friends::Reach::uncertain);
    EXPECT_EQ(s.send(), (DeliverySendAnswer{.sent = true, .sure = false, .title = "Not sure it reached Mia",
                                           .detail = "The connection dropped, so it may have gone. Check again; "
                                                     "it can't be sent twice."}));
    ASSERT_TRUE(s.sending.pending());
    EXPECT_EQ(s.sending.pending()->envelope, R"({"sealed":"first"})");
    // The send is recorded at once although unsure. The later receipt turns this same record sure,
    // so the list ends with one entry and not two.
    EXPECT_EQ(s.doors.settings.sentDeliveries.back().sure, false);
    // The errand waits for certainty: the pet sets out only after the resend gets its receipt, and
    // then once.
    EXPECT_TRUE(s.errandsStarted.empty());

    EXPECT_EQ(s.resend().title, "Not sure it reached Mia") << "still no word keeps it";
    ASSERT_TRUE(s.sending.pending());
    s.calls->receiptAnswer = friends::DeliveryReceipt{.id = "d-1"};
    EXPECT_EQ(s.resend().title, "Sent to Mia");
    // Three posts in all: the first send, the resend that got no word and the resend that got the
    // receipt, each with the first sealed bytes.
    EXPECT_EQ(s.calls->postedSealed, std::vector<std::string>(3, R"({"sealed":"first"})"));
    EXPECT_EQ(s.calls->sealedEnvelopes.size(), 1u) << "nothing was sealed anew";
    EXPECT_FALSE(s.sending.pending());
    EXPECT_EQ(s.doors.settings.sentDeliveries,
              (std::vector{SentDelivery{.friend_ = "h-Recipient2", .at = kNow, .sure = true}}));
    EXPECT_EQ(s.errandsStarted, std::vector{s.pip});
}

// A definite refusal settles the doubt: the delivery did not go, so both the pending delivery and
// its unsure record are dropped. Keeping either would leave the user checking on something that
// can no longer arrive.
TEST(DeliverySending, AResendRefusedEndsThePendingDeliveryByItsReason) {
    struct Case {
        FriendsCalls::Result<friends::DeliveryReceipt> refusal;
        std::string detail;
    };
    for (const auto& [refusal, detail] : std::vector<Case>{
             {refused(429, "limit"), "Your last ones haven't arrived yet. Try again a little later."},
             {refused(403, "friends"), "You can only send special deliveries to friends you've both accepted."},
         }) {
        Sender s;
        s.calls->receiptAnswer = unreachable(friends::Reach::uncertain);
        (void)s.send();
        // The refusal is set only after the first send has been left uncertain, so it answers the
        // resend and not the send.
        s.calls->receiptAnswer = refusal;
        EXPECT_EQ(s.resend().detail, detail);
        EXPECT_FALSE(s.sending.pending());
        EXPECT_TRUE(s.doors.settings.sentDeliveries.empty()) << "the unsure record goes";
    }
}

// A clock refusal is the exception among refusals of a resend: the kept envelope carries a sending
// time the service won't take, so posting the same bytes again cannot help. The draft is signed
// and sealed once more with the current time.
TEST(DeliverySending, AClockRefusalOfTheResendMakesAFreshDeliveryFromTheDraft) {
    Sender s;
    s.calls->receiptAnswer = unreachable(friends::Reach::uncertain);
    (void)s.send();
    s.calls->receiptAnswer = refused(400, "clock");
    // Moving the clock by 30 seconds makes the two envelopes distinguishable: the first is stamped
    // keys::now, the fresh one keys::now + 30, and the record follows the fresh one.
    s.doors.f.clock->set(kNow.adding(30));
    std::optional<DeliverySendAnswer> answer;
    // Called directly instead of through s.resend(), because the receipt has to change between the
    // two posts that this single call makes.
    s.sending.resendPendingDelivery([&](DeliverySendAnswer a) { answer = std::move(a); });
    s.answerOne(); // the resend, refused
    // Set after the resend was refused and before the remaining answers are released, so only the
    // fresh delivery gets a good receipt.
    s.calls->receiptAnswer = friends::DeliveryReceipt{};
    s.calls->deliver();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->title, "Sent to Mia");
    ASSERT_EQ(s.calls->sealedEnvelopes.size(), 2u);
    // A new nonce shows that this is a new delivery and not the old envelope with its time
    // changed.
    EXPECT_NE(s.calls->sealedEnvelopes[1].nonce, s.calls->sealedEnvelopes[0].nonce);
    EXPECT_EQ(s.calls->sealedEnvelopes[1].sent, keys::now + 30);
    EXPECT_FALSE(s.sending.pending());
    // One record remains, at the new time. The unsure one of the first send must not stay beside
    // it.
    EXPECT_EQ(s.doors.settings.sentDeliveries,
              (std::vector{SentDelivery{.friend_ = "h-Recipient2", .at = kNow.adding(30), .sure = true}}));
}

// A send kept over a restart that then fails for good, whether it never went (its friend is gone
// from the list) or went and the service refused it, is kept as not sent with the reason: over
// the next restarts too, never sent again by itself, until the user forgets it.
TEST(DeliverySending, AKeptSendThatFailsForGoodAfterARestartStaysKeptNotSentUntilForgotten) {
    struct Case {
        const char* name;
        std::string friendID;
        // Empty when the send stopped before it was sealed. Otherwise these are the bytes that a
        // restart posts again.
        std::string sealed;
        FriendsCalls::Result<friends::DeliveryReceipt> receipt;
        std::string detail;
    };
    for (const auto& c : std::vector<Case>{
             {"never went", "h-Gone3", "", friends::DeliveryReceipt{}, "Pick a friend to send it to."},
             {"refused", "h-Recipient2", "{\"sealed\":true}", refused(403, "friends"),
              "You can only send special deliveries to friends you've both accepted."},
         }) {
        SCOPED_TRACE(c.name);
        Sender s;
        const DeliveryDraft draft = s.draft();
        const persistence::SendRecord before{.id = core::Uuid::random(),
                                             .friendID = c.friendID,
                                             .friendName = "Mia",
                                             .petID = s.pip,
                                             .draftJSON = core::encodeText(draft).value(),
                                             .costume = false,
                                             .sealed = c.sealed,
                                             .made = kNow.adding(-60)};
        // Written to the store before the first restarted object is made, which reads it as a send
        // left over from an earlier run.
        s.keep(before);
        s.calls->receiptAnswer = c.receipt;
        auto first = s.restarted();
        // A kept send counts as unsent only once it has failed for good. Until finishKeptSends has
        // run, it is still open.
        EXPECT_FALSE(first->unsent()) << "still on its way";
        std::optional<DeliverySendAnswer> answer;
        first->finishKeptSends([&](DeliverySendAnswer a) { answer = std::move(a); });
        s.calls->deliver();
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->sent);
        ASSERT_TRUE(first->unsent());
        EXPECT_EQ(first->unsent()->answer.detail, c.detail);

        ASSERT_EQ(s.kept().size(), 1u);
        // The same id shows that the record was changed in place and not replaced by a new one.
        EXPECT_EQ(s.kept()[0].id, before.id);
        EXPECT_EQ(s.kept()[0].sealed, "") << "its sealed bytes never go again";
        EXPECT_EQ(s.kept()[0].notSent,
                  (persistence::SendRecord::NotSent{.title = answer->title, .detail = answer->detail}));

        // Taken as a baseline because the two cases differ in how much was posted so far. Only the
        // difference after the second restart matters.
        const std::size_t posted = s.calls->postedSealed.size();
        auto second = s.restarted();
        // The second object knows of the failure only through the store, so equality here covers
        // the title, the detail and what is needed to offer the draft again.
        EXPECT_EQ(second->unsent(), first->unsent());
        EXPECT_EQ(second->unsent()->draft, draft);
        EXPECT_EQ(second->unsent()->friendID, c.friendID);
        EXPECT_EQ(second->unsent()->petID, s.pip);
        second->finishKeptSends([](DeliverySendAnswer) { ADD_FAILURE() << "a send that failed for good went again"; });
        s.calls->deliver();
        EXPECT_EQ(s.calls->postedSealed.size(), posted);

        // Forgetting must clear both the object in memory and the store. The third restart below
        // would bring the send back if only the first were done.
        second->forgetUnsent();
        EXPECT_FALSE(second->unsent());
        EXPECT_TRUE(s.kept().empty());
        EXPECT_FALSE(s.restarted()->unsent());
    }
}

// The two refusals differ in what they leave behind: with nothing pending there is nothing to
// keep, while being offline must not cost the user the pending delivery, which can be checked once
// online again.
TEST(DeliverySending, AResendNeedsOnlineModeAndSomethingPending) {
    Sender s;
    EXPECT_EQ(s.resend().detail, "There is nothing waiting to be checked.");
    s.calls->receiptAnswer = unreachable(friends::Reach::uncertain);
    (void)s.send();
    s.doors.online = false;
    EXPECT_EQ(s.resend().detail, "You're in Offline mode. Switch to Online in Settings \u203A Privacy.");
    EXPECT_TRUE(s.sending.pending());
}

// One renewal covers a kept pass that has gone stale. The limit of one stops a service that keeps
// refusing from being asked in a loop: two passes, two posts, then the answer.
TEST(DeliverySending, APassRefusedIsRenewedOnceAndTheSecondRefusalIsTheAnswer) {
    Sender s;
    s.calls->receiptAnswer = refused(403, "pass");
    const auto answer = s.send();
    EXPECT_EQ(answer.detail, "Something in that delivery isn't available.");
    EXPECT_EQ(s.calls->count("deliveryPass"), 2);
    EXPECT_EQ(s.calls->count("sendDelivery"), 2);
    ASSERT_EQ(s.calls->sealedEnvelopes.size(), 2u);
    // The renewed pass goes into a newly made envelope, since the pass is one of its fields. The
    // second try therefore has its own nonce.
    EXPECT_NE(s.calls->sealedEnvelopes[1].nonce, s.calls->sealedEnvelopes[0].nonce);
    EXPECT_TRUE(s.doors.settings.sentDeliveries.empty());
}

TEST(DeliverySending, OnlyAnUncertainPostKeepsADeliveryPending) {
    struct Case {
        FriendsCalls::Result<friends::DeliveryReceipt> receipt;
        // Pending means that the service may hold the delivery. A row with false is one where it
        // is known not to.
        bool pending;
        std::string title;
    };
    for (const auto& [receipt, pending, title] : std::vector<Case>{
             {unreachable(friends::Reach::notSent), false, "Not sent: can't reach Friends"},
             {unreachable(friends::Reach::uncertain), true, "Not sure it reached Mia"},
             // The service took it before its receipt broke.
             {std::unexpected(friends::EndpointError(core::DecodeError{})), true, "Not sure it reached Mia"},
             {refused(429, "limit"), false, "Not sent"},
         }) {
        Sender s;
        s.calls->receiptAnswer = receipt;
        EXPECT_EQ(s.send().title, title);
        EXPECT_EQ(s.sending.pending().has_value(), pending) << title;
    }
}

// Validation comes before the old pending delivery is cleared, and clearing comes before the pass
// is fetched. A draft that can't be sent therefore costs nothing, while a send that passes its
// checks replaces the old one even if it then fails.
TEST(DeliverySending, AFailedValidationLeavesThePendingDeliveryAndAPassingOneClearsIt) {
    Sender s;
    s.calls->receiptAnswer = unreachable(friends::Reach::uncertain);
    (void)s.send();
    DeliveryDraft empty = s.draft();
    empty.beats.clear();
    EXPECT_FALSE(s.send(MessageRoute::online, "h-Recipient2", std::nullopt, empty).sent);
    EXPECT_TRUE(s.sending.pending());
    // The first send left a pass behind that could still serve offline. Dropping it forces the
    // send to the step that needs the service.
    s.sending.forgetPass();
    // On this network while offline: passes its checks, then finds no pass it may use.
    s.doors.online = false;
    s.nearbyOn = true;
    s.nearbyFriends = {"h-Recipient2"};
    EXPECT_EQ(s.send(MessageRoute::lan).detail,
              "Sending needs Online mode for a moment. Switch to Online in Settings \u203A Privacy, then try again.");
    EXPECT_FALSE(s.sending.pending());
}

// The changed identity blocks the online route before anything is sealed. The network route stays
// open, but it still needs the friend's peer to be found.
TEST(DeliverySending, AFriendWhoseIdentityChangedIsReachedOnlyOnThisNetwork) {
    Sender s;
    s.friends[0].identityChanged = true;
    EXPECT_EQ(s.send().detail,
              "Your friend's security identity changed. Check with them, then remove and add the friendship again.");
    EXPECT_TRUE(s.calls->sealedEnvelopes.empty());

    s.nearbyOn = true;
    s.nearbyFriends = {"h-Recipient2"};
    EXPECT_EQ(s.send(MessageRoute::lan).detail,
              "Mia isn't on this network right now. Choose Online, or try again when they are.");
    // Being in nearbyFriends lets the route be chosen, but handing over also needs a peer. Before
    // this line the send stops with the text that the friend isn't on the network.
    s.peer = NearbyFriendPeer{.id = core::Bytes(32, 1)};
    s.nearbyAnswer = NearbySent::rateLimited;
    const auto tooFast = s.send(MessageRoute::lan);
    EXPECT_EQ(tooFast.detail, "Too fast. Wait a few seconds and try again.");
    EXPECT_TRUE(tooFast.retryable);
    s.nearbyAnswer = NearbySent::sent;
    EXPECT_EQ(s.send(MessageRoute::lan).title, "Sent to Mia on this network");
    // The rate-limited try and the successful one both reached the handover, but the one without a
    // peer did not. Only the successful one starts an errand.
    ASSERT_EQ(s.handedNearby.size(), 2u);
    // A nearby envelope is read back directly from the handed bytes, without the service's
    // sealing, and its signature still has to hold.
    const auto envelope = deliveries::DeliveryEnvelope::read(s.handedNearby.back());
    ASSERT_TRUE(envelope);
    EXPECT_TRUE(envelope->isSigned(keys::sender().publicKey()));
    EXPECT_EQ(s.errandsStarted, std::vector{s.pip});
    EXPECT_TRUE(s.doors.settings.sentDeliveries.empty()) << "the network's sends are not the service's";
}

// --- the sender pass ---

DeliverySending::PassResult askPass(Sender& s, bool renew, bool mayAsk) {
    // Stays empty if the callback never runs, so a lost answer is told apart from a pass that was
    // refused.
    std::optional<DeliverySending::PassResult> result;
    s.sending.currentDeliveryPass("h-Sender1", keys::sender().identity.publicKey, renew, mayAsk,
                                  [&](DeliverySending::PassResult r) { result = std::move(r); });
    s.calls->deliver();
    EXPECT_TRUE(result);
    // The fallback only gives the helper something to return after the expectation above has
    // already failed.
    return result.value_or(std::unexpected(PassUnavailable::offline));
}

// A kept pass has two limits. If the service may be asked, it must last about a day more: 25 hours
// serves, 23 hours is renewed. If not, a short remainder is enough: 120 seconds serves, 30 does
// not. The renew flag skips the kept pass however long it lasts.
TEST(DeliverySending, AKeptPassServesWhileFreshEnoughForTheWayItWouldBeRenewed) {
    struct Case {
        double endsIn;
        bool mayAsk;
        bool renew;
        bool asksService;
        bool unavailable;
    };
    for (const auto& c : std::vector<Case>{
             {25 * 3'600, true, false, false, false},
             {23 * 3'600, true, false, true, false},
             {25 * 3'600, true, true, true, false},
             {120, false, false, false, false},
             {30, false, false, false, true},
         }) {
        Sender s;
        s.calls->passAnswer = friends::DeliveryPass{.pass = std::string(keys::senderPassToken),
                                                    .until = kNow.adding(c.endsIn)};
        // Fills the cache with one call. A newly fetched pass is accepted even with 30 seconds
        // left, because the limits apply to reusing a kept one.
        ASSERT_TRUE(askPass(s, false, true));
        ASSERT_EQ(s.calls->count("deliveryPass"), 1);
        const auto again = askPass(s, c.renew, c.mayAsk);
        EXPECT_EQ(s.calls->count("deliveryPass"), c.asksService ? 2 : 1) << c.endsIn;
        EXPECT_EQ(!again.has_value(), c.unavailable) << c.endsIn;
        EXPECT_EQ(again.value_or(""), c.unavailable ? "" : keys::senderPassToken) << c.endsIn;
    }
    // With no kept pass and no permission to ask, the result is unavailable at once and no call is
    // made.
    Sender none;
    EXPECT_FALSE(askPass(none, false, false));
    EXPECT_EQ(none.calls->count("deliveryPass"), 0);
}

// A pass is checked before it is kept: against the pass key, its end, its form and the household
// it names. A missing key reads as a 403 with the pass code, the other failures in the table as a
// 503 without a code.
TEST(DeliverySending, APassThatDoesNotVouchForThisHouseholdIsRefusedAndNotKept) {
    struct Case {
        std::string name;
        std::optional<DeliveryPassKey> passKey;
        std::function<void(Sender&)> setUp;
        int status;
        std::optional<std::string> code;
    };
    const auto signer = keys::passKey().publicKey;
    // The ended case sets the clock to exactly passUntil, so the end itself no longer counts as
    // valid. The malformed token claims 90,000 seconds, or 25 hours, so its remaining time is not
    // what gets it refused.
    for (const auto& c : std::vector<Case>{
             {"no pass key", std::nullopt, [](Sender&) {}, 403, "pass"},
             {"another pass key", keys::recipient().identity.publicKey, [](Sender&) {}, 503, std::nullopt},
             {"ended", signer, [](Sender& s) { s.doors.f.clock->set(core::Date::fromSeconds(keys::passUntil)); },
              503, std::nullopt},
             {"a token of nothing", signer,
              [](Sender& s) { s.calls->passAnswer = friends::DeliveryPass{.pass = "x.y", .until = kNow.adding(9e4)}; },
              503, std::nullopt},
         }) {
        Sender s(c.passKey);
        c.setUp(s);
        std::optional<DeliverySending::PassResult> result;
        s.sending.currentDeliveryPass("h-Sender1", keys::sender().identity.publicKey, false, true,
                                      [&](DeliverySending::PassResult r) { result = std::move(r); });
        s.calls->deliver();
        // The outer check says that the callback ran, the inner one that it brought an error and
        // not a pass.
        ASSERT_TRUE(result && !*result) << c.name;
        // The error can also be a PassUnavailable. A pass that fails its checks must come back as
        // an endpoint error instead, so that callers treat it like a refusal by the service.
        const auto* error = std::get_if<friends::EndpointError>(&result->error());
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(std::get<FriendsError>(*error), FriendsError::server(c.status, "", c.code)) << c.name;
        EXPECT_FALSE(s.sending.deliveryPass()) << c.name;
    }
    Sender other;
    std::optional<DeliverySending::PassResult> result;
    other.sending.currentDeliveryPass("h-Other", keys::sender().identity.publicKey, false, true,
                                      [&](DeliverySending::PassResult r) { result = std::move(r); });
    other.calls->deliver();
    EXPECT_TRUE(result && !*result) << "a pass for another household";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
