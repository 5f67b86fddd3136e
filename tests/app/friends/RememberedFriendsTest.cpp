/*
 * Checks that a friend's name can still be found by key fingerprint once the friend has dropped
 * out of the current list. The tests keep lists through `RememberedFriends` over a real database
 * file, then ask `nameOf` with a list that may or may not hold the friend. Rows read or removed
 * directly in the database show which answers come from there and which from memory.
 */
#include "app/friends/RememberedFriends.hpp"

#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/FriendsRig.hpp"
#include "core/fixtures/RemoveFolder.hpp"
#include "core/text/Base64.hpp"
#include "friends/badges/InviteFingerprint.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::friendNamed;

// The friends remembered over a household whose database lives in a folder of the test's own.
class RememberedFriendsTest : public ::testing::Test {
protected:
    RememberedFriendsTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kobble-remembered-XXXXXX").string();
        // mkdtemp writes the folder's unique name over the X's in place, so the pattern has to be
        // a mutable string.
        folder_ = ::mkdtemp(pattern.data());
        doors.database = persistence::AppDatabase::open(folder_ / "household.sqlite").value();
    }
    ~RememberedFriendsTest() override {
        // `doors` is destroyed only after this body, so the database is let go here, before its
        // folder is removed.
        doors.database.reset();
        kobble::test::removeFolder(folder_);
    }

    // A friend whose identity key is 32 bytes of `fill`.
    static friends::Friend keyed(std::string id, std::string name, std::uint8_t fill) {
        friends::Friend known = friendNamed(std::move(id), std::move(name));
        known.publicKey = core::base64Encode(core::Bytes(32, fill));
        return known;
    }
    static std::string printOf(std::uint8_t fill) {
        return friends::InviteFingerprint::of(core::Bytes(32, fill));
    }

    const core::Date first = core::Date::fromSeconds(1'800'000'000);
    const core::Date later = first.adding(86400);
    test::FakeDoors doors;

private:
    std::filesystem::path folder_;
};

TEST_F(RememberedFriendsTest, AFriendGoneSinceIsNamedByItsKeyAndKeepsTheDayItWasFirstKept) {
    RememberedFriends remembered(doors.doors().household);
    remembered.keep({keyed("ana", "Ana", 7), friendNamed("bo", "Bo")}, first);
    // The same key comes back a day later (86400 seconds) under a new name: the name is replaced,
    // while `addedAt` stays at `first`.
    remembered.keep({keyed("ana", "Ana B.", 7)}, later);

    const auto records = doors.database->friends().all().value();
    ASSERT_EQ(records.size(), 1u) << "a friend without a key is not kept";
    EXPECT_EQ(records[0].displayName, "Ana B.");
    EXPECT_EQ(records[0].addedAt, first);
    EXPECT_EQ(records[0].fingerprint, printOf(7));

    // An empty list erases nothing that was kept before.
    remembered.keep({}, later);
    EXPECT_EQ(remembered.nameOf(printOf(7), {}), "Ana B.");
    EXPECT_EQ(remembered.nameOf(printOf(7), {keyed("ana", "Ana Now", 7)}), "Ana Now")
        << "the list comes first";
    EXPECT_EQ(remembered.nameOf(printOf(9), {}), std::nullopt);
    EXPECT_EQ(RememberedFriends(doors.doors().household).nameOf(printOf(7), {}), "Ana B.")
        << "before its first keep, a run reads the database";
}

TEST_F(RememberedFriendsTest, ForgottenTheyAreReadAfreshFromTheDatabase) {
    RememberedFriends remembered(doors.doors().household);
    remembered.keep({keyed("ana", "Ana", 7)}, first);
    // The rows go without `remembered` being told, so the next answer can only come from what it
    // holds itself.
    ASSERT_TRUE(doors.database->friends().removeAll());
    EXPECT_EQ(remembered.nameOf(printOf(7), {}), "Ana") << "kept here until forgotten";
    remembered.forget();
    EXPECT_EQ(remembered.nameOf(printOf(7), {}), std::nullopt);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
