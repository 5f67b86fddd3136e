/*
 * Checks that a household keeps belongings it cannot read. Bad entries are added to an encoded
 * household, which is then decoded and encoded again; the decoded list counts the readable things
 * in its size and holds the rest in unread.
 */
#include "brain/fixtures/FullRecords.hpp"
#include "brain/household/Household.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using core::Json;

// A later version's condition, a missing owner, a wrong type: each entry alone is unreadable.
const Json unreadable[] = {
    Json::parse(R"({"id":"00000000-0000-4000-8000-0000000000B1","item":"kite",
                    "owner":"00000000-0000-4000-8000-0000000000A1","condition":"sparkly"})"),
    Json::parse(R"({"id":"00000000-0000-4000-8000-0000000000B2","item":"drum","condition":"fine"})"),
    Json(7),
};

TEST(BelongingList, AnUnreadableThingIsSetAsideAndWrittenBackAsItWas) {
    Json stored = Json::parse(encodeHousehold(testing::fullHousehold()).value());
    const Json readable = stored["belongings"];
    ASSERT_EQ(readable.size(), 1u);
    // These go after the readable entry. The arrays are later compared whole, so the order has to
    // survive as well.
    for (const Json& entry : unreadable)
        stored["belongings"].push_back(entry);

    const auto household = decodeHousehold(stored.dump());
    ASSERT_TRUE(household) << household.error().describe();
    ASSERT_TRUE(household->belongings);
    EXPECT_EQ(household->belongings->size(), 1u) << "the brain sees only the things it can read";
    EXPECT_EQ(household->belongings->unread.size(), 3u);

    const Json again = Json::parse(encodeHousehold(*household).value());
    EXPECT_EQ(again["belongings"], stored["belongings"]) << "nothing is lost by the next save";
    // A second round trip gives an equal household, so repeated saves neither drop nor multiply
    // the unread entries.
    EXPECT_EQ(decodeHousehold(again.dump()).value(), *household);
}

TEST(BelongingList, AListThatIsNoListStillFailsTheHousehold) {
    Json stored = Json::parse(encodeHousehold(testing::fullHousehold()).value());
    // Tolerance ends at single entries: an object in place of the list fails the whole household.
    stored["belongings"] = Json::object();
    const auto household = decodeHousehold(stored.dump());
    ASSERT_FALSE(household);
    EXPECT_EQ(household.error().path, "belongings");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
