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

// Without a running Kobble, on a bus of their own: a wrong word is refused and starts nothing, the
// version and the help answer.
TEST(KobbleCommandLine, AWrongWordIsRefusedAndNeverStartsKobble) {
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string output;
    };
    const std::string usage = "Usage: kobble [VERB ...]; `kobble help` lists the verbs.\n";
    const Case cases[] = {
        {{"frobnicate"}, 2, "Unknown verb frobnicate.\n" + usage},
        {{"-x"}, 2, "Unknown option -x.\n" + usage},
        {{"say"}, 2, "Say what?\n" + usage},
        {{"--version"}, 0, "Kobble " KOBBLE_VERSION_TEXT "\n"},
        {{"-v"}, 0, "Kobble " KOBBLE_VERSION_TEXT "\n"},
    };
    for (const auto& c : cases) {
        Home home;
        std::vector<std::string> command{"dbus-run-session", "--", KOBBLE_BINARY};
        command.insert(command.end(), c.words.begin(), c.words.end());
        Program kobble(command, with(home.environment(), {"QT_QPA_PLATFORM=offscreen"}), home.root / "kobble.log");
        EXPECT_EQ(kobble.waitForExit(exitSeconds), c.status) << c.words.front();
        // After what the bus daemon may say about itself.
        EXPECT_TRUE(kobble.output().ends_with(c.output)) << c.words.front() << ": " << kobble.output();
        EXPECT_FALSE(fs::exists(home.data())) << c.words.front() << " made a household";
    }
    Home home;
    Program help({KOBBLE_BINARY, "--help"}, home.environment(), home.root / "help.log");
    EXPECT_EQ(help.waitForExit(exitSeconds), 0);
    EXPECT_TRUE(help.output().starts_with("Usage: kobble [VERB ...]\n")) << help.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
