/*
 * Matches a window's hints to an installed desktop entry and reads the name to display from it.
 * Each test writes real entry files into a temporary user and system folder, and passes both in
 * order of precedence to the lookup.
 */
#include "app/usage/DesktopApps.hpp"
#include "core/fixtures/RemoveFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// Two data folders; the first wins for an entry installed in both.
struct DataDirs {
    // The test's name keeps the folders of different tests apart. It is available only while a
    // test runs, so this must be created inside a test body.
    fs::path root = fs::temp_directory_path() / ("kobble-apps-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from the root, which must therefore be declared first.
    std::vector<fs::path> dirs{root / "user", root / "system"};

    DataDirs() {
        for (const auto& dir : dirs)
            fs::create_directories(dir / "applications");
    }
    ~DataDirs() { kobble::test::removeFolder(root); }

    void install(std::size_t dir, const std::string& id, const std::string& text) {
        // The stream is a temporary, so the file is written out and closed by the end of the
        // statement, before a lookup reads it.
        std::ofstream(dirs[dir] / "applications" / (id + ".desktop")) << text;
    }
};

TEST(DesktopApps, TheWindowsApplicationIsMatchedToAnInstalledEntry) {
    DataDirs data;
    data.install(1, "org.gnome.TextEditor", "[Desktop Entry]\nName=Text Editor\n");
    data.install(1, "firefox", "[Desktop Entry]\nName=Firefox\n");
    data.install(1, "Gimp", "[Desktop Entry]\nName=GIMP\n");
    struct Case {
        WindowAppHints hints;
        std::optional<std::string> entry;
    };
    // The hints are tried in turn: the first one, then the class, then the instance. "Nightly"
    // matches nothing in the fourth row, so the instance "firefox" decides. In the fifth, "Gimp"
    // must be tried with its capital, as no entry "gimp" is installed.
    const std::vector<Case> cases{
        {{"org.gnome.TextEditor", "gnome-text-editor", "Gnome-text-editor"}, "org.gnome.TextEditor"},
        {{std::nullopt, "Navigator", "Firefox"}, "firefox"},      // the class, lower-cased
        {{std::nullopt, "firefox", "Nightly"}, "firefox"},        // else the instance
        {{std::nullopt, "gimp", "Gimp"}, "Gimp"},                 // as written before lower-cased
        {{"../../../etc/passwd", "x", "y"}, std::nullopt},        // never a path
        {{}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktopEntryFor(c.hints, data.dirs), c.entry) << c.hints.className.value_or("-");
}

TEST(DesktopApps, DisplayNamesComeFromTheFirstInstalledEntry) {
    DataDirs data;
    // A comment before the group and a carriage return after the name must both be left out of the
    // result.
    data.install(0, "firefox", "# mine\n[Desktop Entry]\nName=My Firefox\r\n");
    data.install(1, "firefox", "[Desktop Entry]\nName=Firefox\n");
    // Only the plain Name of the main group counts: neither the action's name above it nor the
    // German one may be taken.
    data.install(1, "odd", "[Desktop Action new]\nName=New Window\n[Desktop Entry]\nName[de]=Seltsam\nName=Odd\n");
    data.install(1, "nameless", "[Desktop Entry]\nExec=true\n");
    EXPECT_EQ(appDisplayName("firefox", data.dirs), "My Firefox");
    EXPECT_EQ(appDisplayName("odd", data.dirs), "Odd");
    // An entry without a name falls back to its id, just as one that isn't installed does.
    EXPECT_EQ(appDisplayName("nameless", data.dirs), "nameless");
    EXPECT_EQ(appDisplayName("not.installed", data.dirs), "not.installed");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
