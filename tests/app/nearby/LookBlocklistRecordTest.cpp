/*
 * Checks that a blocklist survives the trip through its stored form and back, and that stored
 * entries whose key is not 32 bytes in standard base64 are skipped without harming the rest.
 */
#include "app/nearby/LookBlocklistRecord.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

const core::Date at = core::Date::fromSeconds(1'767'225'600);

TEST(LookBlocklistRecord, TheStoredListReadsBackAsItWasWithoutKeysThatBlockNobody) {
    nearby::NearbyLookBlocklist blocklist;
    blocklist.add(core::Bytes(32, 1), std::string("Bob"), {"cat", "tabby", {}}, at);
    blocklist.add(core::Bytes(32, 2), std::nullopt, {"dog", "brown", {}}, at.adding(1));
    StoredLookBlocklist stored = storedLookBlocklist(blocklist);
    ASSERT_EQ(stored.entries.size(), 2u);
    // The hint joins the nickname in lower case, the kind and the coat, so "Bob", "cat" and
    // "tabby" give "bob|cat|tabby".
    EXPECT_EQ(stored.entries[0], (StoredLookBlock{core::base64Encode(core::Bytes(32, 1)), "bob|cat|tabby", at}));
    EXPECT_EQ(lookBlocklistOf(stored), blocklist);

    // A key of 31 bytes, one not in standard base64 and one in the URL-safe alphabet are dropped.
    stored.entries.insert(stored.entries.begin(), {core::base64Encode(core::Bytes(31, 3)), "", at});
    stored.entries.push_back({"not base64", "", at});
    // Bytes of 0xFB encode to "+/v7" in standard base64 but to "-_v7" here, so the two alphabets
    // are sure to differ.
    stored.entries.push_back({core::base64UrlEncode(core::Bytes(32, 0xFB)), "", at});
    EXPECT_EQ(lookBlocklistOf(stored), blocklist);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
