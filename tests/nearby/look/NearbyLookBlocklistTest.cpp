/*
 * Checks how a blocked peer is recognised, by its key or by a hint made from its name and look,
 * and how the list replaces, orders and drops entries. The tests add blocks at fixed times and
 * then read the list back through its lookups and its entries, which run from the oldest block to
 * the newest.
 */
#include "nearby/look/NearbyLookBlocklist.hpp"
#include "nearby/look/NearbyLookLimits.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

const core::Date start = core::Date::fromSeconds(1'767'225'600);
const NearbyLook cat{"cat", "tabby", {}};
const NearbyLook whiteCat{"cat", "white", {}};

// The low byte of n goes first and the high byte second, so different numbers up to 65535 give
// different keys.
core::Bytes key(int n) {
    core::Bytes bytes(32, 7);
    bytes[0] = static_cast<std::uint8_t>(n);
    bytes[1] = static_cast<std::uint8_t>(n >> 8);
    return bytes;
}

TEST(NearbyLookBlocklist, AHintIsTheFoldedNameTheKindAndTheCoat) {
    EXPECT_EQ(NearbyLookBlocklist::hint("B O B", cat), "bob|cat|tabby");
    // Folding drops the dots, which leaves the name part empty.
    EXPECT_EQ(NearbyLookBlocklist::hint("...", cat), "|cat|tabby");
}

TEST(NearbyLookBlocklist, BlocksMatchByKeyAndByANamedHint) {
    NearbyLookBlocklist list;
    list.add(key(1), std::string("Bob"), cat, start);
    list.add(key(2), std::nullopt, cat, start);
    EXPECT_TRUE(list.isBlocked(key(1)));
    EXPECT_TRUE(list.isBlocked(key(2)));
    EXPECT_FALSE(list.isBlocked(key(3)));
    EXPECT_TRUE(list.isBlocked("BOB", cat));
    // The name folds to the same text, but the coat is part of the hint, so the whole does not
    // match.
    EXPECT_FALSE(list.isBlocked("Bob", whiteCat));
    // The unnamed block matches no name, not even one that folds to nothing.
    EXPECT_EQ(list.entries()[1].hint, "");
    EXPECT_FALSE(list.isBlocked("...", cat));
}

TEST(NearbyLookBlocklist, BlockingAgainMovesTheEntryToTheEndWithTheLatestHint) {
    NearbyLookBlocklist list;
    list.add(key(1), std::string("Bob"), cat, start);
    list.add(key(2), std::string("Ann"), cat, start.adding(1));
    list.add(key(1), std::string("Rob"), whiteCat, start.adding(2));
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[1], (NearbyLookBlock{key(1), "rob|cat|white", start.adding(2)}));
    // The old hint went away with the old entry, so this name is free again.
    EXPECT_FALSE(list.isBlocked("Bob", cat));
}

TEST(NearbyLookBlocklist, AKeyTakenFromTheListItselfIsBlockedAfresh) {
    NearbyLookBlocklist list;
    list.add(key(1), std::string("Bob"), cat, start);
    list.add(key(2), std::string("Ann"), cat, start.adding(1));
    list.add(key(3), std::string("Eve"), cat, start.adding(2));
    // The key is read from the very entry this call replaces, so add must not lose it when it
    // removes that entry.
    list.add(list.entries()[0].key, std::string("Rob"), whiteCat, start.adding(3));
    ASSERT_EQ(list.entries().size(), 3u);
    EXPECT_EQ(list.entries()[2], (NearbyLookBlock{key(1), "rob|cat|white", start.adding(3)}));
    EXPECT_EQ(list.entries()[0].key, key(2));
    EXPECT_TRUE(list.isBlocked(key(1)));
}

TEST(NearbyLookBlocklist, EntriesLastOneHundredTwentyDaysAndTwoHundredAtMost) {
    NearbyLookBlocklist list;
    list.add(key(1), std::nullopt, cat, start);
    list.prune(start.adding(NearbyLookLimits::blockKeep));
    EXPECT_TRUE(list.isBlocked(key(1))); // exactly 120 days old stays
    list.prune(start.adding(NearbyLookLimits::blockKeep + 1));
    EXPECT_FALSE(list.isBlocked(key(1)));

    // Keys 0 to 200 make 201 entries, one over the bound, so key 0, the oldest, drops out.
    for (int n = 0; n < 201; ++n)
        list.add(key(n), std::nullopt, cat, start.adding(n));
    ASSERT_EQ(list.entries().size(), 200u);
    EXPECT_FALSE(list.isBlocked(key(0)));
    EXPECT_EQ(list.entries().front().key, key(1));
    EXPECT_EQ(list.entries().back().key, key(200));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
