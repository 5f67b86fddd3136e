/*
 * Checks how households get badge colours and initials. A household's id hashes to a preferred
 * slot, resolve() turns stored slots and preferences into one slot for each listed id, and the
 * badge maps its slot to a colour. A friend's badge joins such a slot with the initial of the
 * display name.
 */
#include "friends/badges/HouseholdBadges.hpp"

#include "friends/badges/HouseholdBadge.hpp"
#include "friends/records/Friend.hpp"

#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

TEST(HouseholdBadges, APreferredSlotComesFromTheIdsHash) {
    const std::pair<std::string, std::int64_t> cases[] = {{"", 7}, {"a", 6}, {"x", 1}, {"y", 0}, {"h1", 4}};
    for (const auto& [id, slot] : cases)
        EXPECT_EQ(HouseholdBadges::preferredSlot(id), slot) << id;
}

// The palette has ten colours and slots wrap both ways: 13 gives 3, green, and -1 gives 9, slate.
// The % operator alone would leave -1 negative, so negative slots need extra care.
TEST(HouseholdBadges, AnySlotGivesAColourRoundThePalette) {
    const std::pair<std::int64_t, std::string_view> cases[] = {{0, "orange"}, {3, "green"},  {13, "green"},
                                                               {9, "slate"},  {-1, "slate"}, {-10, "orange"},
                                                               {-11, "slate"}};
    for (const auto& [slot, name] : cases)
        EXPECT_EQ((HouseholdBadge{.slot = slot}).colorName(), name) << slot;
    const HouseholdBadge violet{.slot = 5, .initial = "N"};
    EXPECT_EQ(violet.colorHex(), "#7A55C7");
    EXPECT_EQ(violet.inkHex(), "#FFFFFF");
}

// Valid stored slots are settled before newcomers are placed. In the second case h1 prefers 4, but
// x holds it, so h1 moves on to 5, although h1 is listed first. Stored slots count as valid from 0
// to 9; others are dropped and the id is placed by its preference.
TEST(HouseholdBadges, ResolvingKeepsStoredSlotsAndPlacesNewcomersApart) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        BadgeSlots stored;
        BadgeSlots resolved;
    };
    const Case cases[] = {
        {"kept and preferred; others dropped", {"x", "y"}, {{"x", 4}, {"z", 5}}, {{"x", 4}, {"y", 0}}},
        {"the next free slot after a taken one", {"h1", "x"}, {{"x", 4}}, {{"h1", 5}, {"x", 4}}},
        {"stored slots out of range placed afresh", {"a", "x"}, {{"a", 10}, {"x", -1}}, {{"a", 6}, {"x", 1}}},
        {"a shared stored slot stays shared", {"a", "x"}, {{"a", 2}, {"x", 2}}, {{"a", 2}, {"x", 2}}},
        {"an id listed twice has one slot", {"y", "y"}, {}, {{"y", 0}}},
        {"nothing to colour", {}, {{"x", 4}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HouseholdBadges::resolve(c.ids, c.stored), c.resolved) << c.name;
}

TEST(HouseholdBadges, TenHouseholdsGetTenColoursAndAnEleventhSharesItsPreferredOne) {
    std::vector<std::string> ids;
    for (char c = 'a'; c <= 'k'; ++c)
        ids.emplace_back(1, c);
    const auto slots = HouseholdBadges::resolve(std::span(ids).first(10), {});
    std::set<std::int64_t> distinct;
    for (const auto& [id, slot] : slots)
        distinct.insert(slot);
    // Ten different slots out of ten means the palette is used up, so the next household has to
    // share.
    EXPECT_EQ(distinct.size(), 10u);

    const auto eleven = HouseholdBadges::resolve(ids, {});
    EXPECT_EQ(eleven.at("k"), HouseholdBadges::preferredSlot("k"));
    // Adding the eleventh household must not move the first ten.
    for (const auto& [id, slot] : slots)
        EXPECT_EQ(eleven.at(id), slot) << id;
}

// Leading characters that are neither letters nor digits are skipped, and a bullet stands in if
// none is left. A combining accent stays with its letter, and upper-casing can lengthen the text:
// ß becomes "SS".
TEST(HouseholdBadges, TheInitialIsTheFirstLetterOrDigitUpperCased) {
    const std::pair<std::string, std::string> cases[] = {
        {"anna", "A"},
        {"  42 cats", "4"},
        {"\u00E9mile", "\u00C9"},
        {"e\u0301mile", "E\u0301"},
        {"\u00DFtadt", "SS"},
        {"\U0001F431\U0001F436", "\u2022"},
        {"", "\u2022"},
        {"  -- !", "\u2022"},
        {"\U0001F431 zed", "Z"},
    };
    for (const auto& [name, initial] : cases)
        EXPECT_EQ(HouseholdBadges::initial(name), initial) << name;
}

TEST(HouseholdBadges, AFriendsBadgeUsesItsStoredSlotOrElseItsPreferredOne) {
    const Friend burrow{.id = "h1", .displayName = "the burrow"};
    // The stored 13 is kept as it is in the badge; wrapping happens only when a colour is asked
    // for.
    EXPECT_EQ(burrow.badge({{"h1", 13}}), (HouseholdBadge{.slot = 13, .initial = "T"}));
    // The stored slots don't list h1, so its preferred slot 4 is used.
    EXPECT_EQ(burrow.badge({{"x", 1}}), (HouseholdBadge{.slot = 4, .initial = "T"}));
    EXPECT_EQ(burrow.badgeInitial(), "T");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
