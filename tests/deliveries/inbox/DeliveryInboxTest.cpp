/*
 * Checks how an inbox of received deliveries is stored, bounded, aged and counted. Items come from
 * a small builder and go in through add, which also leaves a seen mark, or are written straight
 * into the public fields when a test needs a state add would not produce. The inbox then goes
 * through text and read, or through prune, waiting and playsLeft. Ages are measured from one fixed
 * instant that is passed in, so the edges are exact and no result depends on the clock.
 */
#include "deliveries/inbox/DeliveryInbox.hpp"

#include "deliveries/fixtures/DeliveryKeys.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

using test::replaced;

// The malformed texts below spell this number out as 1700000000, so the two have to change
// together.
const core::Date kNow = core::Date::fromSeconds(1'700'000'000);

// Builds an item whose UUID is zero except for its last byte, so its text begins with 00000000-,
// which one malformed case relies on. The envelope is a real signed one because reading drops an
// item whose envelope does not read.
DeliveryInbox::Item item(std::uint8_t id, core::Date received = kNow, bool played = false,
                         std::string from = "h-Sender1") {
    std::array<std::uint8_t, 16> bytes{};
    bytes[15] = id;
    return {.id = core::Uuid(bytes),
            .from = std::move(from),
            .fromName = "Mira",
            .envelope = test::signedEnvelope().text(),
            .received = received,
            .playableUntil = received.adding(3'600),
            .played = played};
}

// Writing can fail, hence the optional. EXPECT records the failure without stopping, and the empty
// text then lets the calling test run on.
std::string textOf(const DeliveryInbox& inbox) {
    auto text = inbox.text();
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

TEST(DeliveryInbox, ReadsBackWhatItWrites) {
    DeliveryInbox inbox;
    inbox.add(item(1), "n1");
    inbox.plays.push_back({.from = "h-Sender1", .at = kNow.adding(-10)});
    inbox.met.insert("h-Sender1");
    EXPECT_EQ(DeliveryInbox::read(textOf(inbox), kNow), inbox);
    EXPECT_EQ(textOf(inbox).find("consumedPrekeys"), std::string::npos) << "absent until the mailbox sets it";

    // emplace turns the absent table into a present one, so the second round trip covers the
    // optional field with a value in it.
    inbox.consumedPrekeys.emplace()[DeliveryInbox::seenKey("h-Sender1", "n1")] = "pk-1";
    EXPECT_EQ(DeliveryInbox::read(textOf(inbox), kNow), inbox);
}

// One fault anywhere empties the whole result, sound items included. Only an unreadable envelope
// is treated more mildly, as the next test shows.
TEST(DeliveryInbox, AnythingButAnInboxWithinItsBoundsReadsEmpty) {
    DeliveryInbox full;
    full.add(item(1), "n1");
    full.met.insert("h-Sender1");
    const std::string good = textOf(full);
    // Without this check the cases below could pass merely because the unchanged text already read
    // as empty.
    ASSERT_FALSE(DeliveryInbox::read(good, kNow).items.empty());

    // Fills the fields directly, since add pushes waiting items out and could keep the inbox below
    // the bound under test.
    const auto many = [](std::size_t count, auto fill) {
        DeliveryInbox inbox;
        for (std::size_t i = 0; i < count; ++i) fill(inbox, i);
        return inbox;
    };
    // Marked played, so no item is waiting and only the total count is out of bounds.
    DeliveryInbox items = many(DeliveryInbox::maxItems + 1, [](DeliveryInbox& inbox, std::size_t i) {
        inbox.items.push_back(item(static_cast<std::uint8_t>(i), kNow, true));
    });
    // Each key is different, because a repeated key would overwrite its entry in the map and leave
    // the count too low.
    DeliveryInbox seen = many(DeliveryInbox::maxSeen + 1, [](DeliveryInbox& inbox, std::size_t i) {
        inbox.seen["h-a:" + std::to_string(i)] = kNow;
    });
    DeliveryInbox plays = many(DeliveryInbox::maxPlays + 1, [](DeliveryInbox& inbox, std::size_t) {
        inbox.plays.push_back({.from = "h-a", .at = kNow});
    });
    DeliveryInbox prekeys;
    auto& records = prekeys.consumedPrekeys.emplace();
    // The loop includes the bound itself, which makes one record too many.
    for (std::size_t i = 0; i <= DeliveryInbox::maxConsumedPrekeys; ++i) records["h-a:" + std::to_string(i)] = "pk";

    // Each text has a single fault. The patterns match the writer's exact spacing and key order,
    // and those that remove a field take its leading comma along so the rest stays valid JSON.
    // 1e400 is a well-formed number beyond a double's range, and the padding spaces are legal
    // after a JSON value, so only the size is wrong there.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{"},
        {"an array", "[]"},
        {"no met", replaced(good, R"(,"met":["h-Sender1"])", "")},
        {"an item without offered", replaced(good, R"(,"offered":false)", "")},
        {"an item id that is no UUID", replaced(good, R"("id":"00000000-)", R"("id":"x0000000-)")},
        {"a time as text", replaced(good, R"("received":1700000000)", R"("received":"1700000000")")},
        {"a time too large for a double", replaced(good, R"("received":1700000000)", R"("received":1e400)")},
        {"more than 1 MiB", good + std::string(DeliveryInbox::maxFileBytes, ' ')},
        {"too many items", textOf(items)},
        {"too many seen keys", textOf(seen)},
        {"too many plays", textOf(plays)},
        {"too many prekey records", textOf(prekeys)},
    };
    for (const auto& c : cases) EXPECT_EQ(DeliveryInbox::read(c.text, kNow), DeliveryInbox{}) << c.name;
}

TEST(DeliveryInbox, DropsOnlyTheItemWhoseEnvelopeNoLongerReads) {
    DeliveryInbox inbox;
    inbox.add(item(1), "n1");
    DeliveryInbox::Item broken = item(2);
    // Changes only the end of the envelope text, so the surrounding inbox JSON stays well formed.
    broken.envelope = replaced(broken.envelope, R"("v":1})", R"("v":2})");
    inbox.add(broken, "n2");
    inbox.add(item(3), "n3");

    const DeliveryInbox read = DeliveryInbox::read(textOf(inbox), kNow);
    ASSERT_EQ(read.items.size(), 2u);
    EXPECT_EQ(read.items[0], item(1));
    EXPECT_EQ(read.items[1], item(3));
    EXPECT_TRUE(read.hasSeen("h-Sender1", "n2")) << "its seen mark stays";
}

// An age equal to the limit stays and anything past it goes.
TEST(DeliveryInbox, PrunesAWeekOfItemsAndSeenMarksAndADayOfPlays) {
    const core::Date weekAgo = kNow.adding(-DeliveryInbox::itemLife);
    DeliveryInbox inbox;
    // Item 2 is a millisecond too old. Item 3 is a second too old and played, so having been
    // played does not spare it.
    inbox.items = {item(1, weekAgo), item(2, weekAgo.adding(-0.001)), item(3, weekAgo.adding(-1), true)};
    inbox.seen = {{"h-a:kept", weekAgo}, {"h-a:old", kNow.adding(-8 * 86'400)}};
    // A record lives only as long as the seen mark with the same key: one loses its mark in this
    // prune, and the orphan never had one.
    inbox.consumedPrekeys = {{"h-a:kept", "pk-1"}, {"h-a:old", "pk-2"}, {"h-a:orphan", "pk-3"}};
    inbox.plays = {{"h-a", kNow.adding(-86'400.5)}, {"h-a", kNow.adding(-86'400)}};
    // Names in met carry no date, so pruning leaves them alone.
    inbox.met = {"h-a"};

    inbox.prune(kNow);
    ASSERT_EQ(inbox.items.size(), 1u);
    EXPECT_EQ(inbox.items[0].id, item(1).id) << "exactly a week old stays";
    EXPECT_EQ(inbox.seen, (std::map<std::string, core::Date>{{"h-a:kept", weekAgo}}));
    EXPECT_EQ(inbox.consumedPrekeys, (std::map<std::string, std::string>{{"h-a:kept", "pk-1"}}));
    EXPECT_EQ(inbox.plays, (std::vector<DeliveryInbox::Play>{{"h-a", kNow.adding(-86'400)}}));
    EXPECT_EQ(inbox.met, (std::set<std::string>{"h-a"}));

    DeliveryInbox none;
    none.prune(kNow);
    EXPECT_FALSE(none.consumedPrekeys.has_value()) << "an absent table stays absent";
}

// Only unplayed items count toward the limit of five. The played item is the oldest here and still
// stays, while item 1 makes room for item 6.
TEST(DeliveryInbox, ASixthWaitingItemPushesTheOldestUnplayedOut) {
    DeliveryInbox inbox;
    inbox.add(item(100, kNow, true), "played");
    for (std::uint8_t i = 1; i <= 5; ++i) inbox.add(item(i), "n" + std::to_string(i));
    inbox.add(item(6), "n6");

    std::vector<core::Uuid> ids;
    for (const auto& each : inbox.items) ids.push_back(each.id);
    EXPECT_EQ(ids, (std::vector<core::Uuid>{item(100).id, item(2).id, item(3).id, item(4).id, item(5).id, item(6).id}));
    EXPECT_EQ(inbox.waiting().size(), 5u);
    EXPECT_TRUE(inbox.hasSeen("h-Sender1", "n1")) << "a pushed-out delivery is never taken again";

    DeliveryInbox mostlyPlayed;
    // Ten played and five waiting items make 15, and nothing is pushed out.
    for (std::uint8_t i = 0; i < 10; ++i) mostlyPlayed.add(item(50 + i, kNow, true), "p" + std::to_string(i));
    for (std::uint8_t i = 1; i <= 5; ++i) mostlyPlayed.add(item(i), "n" + std::to_string(i));
    EXPECT_EQ(mostlyPlayed.items.size(), 15u);
}

// Sender and second argument identify a delivery, not the item id: ids 1 and 2 share one mark,
// which ends up with the later received date.
TEST(DeliveryInbox, AddingTheSameDeliveryAgainRenewsItsSeenMark) {
    DeliveryInbox inbox;
    EXPECT_FALSE(inbox.hasSeen("h-Sender1", "n1"));
    inbox.add(item(1, kNow.adding(-100)), "n1");
    inbox.add(item(2, kNow), "n1");
    EXPECT_EQ(inbox.seen.at("h-Sender1:n1"), kNow);
    EXPECT_TRUE(inbox.hasSeen("h-Sender1", "n1"));
    EXPECT_FALSE(inbox.hasSeen("h-Sender1:n1", "")) << "the key is not split again";
}

// Each expected number is the smaller of two allowances: three less the sender's plays within a
// day, and three less everyone's plays within an hour.
TEST(DeliveryInbox, AllowsThreePlaysASenderADayAndThreeAnHourInAll) {
    const auto playsAt = [](std::vector<std::pair<std::string, double>> ago) {
        DeliveryInbox inbox;
        for (const auto& [from, seconds] : ago) inbox.plays.push_back({from, kNow.adding(-seconds)});
        return inbox;
    };
    // A play exactly a day old no longer counts here, although prune still keeps it. With two of
    // a's plays this hour, b has its full daily three but only one left of the shared hour.
    const struct {
        const char* name;
        DeliveryInbox inbox;
        int forA;
        int forB;
    } cases[] = {
        {"none", {}, 3, 3},
        {"three from a today", playsAt({{"h-a", 80'000}, {"h-a", 50'000}, {"h-a", 7'200}}), 0, 3},
        {"one a day old no longer counts", playsAt({{"h-a", 86'400}, {"h-a", 50'000}, {"h-a", 7'200}}), 1, 3},
        {"three senders this hour", playsAt({{"h-a", 3'000}, {"h-b", 2'000}, {"h-c", 1'000}}), 0, 0},
        {"the oldest an hour old", playsAt({{"h-a", 3'600}, {"h-b", 2'000}, {"h-c", 1'000}}), 1, 1},
        {"two of a this hour", playsAt({{"h-a", 100}, {"h-a", 50}}), 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.inbox.playsLeft("h-a", kNow), c.forA) << c.name;
        EXPECT_EQ(c.inbox.playsLeft("h-b", kNow), c.forB) << c.name;
    }
}

// Played items are skipped without disturbing the order of the rest, and an inbox with nothing but
// played items gives an empty list.
TEST(DeliveryInbox, WaitingKeepsArrivalOrderOfTheUnplayed) {
    DeliveryInbox inbox;
    inbox.items = {item(1, kNow, true), item(2), item(3, kNow, true), item(4)};
    const auto waiting = inbox.waiting();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].id, item(2).id);
    EXPECT_EQ(waiting[1].id, item(4).id);
    inbox.items = {item(1, kNow, true)};
    EXPECT_TRUE(inbox.waiting().empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries
