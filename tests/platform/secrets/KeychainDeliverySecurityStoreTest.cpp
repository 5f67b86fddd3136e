#include "platform/secrets/KeychainDeliverySecurityStore.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/SecretServiceBus.hpp"
#include "platform/modules/LoadedModule.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using friends::DeliveryKeyStoreError;

const std::unexpected<DeliveryKeyStoreError> unavailable(DeliveryKeyStoreError::unavailable);

void expectUnavailable(KeychainDeliverySecurityStore& store) {
    EXPECT_EQ(store.load(), unavailable) << "never read as nothing stored";
    EXPECT_EQ(store.save(std::string("{}")), unavailable);
    EXPECT_EQ(store.save(std::nullopt), unavailable);
}

TEST(KeychainDeliverySecurityStore, WithoutTheKeyringsModuleItIsUnavailable) {
    const auto missing = []() -> const secrets::Entry* {
        return loadModule<secrets::Entry>("/nonexistent/libkobble_secrets.so", secrets::entrySymbol,
                                          secrets::entryVersion, "a test");
    };
    KeychainDeliverySecurityStore store("app.kobble.friends", missing);
    EXPECT_EQ(store.service(), "app.kobble.friends");
    expectUnavailable(store);
}

bool inKeyring() {
    return std::getenv("KOBBLE_TEST_KEYRING") != nullptr;
}

// Runs only inside tests/platform/with-keyring: a private bus with an unlocked, empty keyring.
TEST(DeliveryKeysLive, KeepsOneDocumentExactlyAndDeletesIt) {
    if (!inKeyring()) GTEST_SKIP() << "needs the private keyring of tests/platform/with-keyring";
    test::ensureCoreApplication();
    KeychainDeliverySecurityStore store("app.kobble.friends");
    auto identity = SecretServiceStore::forAccount("app.kobble.friends", "friends.id", "Kobble friends id");
    ASSERT_TRUE(identity.save("household-7"));
    EXPECT_EQ(store.save(std::nullopt), (std::expected<void, DeliveryKeyStoreError>{}))
        << "nothing to delete";
    EXPECT_EQ(store.load(), std::nullopt);

    // A document of the largest size the key state may have, and bytes that are no text: the
    // store keeps whatever it is given, and the key state's reader judges it.
    std::string largest(1'048'576, 'k');
    largest.front() = '\0';
    largest.back() = '\xff';
    ASSERT_TRUE(store.save(std::string("{\"first\":1}")));
    ASSERT_TRUE(store.save(largest));
    EXPECT_EQ(store.load(), largest);
    EXPECT_EQ(test::storedItems("app.kobble.friends", "delivery.e2e.v2"), (test::StoredItems{1, 0}))
        << "one item, changed in place";

    ASSERT_TRUE(store.save(std::nullopt));
    EXPECT_EQ(store.load(), std::nullopt);
    EXPECT_EQ(test::storedItems("app.kobble.friends", "delivery.e2e.v2"), (test::StoredItems{0, 0}));
    EXPECT_EQ(identity.load(), "household-7") << "the other items of the service stay";
}

// Runs only inside tests/platform/with-keyring, in a keyring of its own: the test locks it.
TEST(DeliveryKeysLocked, ALockedKeyringIsUnavailableAndKeepsTheDocument) {
    if (!inKeyring()) GTEST_SKIP() << "needs the private keyring of tests/platform/with-keyring";
    test::ensureCoreApplication();
    KeychainDeliverySecurityStore store("app.kobble.friends");
    ASSERT_TRUE(store.save(std::string("{\"kept\":true}")));
    ASSERT_TRUE(test::lockDefaultKeyring());
    expectUnavailable(store);
    EXPECT_EQ(test::storedItems("app.kobble.friends", "delivery.e2e.v2"), (test::StoredItems{0, 1}));
}

// Runs only inside tests/platform/with-bus: a session bus without a Secret Service.
TEST(DeliveryKeysMissing, WithoutASecretServiceItIsUnavailable) {
    if (std::getenv("KOBBLE_TEST_BUS") == nullptr)
        GTEST_SKIP() << "needs the private bus of tests/platform/with-bus";
    KeychainDeliverySecurityStore store("app.kobble.friends");
    expectUnavailable(store);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
