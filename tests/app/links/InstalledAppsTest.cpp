/*
 * An application id is looked up as a .desktop file in the "applications" folder below the given
 * directories, and comes back unchanged when found. Ids that are empty, climb out of the folder or
 * carry arguments give nothing.
 */
#include "app/links/InstalledApps.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

TEST(InstalledApps, ResolvesOnlyInstalledEntriesByTheirId) {
    const auto root = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "installed-apps";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "share/applications");
    std::ofstream(root / "share/applications/kitty.desktop") << "[Desktop Entry]\n";
    std::ofstream(root / "secret.desktop") << "[Desktop Entry]\n";
    // The first directory does not exist, so finding "kitty" also shows that the search goes on to
    // the next.
    const std::filesystem::path dirs[] = {root / "missing", root / "share"};

    EXPECT_EQ(installedDesktopEntry("kitty", dirs), "kitty");
    EXPECT_EQ(installedDesktopEntry("org.gnome.Terminal", dirs), std::nullopt);
    EXPECT_EQ(installedDesktopEntry("../secret", dirs), std::nullopt);
    EXPECT_EQ(installedDesktopEntry("..", dirs), std::nullopt);
    EXPECT_EQ(installedDesktopEntry("", dirs), std::nullopt);
    EXPECT_EQ(installedDesktopEntry("kitty --hold sh", dirs), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
