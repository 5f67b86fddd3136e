#include "platform/secrets/SecretServiceStore.hpp"

#include "platform/modules/LoadedModule.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

TEST(SecretServiceStore, NamesItsItemAfterTheStore) {
    const SecretServiceStore store("calendar-link-0f8fad5b-d9cb-469f-a165-70867728950e", "Kobble calendar link");
    EXPECT_EQ(store.service(), "app.kobble.calendar-link-0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(store.account(), "calendar-link-0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(store.label(), "Kobble calendar link");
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
    EXPECT_FALSE(store.load());
    EXPECT_FALSE(store.save("secret"));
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
    EXPECT_FALSE(store.save("secret"));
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

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
