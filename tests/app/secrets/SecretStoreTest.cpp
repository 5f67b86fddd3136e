/*
 * Checks the stores that hold one secret text: in memory, one per id in a vault, and in a keeper
 * with memory to fall back on. The fallback tests turn a fake keeper on and off through a bool
 * they share with it. A load has three outcomes that must stay apart: a text, nothing stored, and
 * an error when the keeper does not answer.
 */
#include "app/secrets/FallbackSecretStore.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// A desktop keeper that can be switched off, as when no Secret Service answers.
class Keeper final : public SecretStore {
public:
    // Only the pointer is kept, so the test's bool must outlive the store that owns this keeper.
    explicit Keeper(bool* answering) : answering_(answering) {}
    SecretLoad load() const override {
        if (!*answering_) {
            return std::unexpected(SecretUnavailable{"no keeper"});
        }
        return text_;
    }
    bool save(std::string_view text) override {
        if (*answering_) {
            text_ = std::string(text);
        }
        return *answering_;
    }
    void clear() override {
        // While switched off, the text stays and is there again once the keeper answers.
        if (*answering_) {
            text_.reset();
        }
    }

private:
    bool* answering_;
    std::optional<std::string> text_;
};

TEST(MemorySecretStore, HoldsOneTextAndVaultKeepsOnePerId) {
    MemorySecretStore store;
    EXPECT_EQ(store.load(), std::nullopt);
    EXPECT_TRUE(store.save("one"));
    EXPECT_TRUE(store.save("two"));
    EXPECT_EQ(store.load(), "two");
    store.clear();
    EXPECT_EQ(store.load(), std::nullopt);

    MemorySecretVault vault;
    const auto first = core::Uuid::random();
    vault.store(first)->save("a");
    EXPECT_EQ(vault.store(first)->load(), "a");
    EXPECT_EQ(vault.store(core::Uuid::random())->load(), std::nullopt);
}

TEST(FallbackSecretStore, UsesTheKeeperWhileItAnswers) {
    bool answering = true;
    FallbackSecretStore store(std::make_unique<Keeper>(&answering));
    EXPECT_EQ(store.load(), std::nullopt);
    EXPECT_TRUE(store.save("pw"));
    EXPECT_FALSE(store.heldInMemoryOnly());
    answering = false;
    // EXPECT_FALSE asks whether there is a result at all. An empty keeper would give a result
    // holding nullopt, which counts as true.
    EXPECT_FALSE(store.load()) << "a keeper that does not answer is not an empty keeper";
}

TEST(FallbackSecretStore, KeepsARefusedSaveInMemoryAndSaysSo) {
    bool answering = false;
    FallbackSecretStore store(std::make_unique<Keeper>(&answering));
    EXPECT_FALSE(store.load());
    // The keeper refuses the text, yet the save reports success because memory took it.
    EXPECT_TRUE(store.save("pw"));
    EXPECT_TRUE(store.heldInMemoryOnly());
    EXPECT_EQ(store.load(), "pw");

    answering = true; // the keeper is back: the next save goes there and memory lets go
    EXPECT_EQ(store.load(), "pw") << "the text saved during the outage is the newest";
    EXPECT_TRUE(store.save("pw2"));
    EXPECT_FALSE(store.heldInMemoryOnly());
    answering = false;
    // An error and not pw: once the keeper had taken pw2, memory no longer held a text to answer
    // with.
    EXPECT_FALSE(store.load());

    answering = true;
    store.clear();
    EXPECT_EQ(store.load(), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
