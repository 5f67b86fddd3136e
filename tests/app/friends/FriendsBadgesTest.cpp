/*
 * Checks how each friend household gets a badge colour slot and an initial, and when the slot
 * table is written to the settings. BadgesRig stores a table first and then counts saves, a sync
 * brings friends or visits, and the tests compare the stored table and the count. Looking up a
 * badge for a stranger only works out a slot and leaves the table alone.
 */
#include "app/fixtures/FriendsRig.hpp"
#include "app/settings/AppSettings.hpp"
#include "friends/badges/HouseholdBadges.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using friends::BadgeSlots;
using friends::HouseholdBadges;
using test::FriendsRig;
using test::friendNamed;

// Counts the saves of the settings record.
struct BadgesRig : FriendsRig {
    int saves = 0;
    core::Watch counter = std::make_shared<const std::function<void()>>([this] { ++saves; });
    explicit BadgesRig(BadgeSlots stored) {
        // The table is stored before the watch is added, so this first save is not counted.
        setSettings([&](AppSettings& s) { s.friendBadgeSlots = std::move(stored); });
        model->watchSettings(counter);
    }
};

TEST(LiveFriendsBadges, TheStoredTableFollowsTheFriendsAndIsWrittenOnlyOnADifference) {
    // "y" prefers the slot "x" keeps; "z" is no friend any more.
    const auto y = HouseholdBadges::preferredSlot("y");
    // Slot y is taken by "x", so "y" moves on to the next one. Slots wrap at ten: a preferred 9
    // would give 0.
    BadgesRig f({{"x", y}, {"z", 5}});
    f.syncWith({.friends = {friendNamed("x", "Xu"), friendNamed("y", "Yo")}});
    EXPECT_EQ(f.model->settings().friendBadgeSlots, (BadgeSlots{{"x", y}, {"y", (y + 1) % 10}}));
    EXPECT_EQ(f.saves, 1);
    f.syncWith({.friends = {friendNamed("x", "Xu"), friendNamed("y", "Yo")}});
    EXPECT_EQ(f.saves, 1) << "the same table is not written again";
}

TEST(LiveFriendsBadges, WithoutFriendsAVisitorJoinsAndTheStoredKeepTheirColours) {
    const std::vector<std::pair<const char*, std::vector<friends::Visit>>> rows{
        {"nobody at all", {}},
        {"a visitor", {{.id = "v", .from = "w"}}},
    };
    for (const auto& [why, incoming] : rows) {
        // Slot 12 lies outside the ten slots, yet the entry stays as it was stored when no friends
        // are listed.
        BadgesRig f({{"x", 4}, {"bad", 12}});
        f.syncWith({.incoming = incoming});
        BadgeSlots expected{{"x", 4}, {"bad", 12}};
        // Only the households seen now are placed; the stored ones are merged in after.
        if (!incoming.empty()) expected["w"] = HouseholdBadges::preferredSlot("w");
        EXPECT_EQ(f.model->settings().friendBadgeSlots, expected) << why;
        EXPECT_EQ(f.saves, incoming.empty() ? 0 : 1) << why;
    }
}

TEST(LiveFriendsBadges, AStrangerGetsTheSlotItWouldTakeAndNothingIsSaved) {
    const auto s = HouseholdBadges::preferredSlot("stranger");
    BadgesRig f({{"x", s}});
    const BadgeSlots with = f.friends->badgeSlotsIncluding("stranger");
    // The stored "x" keeps the slot both would prefer, so the stranger is moved one further.
    EXPECT_EQ(with.at("stranger"), (s + 1) % 10);
    EXPECT_EQ(f.friends->badgeSlotsIncluding("x"), (BadgeSlots{{"x", s}}));
    // Leading blanks are skipped and a digit counts as an initial, so the badge shows 4.
    const HouseholdMark badge = f.friends->badge("stranger", "  42 Oak Lane");
    EXPECT_EQ(badge.initial, "4");
    EXPECT_EQ(badge.hex, HouseholdBadges::palette[static_cast<std::size_t>((s + 1) % 10)].hex);
    EXPECT_EQ(f.model->settings().friendBadgeSlots, (BadgeSlots{{"x", s}}));
    EXPECT_EQ(f.saves, 0);
}

TEST(LiveFriendsBadges, AFriendsInitialComesFromTheirOwnName) {
    BadgesRig f({});
    f.syncWith({.friends = {friendNamed("x", "  !! "), friendNamed("y", "émile")}});
    // The listed name "!!" has no letter or digit, so a bullet is shown. The name passed in is not
    // used for a listed friend.
    EXPECT_EQ(f.friends->badge("x", "Xavier").initial, "\u2022");
    // The initial is upper-cased beyond ASCII too.
    EXPECT_EQ(f.friends->badge("y", "Yan").initial, "\u00C9");
    const auto slot = f.model->settings().friendBadgeSlots.at("y");
    EXPECT_EQ(f.friends->badge("y", "Yan").inkHex, HouseholdBadges::palette[static_cast<std::size_t>(slot)].inkHex);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
