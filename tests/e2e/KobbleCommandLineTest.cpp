#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/Program.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

constexpr double exitSeconds = 15;

std::vector<std::string> with(std::vector<std::string> environment, const std::vector<std::string>& more) {
    environment.insert(environment.end(), more.begin(), more.end());
    return environment;
}

// An X display no server answers on.
std::string deadDisplay() {
    int number = 90;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
    return ":" + std::to_string(number);
}

TEST(KobbleCommandLine, WithoutItsDisplayKobbleNamesItAndFails) {
    Home home;
    const std::string display = deadDisplay();
    Program kobble({KOBBLE_BINARY}, with(home.environment(), {"DISPLAY=" + display}), home.root / "kobble.log");
    EXPECT_EQ(kobble.waitForExit(exitSeconds), 1) << kobble.output();
    EXPECT_EQ(kobble.output(), "Kobble couldn't open the display " + display + ".\n");
    EXPECT_FALSE(fs::exists(home.data())) << "no household without a display";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
