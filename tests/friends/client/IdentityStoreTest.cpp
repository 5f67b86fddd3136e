/*
 * Checks the store for a household's key and id, and the read result that tells found, absent and
 * unavailable apart. A store must supply four plain load and save operations; the richer read and
 * write calls work on top of them unless a store has its own.
 */
#include "friends/client/IdentityStore.hpp"

#include "friends/client/MemoryIdentityStore.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

// A store with only the four plain operations, whose writes never take.
class PlainStore final : public IdentityStore {
public:
    std::optional<core::Bytes> loadKey() const override { return key; }
    void saveKey(const std::optional<core::Bytes>&) override {}
    std::optional<std::string> loadHouseholdID() const override { return id; }
    void saveHouseholdID(const std::optional<std::string>&) override {}

    std::optional<core::Bytes> key;
    std::optional<std::string> id;
};

// Plain operations can't report a failure, so a missing item reads as absent and a write returns
// true even here, where nothing is saved. A store that can fail needs its own versions to say so.
TEST(IdentityStore, APlainStoreReadsMissingItemsAsAbsentAndEveryWriteAsDone) {
    PlainStore store;
    EXPECT_EQ(store.readKey(), IdentityRead<core::Bytes>::absent());
    EXPECT_EQ(store.readHouseholdID(), IdentityRead<std::string>::absent());
    EXPECT_TRUE(store.writeKey(core::Bytes{1, 2}));
    EXPECT_TRUE(store.writeHouseholdID(std::nullopt));

    store.key = core::Bytes{1, 2};
    store.id = "h";
    EXPECT_EQ(store.readKey(), IdentityRead<core::Bytes>::found({1, 2}));
    EXPECT_EQ(store.readHouseholdID().value(), "h");
}

TEST(IdentityStore, TheMemoryStoreKeepsAndDeletesBothItems) {
    MemoryIdentityStore store;
    EXPECT_TRUE(store.writeKey(core::Bytes(32, 9)));
    EXPECT_TRUE(store.writeHouseholdID("household"));
    EXPECT_EQ(store.loadKey(), core::Bytes(32, 9));
    EXPECT_EQ(store.readHouseholdID(), IdentityRead<std::string>::found("household"));

    // Writing nullopt deletes the item, and the household id stays in place.
    EXPECT_TRUE(store.writeKey(std::nullopt));
    EXPECT_TRUE(store.readKey().isAbsent());
    EXPECT_EQ(store.loadHouseholdID(), "household") << "each item is its own";
}

TEST(IdentityStore, ReadsCompareByCaseAndValue) {
    using Read = IdentityRead<std::string>;
    EXPECT_EQ(Read::found("a"), Read::found("a"));
    EXPECT_NE(Read::found("a"), Read::found("b"));
    EXPECT_NE(Read::absent(), Read::unavailable());
    // value() gives nothing for an unavailable read, so a caller who needs the reason must look at
    // the case.
    EXPECT_EQ(Read::unavailable().value(), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
