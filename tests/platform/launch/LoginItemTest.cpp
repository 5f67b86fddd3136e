#include "platform/launch/LoginItem.hpp"
#include "core/fixtures/RemoveFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

struct Autostart : ::testing::Test {
    fs::path config = fs::temp_directory_path() / ("kobble-autostart-" + std::to_string(::getpid()));
    fs::path folder = config / "autostart";
    void TearDown() override { kobble::test::removeFolder(config); }

    std::string entryText() const {
        std::ifstream in(folder / "kobble.desktop");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(Autostart, OpeningAtLoginWritesTheEntryAndSwitchingItOffRemovesIt) {
    const LoginItem item(folder, "/usr/bin/kobble");
    EXPECT_FALSE(item.enabled());

    ASSERT_TRUE(item.set(true));
    EXPECT_TRUE(item.enabled());
    EXPECT_EQ(entryText(), "[Desktop Entry]\nType=Application\nName=Kobble\nExec=/usr/bin/kobble\n"
                           "X-GNOME-Autostart-enabled=true\nNoDisplay=true\n");
    EXPECT_FALSE(fs::exists(folder / "kobble.desktop.partial"));

    ASSERT_TRUE(item.set(false));
    EXPECT_FALSE(item.enabled());
    EXPECT_FALSE(fs::exists(folder / "kobble.desktop"));
    EXPECT_TRUE(item.set(false)) << "switching off what is off is no fault";
}

TEST_F(Autostart, AProgramPathWithSpacesOrQuotesIsQuotedForTheSession) {
    ASSERT_TRUE(LoginItem(folder, "/opt/my apps/kob\"ble").set(true));
    EXPECT_NE(entryText().find("Exec=\"/opt/my apps/kob\\\\\"ble\"\n"), std::string::npos) << entryText();
}

TEST_F(Autostart, AnEntryTheDesktopHidOrSwitchedOffIsNotEnabled) {
    for (const char* line : {"Hidden=true", "X-GNOME-Autostart-enabled=false"}) {
        fs::create_directories(folder);
        std::ofstream(folder / "kobble.desktop") << "[Desktop Entry]\nExec=kobble\n" << line << "\n";
        EXPECT_FALSE(LoginItem(folder, "kobble").enabled()) << line;
    }
}

TEST_F(Autostart, AFolderThatCannotBeMadeIsReported) {
    fs::create_directories(config);
    std::ofstream(config / "file") << "x";
    const auto written = LoginItem(config / "file" / "autostart", "kobble").set(true);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find("Could not"), std::string::npos);
}

TEST(AutostartFolder, FollowsXdgConfigHomeElseHome) {
    EXPECT_EQ(LoginItem::userFolder("/cfg", "/home/a"), fs::path("/cfg/autostart"));
    EXPECT_EQ(LoginItem::userFolder(nullptr, "/home/a"), fs::path("/home/a/.config/autostart"));
    EXPECT_EQ(LoginItem::userFolder("relative", "/home/a"), fs::path("/home/a/.config/autostart"));
    EXPECT_EQ(LoginItem::userFolder("", nullptr), fs::path());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
