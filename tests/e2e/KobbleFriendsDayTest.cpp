#include "e2e/fixtures/FriendsHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using platform::test::XDesktop;

// What a household's first start waits on: room for a loaded machine, costing nothing when well.
constexpr double reportSeconds = 60;

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A household set up as the README says, with nothing of the tests' own: the lines
// `kobble-service keys` printed, in ~/.config/Kobble/config.json. Kobble's log names the file it
// read, and Kobble asks the friends service itself whether this version may run, though the keys
// name no domain, as the service's own log shows.
TEST(KobbleFriendsDay, TheConfigWhereTheReadmePutsItNamesTheService) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    LoopbackFriends loopback;
    ASSERT_TRUE(loopback.start());
    const auto& service = loopback.service;

    Household hazel("Hazel", desktop->display(), {});
    const fs::path config = hazel.home().config() / "config.json";
    fs::create_directories(config.parent_path());
    std::ofstream(config) << loopback.keysConfig();
    ASSERT_TRUE(hazel.start());

    EXPECT_TRUE(pollUntil([&] { return holds(hazel.log(), "[config] info: Read " + config.string()); }, reportSeconds))
        << hazel.log();
    EXPECT_FALSE(holds(hazel.log(), "No friends service is configured"));
    EXPECT_TRUE(pollUntil([&] { return holds(service.log(), "GET /v1/app/status 200"); }, reportSeconds))
        << service.log() << "\n" << hazel.log();
    EXPECT_EQ(hazel.terminate(), 0) << hazel.log();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
