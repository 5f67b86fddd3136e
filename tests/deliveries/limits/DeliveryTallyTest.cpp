/*
 * Checks the limits on sending, worked out from lists of past sends and a fixed present. A tally
 * reads a list of sends to answer how many count, how long to wait, what is left and when room
 * returns. Recording and settling change no list in place but return a new one: a send may be
 * recorded as unsure and settled later. The LAN limits follow the same pattern over plain dates,
 * with an hour as their window.
 */
#include "deliveries/limits/DeliveryTally.hpp"
#include "deliveries/limits/LANLimits.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

const core::Date kNow = core::Date::fromSeconds(1'700'000'000);

// A negative secondsAgo dates the send ahead of the present.
SentDelivery sentTo(std::string friendID, double secondsAgo, bool sure = true) {
    return {.friend_ = std::move(friendID), .at = kNow.adding(-secondsAgo), .sure = sure};
}

// Oldest first and ten minutes apart: five sends from 80,000 lie 80,000 down to 77,600 seconds
// back, all within the day.
std::vector<SentDelivery> repeated(std::string friendID, int count, double firstAgo) {
    std::vector<SentDelivery> out;
    for (int i = 0; i < count; ++i) out.push_back(sentTo(friendID, firstAgo - i * 600));
    return out;
}

std::vector<SentDelivery> joined(std::vector<SentDelivery> a, const std::vector<SentDelivery>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A send 86,399 seconds old counts and one of 86,400 does not; 60 seconds ahead counts and 61 does
// not. Friend ids are compared with their case, so "Mia" finds nothing.
TEST(DeliveryTally, TheDayWindowKeepsItsEdgesAndAMinuteAhead) {
    const std::vector<SentDelivery> sent{sentTo("mia", 86'400), sentTo("mia", 86'399), sentTo("mia", -60),
                                         sentTo("mia", -61), sentTo("mia", -120)};
    const DeliveryTally tally{sent};
    EXPECT_EQ(tally.inWindow(kNow), (std::vector{sent[1], sent[2]}));
    EXPECT_EQ(tally.used("mia", kNow), 2);
    EXPECT_EQ(tally.used("Mia", kNow), 0);
}

// Two sends within a minute make the next one wait until the older is a minute old: sends 20 and 5
// seconds ago give 60 - 20 = 40. A remainder of 39.5 rounds up to 40 and one of 0.5 to 1.
TEST(DeliveryTally, MinuteWaitCountsTheLastMinuteRoundedUpAndNeverBelowOne) {
    struct Case {
        std::vector<double> secondsAgo;
        std::int64_t wait;
    };
    for (const auto& [ago, wait] : std::vector<Case>{
             {{}, 0},
             {{5}, 0},
             {{20, 5}, 40},
             {{20.5, 3}, 40},
             {{59.5, 1}, 1},
             {{61, 5}, 0},
             // Dated ahead still counts here: it was made within the minute.
             {{-120, 5}, 55},
         }) {
        std::vector<SentDelivery> sent;
        for (double each : ago) sent.push_back(sentTo("mia", each));
        EXPECT_EQ((DeliveryTally{sent}.minuteWait(kNow)), wait) << testing::PrintToString(ago);
    }
}

// What is left for a friend is the smaller of five less that friend's sends and 15 less all sends,
// never below zero. Eleven sends to tom leave mia 15 - 11 = 4. The overall part is missing at 4
// left in all and appears at 3.
TEST(DeliveryTally, TheDeskLineTellsWhatIsLeftAndTheOverallAllowanceWhenLow) {
    struct Case {
        std::vector<SentDelivery> sent;
        std::string line;
    };
    for (const auto& [sent, line] : std::vector<Case>{
             {{}, "Today with Mia: 5 of 5 left"},
             {repeated("mia", 1, 3'000), "Today with Mia: 4 of 5 left"},
             {joined(repeated("mia", 5, 80'000), repeated("tom", 2, 500)), "Today with Mia: 0 of 5 left"},
             {repeated("tom", 11, 70'000), "Today with Mia: 4 of 5 left"},
             {repeated("tom", 12, 70'000), "Today with Mia: 3 of 5 left \u00b7 3 of 15 left in all"},
             {repeated("tom", 15, 70'000), "Today with Mia: 0 of 5 left \u00b7 0 of 15 left in all"},
             {repeated("tom", 17, 70'000), "Today with Mia: 0 of 5 left \u00b7 0 of 15 left in all"},
             // Two minutes ahead does not count.
             {{sentTo("mia", -120)}, "Today with Mia: 5 of 5 left"},
         }) {
        EXPECT_EQ((DeliveryTally{sent}.line("Mia", "mia", kNow)), line);
    }
}

// Answers even while sends are left, as mia has used two of five. Without a friend it looks at all
// sends, where the one 90,000 seconds old is already out, so the one at 50,000 decides.
TEST(DeliveryTally, OpensAgainADayAfterTheOldestCountingSend) {
    const std::vector<SentDelivery> sent{sentTo("tom", 90'000), sentTo("tom", 50'000), sentTo("mia", 40'000),
                                         sentTo("mia", 10'000)};
    const DeliveryTally tally{sent};
    EXPECT_EQ(tally.opensAgain("mia", kNow), kNow.adding(86'400 - 40'000));
    EXPECT_EQ(tally.opensAgain(std::nullopt, kNow), kNow.adding(86'400 - 50'000));
    EXPECT_EQ(tally.opensAgain("ana", kNow), std::nullopt);
}

TEST(DeliveryTally, RecordingDropsWhatIsOlderThanADay) {
    const std::vector<SentDelivery> sent{sentTo("tom", 86'400), sentTo("tom", 86'000)};
    EXPECT_EQ(DeliveryTally::recording(sent, "mia", false, kNow),
              (std::vector{sent[1], SentDelivery{.friend_ = "mia", .at = kNow, .sure = false}}));
}

// A send that went through becomes sure; one that did not is removed and so gives its place back.
// The newer sure send and the older unsure one stay as they are, and with nothing unsure for the
// friend the result is nullopt.
TEST(DeliveryTally, SettlingTouchesOnlyTheFriendsNewestUncertainSend) {
    const std::vector<SentDelivery> sent{sentTo("mia", 300, false), sentTo("tom", 200, false),
                                         sentTo("mia", 100, false), sentTo("mia", 50, true)};
    auto went = sent;
    went[2].sure = true;
    EXPECT_EQ(DeliveryTally::settling(sent, "mia", true), went);
    EXPECT_EQ(DeliveryTally::settling(sent, "mia", false), (std::vector{sent[0], sent[1], sent[3]}));
    EXPECT_EQ(DeliveryTally::settling(sent, "ana", true), std::nullopt);
    EXPECT_EQ(DeliveryTally::settling(std::vector{sentTo("mia", 5, true)}, "mia", false), std::nullopt);
}

// Oldest first and a minute apart, so even 32 dates from 3,000 seconds ago stay in the past and
// within the hour.
std::vector<core::Date> minutesAgo(int count, double firstAgo) {
    std::vector<core::Date> out;
    for (int i = 0; i < count; ++i) out.push_back(kNow.adding(-(firstAgo - i * 60)));
    return out;
}

// Thirty an hour: 26 sends leave 4, and 32 leave 0 rather than -2. The oldest, 3,000 seconds back,
// leaves the window in 600. A send exactly an hour old has already left it.
TEST(LANLimits, LeftAndOpeningFollowTheLastHour) {
    struct Case {
        std::vector<core::Date> times;
        std::int64_t left;
        std::optional<core::Date> opens;
    };
    for (const auto& [times, left, opens] : std::vector<Case>{
             {{}, 30, std::nullopt},
             {minutesAgo(26, 3'000), 4, kNow.adding(600)},
             {minutesAgo(30, 3'000), 0, kNow.adding(600)},
             {minutesAgo(32, 3'000), 0, kNow.adding(600)},
             {{kNow.adding(-3'600)}, 30, std::nullopt},
         }) {
        EXPECT_EQ(LANLimits::left(times, kNow), left);
        EXPECT_EQ(LANLimits::opensAgain(times, kNow), opens);
    }
}

// The edge matches the count above: 3,600 seconds old is dropped, 3,599 is kept, and the new send
// goes last.
TEST(LANLimits, RecordingKeepsTheLastHourThenNow) {
    const std::vector<core::Date> times{kNow.adding(-3'600), kNow.adding(-3'599)};
    EXPECT_EQ(LANLimits::recording(times, kNow), (std::vector{times[1], kNow}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries
