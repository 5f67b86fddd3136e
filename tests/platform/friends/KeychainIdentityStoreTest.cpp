/*
 * Checks how KeychainIdentityStore keeps the household's key and id in the desktop keyring, and
 * how its reads tell an absent item from a keyring that can't be reached. The first test needs no
 * keyring, as it withholds the module; the others skip themselves unless an environment variable
 * says that the matching private bus or keyring is there. Those with a keyring write through the
 * store, read back through it, and use itemsOf() to count what the keyring itself holds.
 */
#include "platform/friends/KeychainIdentityStore.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/SecretServiceBus.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using kobble::friends::IdentityRead;

// Only the presence of the variable matters, not its value, so an empty one counts as set.
bool inKeyring() {
    return std::getenv("KOBBLE_TEST_KEYRING") != nullptr;
}

// Asks the keyring directly, past the store under test. In the tests below an item in an open
// keyring counts as {1, 0} and one in a locked keyring as {0, 1}. The length is passed along
// because a string_view need not end in a zero.
test::StoredItems itemsOf(std::string_view account) {
    return test::storedItems(QStringLiteral("app.kobble.friends"),
                             QString::fromUtf8(account.data(), account.size()));
}

TEST(KeychainIdentityStore, WithoutTheKeyringsModuleEveryReadIsUnavailable) {
    // A null entry table stands for a missing module. The reads report that as unavailable, not
    // absent, while loadKey() returns the same nullopt for both.
    const KeychainIdentityStore store(KeychainIdentityStore::programService(),
                                      []() -> const secrets::Entry* { return nullptr; });
    EXPECT_EQ(store.service(), "app.kobble.friends");
    EXPECT_TRUE(store.readKey().isUnavailable());
    EXPECT_TRUE(store.readHouseholdID().isUnavailable());
    EXPECT_EQ(store.loadKey(), std::nullopt);
}

// Runs only inside tests/platform/with-keyring, which gives the test an unlocked, empty keyring.
TEST(FriendsIdentityLive, KeepsTheKeysBytesAndTheIdInTwoItemsChangedInPlace) {
    if (!inKeyring()) GTEST_SKIP() << "needs the private keyring of tests/platform/with-keyring";
    test::ensureCoreApplication();
    KeychainIdentityStore store;
    EXPECT_TRUE(store.readKey().isAbsent());
    EXPECT_TRUE(store.readHouseholdID().isAbsent());
    EXPECT_TRUE(store.writeKey(std::nullopt)) << "deleting what is not there succeeds";

    core::Bytes key(32);
    // The product wraps to a byte, so i = 7 gives 259 - 256 = 3. As 37 is odd, the 32 bytes are
    // all different, and a shortened or shifted key would not compare equal.
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(i * 37); // a zero byte first
    core::Bytes second = key;
    // The two keys differ in the last byte alone, so reading back the second proves that the
    // rewrite reached the end of the value.
    second.back() ^= 0xFF;
    ASSERT_TRUE(store.writeKey(key));
    ASSERT_TRUE(store.writeKey(second));
    ASSERT_TRUE(store.writeHouseholdID("household-7"));
    EXPECT_EQ(store.readKey(), IdentityRead<core::Bytes>::found(second));
    EXPECT_EQ(store.loadHouseholdID(), "household-7");
    EXPECT_EQ(itemsOf(KeychainIdentityStore::keyAccount), (test::StoredItems{1, 0}))
        << "one item, changed in place";

    // Writing nullopt deletes the item, which then reads as absent: the keyring did answer.
    EXPECT_TRUE(store.writeKey(std::nullopt));
    EXPECT_TRUE(store.readKey().isAbsent());
    EXPECT_EQ(store.loadHouseholdID(), "household-7") << "the id is an item of its own";
}

// The helpers' registration signs with the household key Friends keeps, its id in an item of its own.
TEST(FriendsIdentityLive, TheHelpersIdIsAnItemOfItsOwnBesideTheSameKey) {
    if (!inKeyring()) GTEST_SKIP() << "needs the private keyring of tests/platform/with-keyring";
    test::ensureCoreApplication();
    KeychainIdentityStore friends;
    // Differs from `friends` only in the account its id goes under, so the key is shared and the
    // ids are not.
    KeychainIdentityStore helpers(KeychainIdentityStore::programService(), &SecretServiceStore::programModule,
                                  KeychainIdentityStore::helpersIDAccount);
    ASSERT_TRUE(friends.writeHouseholdID("household-friends"));
    // Written through one store and read below through the other, which works only if both use the
    // same key item.
    ASSERT_TRUE(helpers.writeKey(core::Bytes(32, 5)));
    ASSERT_TRUE(helpers.writeHouseholdID("household-helpers"));
    EXPECT_EQ(friends.loadKey(), core::Bytes(32, 5));
    EXPECT_EQ(friends.loadHouseholdID(), "household-friends");
    EXPECT_EQ(helpers.loadHouseholdID(), "household-helpers");
    EXPECT_EQ(itemsOf(KeychainIdentityStore::helpersIDAccount), (test::StoredItems{1, 0}));
}

TEST(FriendsIdentityLive, AnIdThatIsNotUtf8ReadsWithReplacementCharacters) {
    if (!inKeyring()) GTEST_SKIP() << "needs the private keyring of tests/platform/with-keyring";
    test::ensureCoreApplication();
    // 0xFF can't occur in UTF-8. It reads back as U+FFFD, the bytes EF BF BD, so three stored
    // bytes become a string of five.
    const std::uint8_t raw[] = {'h', 0xFF, 'i'};
    // Written beneath the identity store, under the service and account from which it reads the
    // id.
    auto item = SecretServiceStore::forAccount("app.kobble.friends", "friends.id", "Kobble household id");
    ASSERT_TRUE(item.saveBytes(raw));
    const KeychainIdentityStore store;
    EXPECT_EQ(store.readHouseholdID(), IdentityRead<std::string>::found("h\xEF\xBF\xBDi"));
}

// Runs only inside tests/platform/with-keyring, in a keyring of its own: the test locks it.
TEST(FriendsIdentityLocked, ALockedKeyringIsUnavailableAndKeepsTheIdentity) {
    if (!inKeyring()) GTEST_SKIP() << "needs the private keyring of tests/platform/with-keyring";
    test::ensureCoreApplication();
    KeychainIdentityStore store;
    ASSERT_TRUE(store.writeKey(core::Bytes(32, 5)));
    ASSERT_TRUE(store.writeHouseholdID("household-7"));
    // The lock comes after both writes, so there is an identity that could be mistaken for a
    // missing one.
    ASSERT_TRUE(test::lockDefaultKeyring());

    // Absent would say that there is no identity, though one is stored behind the lock.
    EXPECT_TRUE(store.readKey().isUnavailable());
    EXPECT_TRUE(store.readHouseholdID().isUnavailable());
    EXPECT_EQ(store.loadKey(), std::nullopt);
    EXPECT_EQ(store.loadHouseholdID(), std::nullopt);
    EXPECT_FALSE(store.writeKey(core::Bytes(32, 6)));
    // Deleting fails as writing does, and the counts below show both items still there, now
    // locked.
    EXPECT_FALSE(store.writeHouseholdID(std::nullopt));
    EXPECT_EQ(itemsOf(KeychainIdentityStore::keyAccount), (test::StoredItems{0, 1}));
    EXPECT_EQ(itemsOf(KeychainIdentityStore::householdIDAccount), (test::StoredItems{0, 1}));
}

// Runs only inside tests/platform/with-bus: a session bus without a Secret Service.
TEST(FriendsIdentityMissing, WithoutASecretServiceEveryReadIsUnavailable) {
    if (std::getenv("KOBBLE_TEST_BUS") == nullptr)
        GTEST_SKIP() << "needs the private bus of tests/platform/with-bus";
    // The store is left with its own module here; what the bus lacks is the service that would
    // answer. The result is the same as without the module.
    KeychainIdentityStore store;
    EXPECT_TRUE(store.readKey().isUnavailable());
    EXPECT_TRUE(store.readHouseholdID().isUnavailable());
    EXPECT_FALSE(store.writeKey(core::Bytes(32, 5)));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
