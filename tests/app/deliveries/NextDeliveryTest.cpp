/*
 * Checks which delivery in an inbox is offered next, and whether it plays at once or comes as an
 * envelope. Each test fills a DeliveryInbox, passes it to nextDelivery with a moment and a fixed
 * time, and looks at the choice. The moment can hold everything back; after that the state of the
 * items and the record of past plays decide.
 */
#include "app/deliveries/NextDelivery.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using deliveries::DeliveryInbox;

const core::Date kNow = core::Date::fromSeconds(1'800'000'000);

// The number goes into the last byte of the id, where chosen reads it back. The item stays
// playable for 60 s after kNow.
DeliveryInbox::Item item(std::uint8_t n, std::string from) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[15] = n;
    return {.id = core::Uuid(bytes), .from = std::move(from), .received = kNow, .playableUntil = kNow.adding(60)};
}

const ShowingMoment kClear{.oldEnough = true};

std::optional<std::uint8_t> chosen(const DeliveryInbox& inbox, ShowingMoment moment = kClear) {
    const auto next = nextDelivery(inbox, moment, kNow);
    if (!next) return std::nullopt;
    return next->item.id.bytes()[15];
}

TEST(NextDelivery, ComesOnlyWhenTheMomentAllows) {
    DeliveryInbox inbox;
    inbox.items = {item(1, "h-a")};
    // Fields a row leaves out keep their defaults, and the empty moment shows that oldEnough
    // starts as false.
    const struct {
        const char* name;
        ShowingMoment moment;
        bool shown;
    } cases[] = {
        {"clear", kClear, true},
        {"asked first", {.mode = DeliveryReceiveMode::ask, .oldEnough = true}, true},
        {"a guest on stage", {.guestOnStage = true, .oldEnough = true}, false},
        {"only in the panel", {.mode = DeliveryReceiveMode::panel, .oldEnough = true}, false},
        {"off", {.mode = DeliveryReceiveMode::off, .oldEnough = true}, false},
        {"not old enough", {}, false},
        {"blocked", {.oldEnough = true, .blocked = true}, false},
        {"the stage hidden", {.oldEnough = true, .stageHidden = true}, false},
        {"the studio on", {.oldEnough = true, .studio = true}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(chosen(inbox, c.moment).has_value(), c.shown) << c.name;
}

TEST(NextDelivery, PassesOverWhatWasOfferedRanOutOrUsedItsPlays) {
    DeliveryInbox inbox;
    inbox.items = {item(1, "h-a"), item(2, "h-b"), item(3, "h-c"), item(4, "h-d")};
    inbox.items[0].offered = true;
    // An item whose time ends exactly now has already run out.
    inbox.items[1].playableUntil = kNow;
    // Three plays from one sender, the oldest 80,000 s or about 22 hours ago, use up what h-c may
    // play, so item 3 is passed over and 4 is left.
    inbox.plays = {{"h-c", kNow.adding(-80'000)}, {"h-c", kNow.adding(-70'000)}, {"h-c", kNow.adding(-60'000)}};
    EXPECT_EQ(chosen(inbox), 4);

    // Three plays of anyone within the hour hold everything back until the oldest is an hour old.
    inbox.plays = {{"h-x", kNow.adding(-3'000)}, {"h-y", kNow.adding(-2'000)}, {"h-z", kNow.adding(-1'000)}};
    EXPECT_EQ(chosen(inbox), std::nullopt);
    // At exactly 3,600 s the oldest play no longer counts, which leaves two within the hour. The
    // plays of h-c were replaced above, so item 3 is free again and comes before 4.
    inbox.plays.front().at = kNow.adding(-3'600);
    EXPECT_EQ(chosen(inbox), 3);
}

TEST(NextDelivery, AFirstDeliveryFromASenderComesAsAnEnvelope) {
    DeliveryInbox inbox;
    inbox.items = {item(1, "h-a")};
    EXPECT_FALSE(nextDelivery(inbox, kClear, kNow)->playsAtOnce);
    inbox.met = {"h-a"};
    EXPECT_TRUE(nextDelivery(inbox, kClear, kNow)->playsAtOnce);
    // Asking first wins over having met the sender.
    EXPECT_FALSE(nextDelivery(inbox, {.mode = DeliveryReceiveMode::ask, .oldEnough = true}, kNow)->playsAtOnce);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
