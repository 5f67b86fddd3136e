#include "platform/secrets/SecretServiceStore.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/SecretServiceBus.hpp"
#include "platform/modules/LoadedModule.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

TEST(SecretServiceStore, NamesItsItemAfterTheStore) {
    const SecretServiceStore store("calendar-link-0f8fad5b-d9cb-469f-a165-70867728950e", "Kobble calendar link");
    EXPECT_EQ(store.service(), "app.kobble.calendar-link-0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(store.account(), "calendar-link-0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(store.label(), "Kobble calendar link");

    const auto key =
        SecretServiceStore::forAccount("app.kobble.friends", "friends.key", "Kobble friends key");
    EXPECT_EQ(key.service(), "app.kobble.friends");
    EXPECT_EQ(key.account(), "friends.key");
    EXPECT_EQ(key.label(), "Kobble friends key");
}

// Every form of the store fails, none of them as "nothing stored".
void expectUnavailable(SecretServiceStore& store) {
    EXPECT_FALSE(store.load());
    EXPECT_FALSE(store.loadBytes());
    EXPECT_FALSE(store.save("secret"));
    EXPECT_FALSE(store.saveBytes(std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(store.remove());
}

// Sets or clears an environment variable for one scope; later tests in the process see it as before.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SecretServiceStore, WithoutASessionBusItIsUnavailableNotEmpty) {
    const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kobble-bus");
    const ScopedEnv display("DISPLAY", nullptr);
    SecretServiceStore store("backup-password", "Kobble backup password");
    expectUnavailable(store);
    store.clear(); // reports nothing
}

TEST(SecretServiceStore, WithoutItsModuleTheKeyringIsUnavailable) {
    const auto missing = []() -> const secrets::Entry* {
        return loadModule<secrets::Entry>("/nonexistent/libkobble_secrets.so", secrets::entrySymbol,
                                          secrets::entryVersion, "a test");
    };
    SecretServiceStore store("backup-password", "Kobble backup password", missing);
    const auto loaded = store.load();
    ASSERT_FALSE(loaded) << "no module is not the same as nothing stored";
    EXPECT_EQ(loaded.error().reason, "the keyring's module cannot be loaded");
    expectUnavailable(store);
    store.clear(); // reports nothing
}

// Runs only inside tests/platform/with-keyring, which gives the test a private session bus with
// an unlocked, empty keyring (see tests/platform/CMake registration).
TEST(SecretServiceLive, StoresReplacesAndClearsItsOwnItem) {
    if (std::getenv("KOBBLE_TEST_KEYRING") == nullptr) {
        GTEST_SKIP() << "needs the private keyring of tests/platform/with-keyring";
    }
    SecretServiceStore password("backup-password", "Kobble backup password");
    SecretServiceStore link("calendar-link-0f8fad5b-d9cb-469f-a165-70867728950e", "Kobble calendar link");
    password.clear(); // nothing stored yet: no error, nothing reported
    EXPECT_EQ(password.load(), std::nullopt);

    EXPECT_TRUE(password.save("first"));
    EXPECT_TRUE(password.save("second ünïcode"));
    EXPECT_TRUE(link.save("https://calendar.example/private/feed.ics"));
    EXPECT_EQ(password.load(), "second ünïcode");
    EXPECT_EQ(link.load(), "https://calendar.example/private/feed.ics");

    password.clear();
    EXPECT_EQ(password.load(), std::nullopt);
    EXPECT_EQ(link.load(), "https://calendar.example/private/feed.ics") << "each store has its own item";
    link.clear();
}

TEST(SecretServiceLive, KeepsRawBytesExactlyBesideAnotherAccountOfTheService) {
    if (std::getenv("KOBBLE_TEST_KEYRING") == nullptr) {
        GTEST_SKIP() << "needs the private keyring of tests/platform/with-keyring";
    }
    test::ensureCoreApplication();
    auto key = SecretServiceStore::forAccount("app.kobble.friends", "friends.key", "Kobble friends key");
    auto id = SecretServiceStore::forAccount("app.kobble.friends", "friends.id", "Kobble friends id");
    EXPECT_TRUE(key.remove()) << "nothing stored is nothing to remove";
    EXPECT_EQ(key.loadBytes(), std::nullopt);

    // NUL bytes, bytes that are no UTF-8 and a line feed, as a raw key may hold.
    const std::vector<std::uint8_t> first{0x00, 0xff, 0x80, 0x0a, 0x00, 0xc3};
    std::vector<std::uint8_t> second(32);
    for (std::size_t i = 0; i < second.size(); ++i)
        second[i] = static_cast<std::uint8_t>(255 - 7 * i);
    EXPECT_TRUE(key.saveBytes(first));
    EXPECT_TRUE(key.saveBytes(second));
    EXPECT_TRUE(id.save("household-7"));
    EXPECT_EQ(key.loadBytes(), second);
    EXPECT_EQ(key.load(), std::nullopt) << "bytes that are no UTF-8 are no text";
    EXPECT_EQ(id.loadBytes(),
              (std::vector<std::uint8_t>{'h', 'o', 'u', 's', 'e', 'h', 'o', 'l', 'd', '-', '7'}));
    // GNOME Keyring keeps no content type (it answers "text/plain" for every secret): the bytes
    // themselves show the binary form.
    EXPECT_EQ(test::storedItems("app.kobble.friends", "friends.key"), (test::StoredItems{1, 0}))
        << "one item, replaced in place";

    EXPECT_TRUE(key.saveBytes({}));
    EXPECT_EQ(key.loadBytes(), std::vector<std::uint8_t>{}) << "empty bytes are stored, not nothing";
    EXPECT_TRUE(key.remove());
    EXPECT_EQ(key.loadBytes(), std::nullopt);
    EXPECT_EQ(id.load(), "household-7") << "each account has its own item";
    EXPECT_TRUE(id.remove());
}

// Runs only inside tests/platform/with-keyring, in a keyring of its own: the test locks it.
TEST(SecretServiceLocked, EveryFormIsUnavailableAndKeepsWhatIsStored) {
    if (std::getenv("KOBBLE_TEST_KEYRING") == nullptr) {
        GTEST_SKIP() << "needs the private keyring of tests/platform/with-keyring";
    }
    test::ensureCoreApplication();
    SecretServiceStore text("backup-password", "Kobble backup password");
    auto bytes = SecretServiceStore::forAccount("app.kobble.friends", "friends.key", "Kobble friends key");
    auto never = SecretServiceStore::forAccount("app.kobble.friends", "friends.id", "Kobble friends id");
    ASSERT_TRUE(text.save("kept"));
    ASSERT_TRUE(bytes.saveBytes(std::vector<std::uint8_t>{9, 8, 7}));
    ASSERT_TRUE(test::lockDefaultKeyring());

    for (SecretServiceStore* store : {&text, &bytes, &never}) {
        SCOPED_TRACE(store->account());
        const auto loaded = store->loadBytes();
        ASSERT_FALSE(loaded) << "a locked keyring is not an empty one";
        EXPECT_EQ(loaded.error().reason, "the keyring is locked");
        expectUnavailable(*store);
    }
    EXPECT_EQ(test::storedItems("app.kobble.friends", "friends.key"), (test::StoredItems{0, 1}))
        << "still there, and still locked";
}

// Runs only inside tests/platform/with-bus: a session bus without a Secret Service.
TEST(SecretServiceMissing, EveryFormIsUnavailable) {
    if (std::getenv("KOBBLE_TEST_BUS") == nullptr)
        GTEST_SKIP() << "needs the private bus of tests/platform/with-bus";
    SecretServiceStore text("backup-password", "Kobble backup password");
    auto bytes = SecretServiceStore::forAccount("app.kobble.friends", "friends.key", "Kobble friends key");
    expectUnavailable(text);
    expectUnavailable(bytes);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
