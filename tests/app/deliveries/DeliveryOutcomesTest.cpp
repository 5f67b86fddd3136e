/*
 * Pins the wording and flags of the answers a send can end in, and the clock time a reached limit
 * gives for the next try. Errors or send histories are built around one fixed moment, handed to
 * the deliveryOutcome functions and compared as whole answers or as title, detail and retry flag.
 * Day and minute limits are worked out from a tally, the hourly network limit from a list of send
 * times. LANSentLog keeps such a list for each peer and has to give the same texts as the plain
 * functions.
 */
#include "app/deliveries/DeliveryOutcomes.hpp"
#include "app/deliveries/LANSentLog.hpp"

#include "deliveries/limits/DeliveryTally.hpp"
#include "core/time/ClockTexts.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using friends::FriendsError;
using friends::Reach;

// Tuesday 2023-11-14 22:13:20 UTC.
const core::Date kNow = core::Date::fromSeconds(1'700'000'000);

// A fixed zone keeps the expected clock times independent of the machine running the tests. From
// 22:13:20, a wait shorter than 1 h 46 min 40 s ends on the same day; a longer one passes midnight
// and brings in the word "tomorrow".
core::ClockTexts utcTexts() {
    return {.calendar = *core::Calendar::inTimeZone("UTC")};
}

// An unconfirmed send still has `sent` set, so code reading that flag alone would take it for a
// success. `sure` is what separates the two.
TEST(DeliveryOutcomes, TheFixedBuildersSayWhereItWent) {
    EXPECT_EQ(deliveryOutcome::sent("Mia"),
              (DeliverySendAnswer{.sent = true, .sure = true, .title = "Sent to Mia",
                                  .detail = "It plays soon after their computer picks it up."}));
    EXPECT_EQ(deliveryOutcome::sentOnNetwork("Mia"),
              (DeliverySendAnswer{.sent = true, .sure = true, .title = "Sent to Mia on this network",
                                  .detail = "It went straight to their computer. It plays when it arrives."}));
    EXPECT_EQ(deliveryOutcome::unconfirmed("Mia"),
              (DeliverySendAnswer{
                  .sent = true, .sure = false, .title = "Not sure it reached Mia",
                  .detail = "The connection dropped, so it may have gone. Check again; it can't be sent twice."}));
    // The name is pasted in with no fallback, so an empty one leaves the title ending in a space.
    EXPECT_EQ(deliveryOutcome::sent("").title, "Sent to ");
}

TEST(DeliveryOutcomes, EachClientErrorHasItsRowAndOnlySomeOfferARetry) {
    struct Case {
        FriendsError error;
        // Decides the outcome of an uncertain connection: the first two rows hold the same error,
        // which reads as possibly sent when this is true and as a definite failure when it is
        // false.
        bool sending;
        bool sure;
        std::string title;
        std::string detail;
        // Set in four rows: the two definite connection failures, "encryption" and "resting". A
        // reached limit is not among them, even though its text comes from the server.
        bool retryable;
    };
    const std::string dropped = "The connection dropped, so it may have gone. Check again; it can't be sent twice.";
    const std::string other = "Something in that delivery isn't available.";
    // A server error carries status, message and code, and a known code picks the text first:
    // "encryption" ignores the message "x", while "limit" passes its message on. Without a code
    // the message is shown, or the status number if the message is empty. Codes match by exact
    // case, so "Limit" gets the general text and its "Nope" is not shown.
    for (const auto& c : std::vector<Case>{
             {FriendsError::unreachable(Reach::uncertain), true, false, "Not sure it was sent", dropped, false},
             {FriendsError::unreachable(Reach::uncertain), false, true, "Not sent: can't reach Friends",
              "The connection dropped. Nothing was sent.", true},
             {FriendsError::unreachable(Reach::notSent), true, true, "Not sent: can't reach Friends",
              "Check your connection. Nothing was sent.", true},
             {FriendsError::notRegistered(), true, true, "Not sent", "Friends isn't set up yet.", false},
             {FriendsError::network("Bad URL"), true, true, "Not sent", "Bad URL", false},
             {FriendsError::server(409, "x", "encryption"), true, true, "Not sent",
              "A secure delivery isn't ready yet. Both computers need the latest Kobble. Ask your friend to open "
              "the app, then try again.",
              true},
             {FriendsError::server(409, "", "identity"), false, true, "Not sent",
              "Your friend's security identity changed. Check with them, then remove and add the friendship again.",
              false},
             {FriendsError::server(403, "", "friends"), true, true, "Not sent",
              "You can only send special deliveries to friends you've both accepted.", false},
             {FriendsError::server(429, "Five a day.", "limit"), true, true, "Not sent: a limit was reached",
              "Five a day.", false},
             {FriendsError::server(503, "", "resting"), true, true, "Not sent",
              "Special deliveries are resting for a bit. Nothing was sent. Try again later.", true},
             {FriendsError::server(400, "", "clock"), true, true, "Not sent",
              "This computer's clock looks off. Check the date and time, then try again.", false},
             {FriendsError::server(413, "", "big"), true, true, "Not sent", "That delivery is too big. Try fewer words.",
              false},
             {FriendsError::server(500, "Down for a moment", std::nullopt), true, true, "Not sent",
              "Down for a moment", false},
             {FriendsError::server(500, "", std::nullopt), true, true, "Not sent",
              "Something went wrong (500). Nothing was sent.", false},
             {FriendsError::server(400, "", "unreadable"), true, true, "Not sent",
              "Something went wrong (400). Nothing was sent.", false},
             {FriendsError::server(400, "Nope", "Limit"), true, true, "Not sent", other, false},
             {FriendsError::server(403, "", "pass"), false, true, "Not sent", other, false},
         }) {
        const auto answer = deliveryOutcome::of(c.error, c.sending);
        // `sent` is derived as the opposite of `sure`, because in this table the one unsure row is
        // also the one that may have gone.
        EXPECT_EQ(answer, (DeliverySendAnswer{.sent = !c.sure, .sure = c.sure, .title = c.title,
                                              .detail = c.detail, .retryable = c.retryable}))
            << c.error.errorDescription();
    }
}

// Times are given as an age, so the wait under a limit is its window minus this number: 20 s ago
// in a 60 s window leaves 40 s.
deliveries::SentDelivery sentTo(std::string friendID, double secondsAgo) {
    return {.friend_ = std::move(friendID), .at = kNow.adding(-secondsAgo), .sure = true};
}

// Lists the oldest send first, ten minutes apart, so that the minute's limit stays out of play.
// Five from 20,000 s ago end at 17,600 s ago; `firstAgo` has to exceed 600 × (count - 1) to keep
// them all in the past.
std::vector<deliveries::SentDelivery> repeated(std::string friendID, int count, double firstAgo) {
    std::vector<deliveries::SentDelivery> out;
    for (int i = 0; i < count; ++i) out.push_back(sentTo(friendID, firstAgo - i * 600));
    return out;
}

TEST(DeliveryOutcomes, ALimitRefusalNamesTheRuleThatRefused) {
    // Whether the tally refuses a send before it goes; whether Send is withheld for the day.
    enum class Before { goes, refused, withheld };
    struct Case {
        std::vector<deliveries::SentDelivery> sent;
        // The text that came with the refusal. It is used when the tally finds no rule of its own,
        // and an empty one then gives the general "haven't arrived yet" answer.
        std::string said;
        std::string detail;
        bool retryable;
        Before before;
    };
    // The oldest send leaves the day's window after 86,400 - 20,000 = 66,400 s, or 18 h 26 min 40
    // s, which from 22:13:20 is 16:40 the next day.
    auto fiveToMia = repeated("mia", 5, 20'000);
    // Here 86,400 - 81,000 = 5,400 s remain, so the time is 23:43 the same evening and "tomorrow"
    // is left out.
    auto fiveEarlier = repeated("mia", 5, 81'000);
    auto fiveAndTwoNow = repeated("mia", 3, 20'000);
    fiveAndTwoNow.insert(fiveAndTwoNow.end(), {sentTo("mia", 30), sentTo("mia", 10)});
    const std::string full = "Their mailbox is full. Send again once they've opened some.";
    // The expected times have a narrow no-break space (U+202F) before AM or PM, so a plain space
    // would not match. The escape takes exactly four hex digits, which keeps the A of "AM" out of
    // it.
    for (const auto& [sent, said, detail, retryable, before] : std::vector<Case>{
             {{}, "", "Your last ones haven't arrived yet. Try again a little later.", true, Before::goes},
             {{}, full, full, false, Before::goes},
             {{sentTo("mia", 20)}, full, full, false, Before::goes},
             {{sentTo("mia", 20), sentTo("tom", 5)}, full,
              "That's 2 special deliveries in a minute. Try again in 40 seconds.", true, Before::refused},
             {{sentTo("mia", 59), sentTo("tom", 5)}, full,
              "That's 2 special deliveries in a minute. Try again in 1 second.", true, Before::refused},
             {fiveToMia, "", "That's 5 for Mia today. More tomorrow at 4:40\u202fPM.", false, Before::withheld},
             {fiveEarlier, "", "That's 5 for Mia today. More at 11:43\u202fPM.", false, Before::withheld},
             // The day's rule holds longer than the minute's, and is the one named.
             {fiveAndTwoNow, "", "That's 5 for Mia today. More tomorrow at 4:40\u202fPM.", false, Before::withheld},
             {repeated("tom", 15, 70'000), "", "That's 15 special deliveries in a day. More tomorrow at 2:46\u202fAM.",
              false, Before::withheld},
         }) {
        const deliveries::DeliveryTally tally{sent};
        const auto answer = deliveryOutcome::limit(tally, "mia", "Mia", kNow, utcTexts(), said);
        EXPECT_EQ(answer.title, "Not sent");
        EXPECT_EQ(answer.detail, detail);
        EXPECT_EQ(answer.retryable, retryable);
        const auto refused = deliveryOutcome::limitReached(tally, "mia", "Mia", kNow, utcTexts());
        EXPECT_EQ(refused.has_value(), before != Before::goes) << detail;
        // A refusal made before sending has to equal the one given after the service refused, so
        // the user reads the same words either way.
        if (refused) { EXPECT_EQ(*refused, answer) << detail; }
        const auto withheld = deliveryOutcome::dayLimitReached(tally, "mia", "Mia", kNow, utcTexts());
        // Reaching the minute's limit gives nothing here, since it passes within seconds; the
        // day's limit gives the same detail text as the full answer.
        EXPECT_EQ(withheld, before == Before::withheld ? std::optional(detail) : std::nullopt);
    }
}

TEST(DeliveryOutcomes, TheNetworkRefusalAndLineFollowThePeersHour) {
    std::vector<core::Date> thirty;
    // Sends run from 3,000 s to 1,260 s ago, all within the hour. The oldest leaves it after 600
    // s, at 22:23:20, shown as 10:23.
    for (int i = 0; i < 30; ++i) thirty.push_back(kNow.adding(-3'000 + i * 60));
    const auto full = deliveryOutcome::lanRateLimited(thirty, kNow, utcTexts());
    EXPECT_EQ(full.detail, "That's 30 in an hour. More at 10:23\u202fPM.");
    EXPECT_FALSE(full.retryable);
    // With a single send the hour is not used up, so the refusal is put down to speed and may be
    // retried.
    const auto fast = deliveryOutcome::lanRateLimited(std::vector{kNow}, kNow, utcTexts());
    EXPECT_EQ(fast.detail, "Too fast. Wait a few seconds and try again.");
    EXPECT_TRUE(fast.retryable);

    EXPECT_EQ(deliveryOutcome::lanLimitLine(thirty, "Mia", kNow), "0 left this hour for Mia");
    // The line appears when few sends remain: 26 used leaves 4 and shows it, while 24 used leaves
    // 6 and gives no line.
    EXPECT_EQ(deliveryOutcome::lanLimitLine(std::span(thirty).first(26), "Mia", kNow), "4 left this hour for Mia");
    EXPECT_EQ(deliveryOutcome::lanLimitLine(std::span(thirty).first(24), "Mia", kNow), std::nullopt);
}

TEST(DeliveryOutcomes, TheNetworkLogCountsEachPeerApartForTheLastHour) {
    LANSentLog log;
    const std::string peer = LANSentLog::keyOf(std::vector<std::uint8_t>(32, 7));
    EXPECT_EQ(peer, "BwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwc=");
    // This send is 4,000 s older than the next one recorded, beyond the 3,600 s kept, so recording
    // that next one drops it.
    log.record(peer, kNow.adding(-7'000));
    for (int i = 0; i < 30; ++i) log.record(peer, kNow.adding(-3'000 + i * 60));
    EXPECT_EQ(log.times(peer).size(), 30u) << "the send older than an hour went with the next one";
    EXPECT_EQ(log.limitLine(peer, "Mia", kNow), "0 left this hour for Mia");
    EXPECT_EQ(log.rateLimitedOutcome(peer, kNow, utcTexts()).detail, "That's 30 in an hour. More at 10:23\u202fPM.");
    // A different key has no recorded sends, so it gets no line and the retryable answer, though
    // the first peer's hour is full.
    const std::string other = LANSentLog::keyOf(std::vector<std::uint8_t>(32, 8));
    EXPECT_EQ(log.limitLine(other, "Tom", kNow), std::nullopt);
    EXPECT_TRUE(log.rateLimitedOutcome(other, kNow, utcTexts()).retryable);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
