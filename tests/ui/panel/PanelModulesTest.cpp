#include "ui/fixtures/SettingsOnScreen.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// Whether this process has mapped the library of Qt Quick's templates.
bool templatesMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libQt6QuickTemplates2") != std::string::npos) return true;
    return false;
}

// The panel and the settings window are what most people open: with the plugin and types of the
// templates module they stayed some megabytes larger all day, for a button, a menu and a slider
// that a few lines of our own draw.
TEST(PanelModules, ThePanelAndTheSettingsWindowBringNoTemplatesModule) {
    if (templatesMapped()) GTEST_SKIP() << "a view this process showed before brought it in";
    test::SettingsOnScreen settings;
    ASSERT_TRUE(settings.screen.open());
    ASSERT_TRUE(settings.show(SettingsTab::general));
    EXPECT_FALSE(templatesMapped());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
