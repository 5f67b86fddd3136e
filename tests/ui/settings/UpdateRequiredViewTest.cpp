#include "ui/fixtures/SettingsOnScreen.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The retirement window on the real router, with the policy's words, on the test's screen, which
// has no browser to open a page with.
struct Retired {
    test::SettingsOnScreen settings;

    ~Retired() { settings.screen.router.close("update"); }
    bool show() {
        settings.screen.router.presentFixed("update", {{"message", QStringLiteral("Version 1.2 is retired.")}});
        settings.screen.window = settings.screen.router.window("update");
        if (settings.screen.window) settings.screen.settle();
        return settings.screen.window != nullptr;
    }
};

// Download asks the desktop to open the download page; where no browser opens it, the window
// writes out where the update is, to be copied into a browser elsewhere.
TEST(UpdateRequiredView, DownloadWithoutABrowserSaysWhereTheUpdateIs) {
    Retired r;
    ASSERT_TRUE(r.show());
    auto& screen = r.settings.screen;
    EXPECT_FALSE(screen.find("downloadPage")) << "nothing written out before Download";
    ASSERT_TRUE(screen.click("download"));
    ASSERT_TRUE(screen.find("downloadPage"));
    EXPECT_EQ(screen.text("downloadPage"), "https://kobble.example/download");
    EXPECT_EQ(screen.text("downloadHelp"), "No browser could open the page. Get the update at:");
    screen.keep("update-without-browser");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
