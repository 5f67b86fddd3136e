#include "platform/x11/windows/FrontAppHub.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// One data folder with one installed entry, and an active window the test moves by hand.
struct HubFixture {
    fs::path root = fs::temp_directory_path() /
                    ("kobble-hub-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::optional<X11ActiveApp::Front> front;
    int reads = 0;
    double seconds = 100;
    FrontAppHub hub{[this] {
                        ++reads;
                        return front;
                    },
                    {root}, [this] { return seconds; }};

    HubFixture() {
        fs::create_directories(root / "applications");
        std::ofstream(root / "applications" / "firefox.desktop") << "[Desktop Entry]\nName=Firefox\n";
    }
    ~HubFixture() { fs::remove_all(root); }
};

TEST(FrontAppHub, TheActiveWindowIsReadAtMostEveryFewSeconds) {
    HubFixture f;
    f.front = X11ActiveApp::Front{.hints = {std::nullopt, "Navigator", "Firefox"}, .fullScreen = true};
    const auto first = f.hub.snapshot();
    EXPECT_EQ(first.frontApp, "firefox");
    EXPECT_TRUE(first.fullScreen);

    // Another window in front, but the last look is still fresh.
    f.front = X11ActiveApp::Front{.hints = {std::nullopt, "xterm", "XTerm"}, .fullScreen = false};
    f.seconds += FrontAppHub::refreshEvery - 0.5;
    EXPECT_EQ(f.hub.snapshot(), first);
    EXPECT_EQ(f.reads, 1);

    f.seconds += 0.5;
    const auto second = f.hub.snapshot();
    EXPECT_EQ(f.reads, 2);
    EXPECT_EQ(second.frontApp, std::nullopt); // no entry installed for it
    EXPECT_FALSE(second.fullScreen);
}

TEST(FrontAppHub, NoActiveWindowNamesNoApplication) {
    HubFixture f;
    f.front = X11ActiveApp::Front{.hints = {std::nullopt, "Navigator", "Firefox"}, .fullScreen = true};
    ASSERT_EQ(f.hub.snapshot().frontApp, "firefox");
    f.front.reset();
    f.seconds += FrontAppHub::refreshEvery;
    const auto snapshot = f.hub.snapshot();
    EXPECT_EQ(snapshot.frontApp, std::nullopt);
    EXPECT_FALSE(snapshot.fullScreen);
    // Everything else stays the quiet default.
    app::SignalSnapshot quiet;
    EXPECT_EQ(snapshot, quiet);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
