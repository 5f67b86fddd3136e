/*
 * Checks how a household's key and id are kept in the keyring over their life: made or reused when
 * registering, read to tell whether the household is registered, and removed when it is forgotten.
 * The tests drive the household functions through stores that can refuse a read or a write, or
 * hold a read open. The rule behind them is that the public key handed out must belong to the
 * private key that is stored, and that a keyring that can't answer isn't taken for an empty one.
 */
#include "friends/endpoints/HouseholdIdentity.hpp"

#include "friends/fixtures/FallibleIdentityStore.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

using test::FallibleIdentityStore;

core::Bytes bytesOf(const core::ed25519::PrivateKey& key) {
    return {key.begin(), key.end()};
}

TEST(HouseholdIdentity, RegisteringKeepsAValidStoredKeyAndReplacesAnythingElse) {
    const auto pair = core::ed25519::generate();
    struct Case {
        std::optional<core::Bytes> stored;
        bool kept;
    };
    // A key of 31 bytes can't be used, so it is treated like a missing one and replaced by a new
    // pair.
    const Case cases[] = {
        {bytesOf(pair.privateKey), true}, {std::nullopt, false}, {core::Bytes(31, 4), false}};
    for (const auto& c : cases) {
        FallibleIdentityStore store;
        store.key = c.stored;
        const auto publicKey = household::keepKey(store);
        ASSERT_TRUE(publicKey);
        ASSERT_TRUE(store.key);
        EXPECT_EQ(store.writes, 1) << "the key is written again before anything is sent";
        // Compares two answers: the public key must equal the original pair's if the key was to be
        // kept, and must differ if it was to be replaced.
        EXPECT_EQ(*publicKey == pair.publicKey, c.kept);
        ASSERT_EQ(store.key->size(), 32u);
        // Derives the public key again from the stored bytes. A key that was handed out but not
        // stored would leave the household unable to sign for it. The size is asserted first
        // because the copy writes into a fixed 32-byte array.
        core::ed25519::PrivateKey written{};
        std::ranges::copy(*store.key, written.begin());
        EXPECT_EQ(core::ed25519::publicKeyOf(written), *publicKey) << "the key registered is the key stored";
    }
}

// A keyring in memory whose first read of the key, once begun, waits until the test lets it go:
// the moment another thread may look for the key too.
class HeldFirstRead final : public IdentityStore {
public:
    std::optional<core::Bytes> loadKey() const override {
        std::unique_lock lock(mutex_);
        // Counted under the lock, so exactly one caller sees 0 and becomes the held one; later
        // reads go straight through.
        const bool first = reads_++ == 0;
        // Must come before the wait below: the test's thread sleeps in awaitFirstRead() until a
        // read has begun, and it is the one that calls release().
        changed_.notify_all();
        // Waiting gives up the mutex, so other threads can still read or save meanwhile. The key
        // is fetched after the wait, so the held reader sees what is stored by then. If release()
        // came first, the condition already holds and nothing waits.
        if (first) changed_.wait(lock, [this] { return released_; });
        return key_;
    }
    void saveKey(const std::optional<core::Bytes>& key) override {
        const std::scoped_lock lock(mutex_);
        key_ = key;
    }
    std::optional<std::string> loadHouseholdID() const override { return std::nullopt; }
    void saveHouseholdID(const std::optional<std::string>&) override {}

    // Tests the count rather than relying on the signal, so a read that began before this call
    // isn't missed.
    void awaitFirstRead() const {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return reads_ > 0; });
    }
    void release() {
        const std::scoped_lock lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    // Mutable because loadKey() and awaitFirstRead() are const yet have to lock, wait and count.
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable int reads_ = 0;
    bool released_ = false;
    std::optional<core::Bytes> key_;
};

// A join and the helpers' first registration, each on a thread of its own, find no key at once:
// both register the one key that is stored.
TEST(HouseholdIdentity, TwoThreadsMakingTheFirstKeyKeepOne) {
    // Starts without a key, so each thread on its own would have reason to make one.
    HeldFirstRead store;
    std::optional<core::ed25519::PublicKey> joined, helpers;
    std::thread join([&] { joined = household::keepKey(store).value(); });
    // Makes sure that the first thread is already inside its read before the second one starts;
    // otherwise the two calls might simply run one after the other.
    store.awaitFirstRead();
    std::thread helper([&] { helpers = household::keepKey(store).value(); });
    // Doesn't wait for the helper to reach the store: if keepKey() lets one thread in at a time,
    // the helper can't read until the first is done, and waiting for it here would never end.
    store.release();
    join.join();
    helper.join();
    ASSERT_TRUE(joined && helpers);
    EXPECT_EQ(*joined, *helpers);
    // Not held up, since the first read is long past. Both threads have been joined, so this is
    // the final key.
    const auto stored = store.loadKey();
    ASSERT_TRUE(stored && stored->size() == 32u);
    core::ed25519::PrivateKey written{};
    std::ranges::copy(*stored, written.begin());
    EXPECT_EQ(core::ed25519::publicKeyOf(written), *joined) << "the key registered is the key stored";
}

TEST(HouseholdIdentity, AnUnreadableOrRefusingKeyringStopsRegistration) {
    FallibleIdentityStore locked;
    locked.keyUnavailable = true;
    const auto unread = household::keepKey(locked);
    ASSERT_FALSE(unread);
    EXPECT_EQ(unread.error().errorDescription(),
              "This computer's keyring isn't available right now. Try again in a moment.");
    EXPECT_EQ(locked.writes, 0) << "no new key over one that may exist";

    FallibleIdentityStore refusing;
    refusing.keyRefused = true;
    const auto unkept = household::keepKey(refusing);
    ASSERT_FALSE(unkept);
    EXPECT_EQ(unkept.error().errorDescription(),
              "This computer's keyring wouldn't keep the key. Try again in a moment.");
}

TEST(HouseholdIdentity, RegisteredNeedsBothItemsAndReadableOnes) {
    struct Case {
        std::optional<core::Bytes> key;
        std::optional<std::string> id;
        bool keyUnavailable;
        bool idUnavailable;
        std::optional<bool> registered; // none: the keyring could not say
    };
    // A missing item is a definite no. An item that can't be read leaves the question open, even
    // though both are present in the last two rows.
    const Case cases[] = {
        {core::Bytes(32, 1), "h", false, false, true},
        {core::Bytes(32, 1), std::nullopt, false, false, false},
        {std::nullopt, "h", false, false, false},
        {core::Bytes(32, 1), "h", true, false, std::nullopt},
        {core::Bytes(32, 1), "h", false, true, std::nullopt},
    };
    for (const auto& c : cases) {
        FallibleIdentityStore store;
        store.key = c.key;
        store.id = c.id;
        store.keyUnavailable = c.keyUnavailable;
        store.idUnavailable = c.idUnavailable;
        const auto registered = household::readRegistration(store);
        // Keeps "no" and "can't say" apart: a false answer becomes an optional holding false, and
        // an error becomes an empty one.
        EXPECT_EQ(registered ? std::optional(*registered) : std::nullopt, c.registered);
    }
}

TEST(HouseholdIdentity, ForgettingTriesTheIdOnlyOnceTheKeyIsGone) {
    struct Case {
        bool keyRefused;
        bool idRefused;
        bool forgotten;
        bool keyLeft;
        bool idLeft;
    };
    // If the key can't be removed, the id is left alone and the identity stays whole. If the id is
    // refused after the key has gone, forgetting still counts as failed, but with the key missing
    // the household no longer reads as registered.
    const Case cases[] = {
        {false, false, true, false, false},
        {true, false, false, true, true},
        {false, true, false, false, true},
    };
    for (const auto& c : cases) {
        FallibleIdentityStore store;
        store.key = core::Bytes(32, 1);
        store.id = "h";
        store.keyRefused = c.keyRefused;
        store.idRefused = c.idRefused;
        const auto forgotten = household::forget(store);
        EXPECT_EQ(forgotten.has_value(), c.forgotten);
        if (!forgotten) {
            EXPECT_EQ(forgotten.error().errorDescription(),
                      "This computer's keyring wouldn't let go of the key. Try again in a moment.");
        }
        EXPECT_EQ(store.key.has_value(), c.keyLeft);
        EXPECT_EQ(store.id.has_value(), c.idLeft);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
