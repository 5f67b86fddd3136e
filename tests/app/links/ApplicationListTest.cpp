/*
 * Desktop entry files are written into a test folder and read back as the list of applications a
 * user can choose from. The first test covers which entries count: visible applications with a
 * name and a proper file name, the first folder winning. The second covers the order in which the
 * choices are offered, from lists held in memory.
 */
#include "app/links/ApplicationList.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

void entry(const fs::path& file, const std::string& text) {
    // The stream creates the file but not its folders; without them the write would fail silently.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The user's own folder before the system's, as the desktop reads them.
TEST(ApplicationList, ListsTheApplicationsTheMenusShowOnceEach) {
    const auto root = fs::path(KOBBLE_TEST_OUTPUT_DIR) / "application-list";
    fs::remove_all(root);
    const fs::path user = root / "user/applications", system = root / "system/applications";
    entry(system / "org.gnome.Terminal.desktop", "[Desktop Entry]\nType=Application\nName=Terminal\nExec=t\n");
    // Carriage returns, Name ahead of Type and a second group are all accepted, and the later "New
    // Window" must not replace "Firefox".
    entry(system / "firefox.desktop", "[Desktop Entry]\r\nName=Firefox\r\nType=Application\r\n[Desktop Action new]\r\nName=New Window\r\n");
    entry(system / "helper.desktop", "[Desktop Entry]\nType=Application\nName=Helper\nNoDisplay=true\n");
    entry(system / "gone.desktop", "[Desktop Entry]\nType=Application\nName=Gone\n");
    entry(user / "gone.desktop", "[Desktop Entry]\nType=Application\nName=Gone\nHidden=true\n"); // the user removed it
    entry(system / "site.desktop", "[Desktop Entry]\nType=Link\nName=A site\nURL=https://example.org\n");
    entry(system / "nameless.desktop", "[Desktop Entry]\nType=Application\n");
    entry(system / "other.desktop", "[Other Group]\nType=Application\nName=Not the main group\n");
    entry(system / "notes.txt", "[Desktop Entry]\nType=Application\nName=Notes\n");
    entry(system / ".desktop", "[Desktop Entry]\nType=Application\nName=No id\n");
    // The filler alone is as long as the limit, so the rest of the text takes the file over it.
    entry(system / "huge.desktop", "[Desktop Entry]\nType=Application\n" + std::string(mostEntryBytes, '#') + "\nName=Huge\n");
    fs::create_directories(system / "folder.desktop");
    // These are the parents of the "applications" folders. The order lets the user's hidden
    // gone.desktop mask the system's, and the missing folder is passed over.
    const fs::path dirs[] = {root / "missing", root / "user", root / "system"};

    auto found = installedApplications(dirs);
    std::ranges::sort(found, {}, &AppChoice::id);
    EXPECT_EQ(found, (std::vector<AppChoice>{{"firefox", "Firefox"}, {"org.gnome.Terminal", "Terminal"}}));
}

TEST(ApplicationList, OffersTheRunningOnesFirstEachPartByNameAndNeverKobble) {
    const std::vector<AppChoice> installed{{"kobble", "Kobble"},          {"org.gnome.Terminal", "Terminal"},
                                           {"firefox", "Firefox"},        {"gimp", "GNU Image Manipulation Program"},
                                           {"org.gnome.Nautilus", "files"}, {"code", "Code"}};
    // Running: Code, Terminal. Then the rest: files, Firefox, GNU. Lowercase "files" comes before
    // "Firefox", so case does not count. Kobble is installed and running, yet its own id removes
    // it from both parts.
    const auto offered = applicationChoices(installed, {"org.gnome.Terminal", "code", "kobble"}, "kobble");
    std::vector<std::string> names;
    for (const auto& app : offered) names.push_back(app.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Code", "Terminal", "files", "Firefox", "GNU Image Manipulation Program"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
