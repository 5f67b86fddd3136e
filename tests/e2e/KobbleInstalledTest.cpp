#include "e2e/fixtures/DeskScreen.hpp"
#include "e2e/fixtures/FriendsHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "e2e/fixtures/Program.hpp"
#include "e2e/fixtures/WindowSearch.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using platform::test::XDesktop;

// The files of `pid`'s memory map, each once.
std::set<std::string> mappedFiles(pid_t pid) {
    std::set<std::string> files;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        if (const auto slash = line.find('/'); slash != std::string::npos) files.insert(line.substr(slash));
    }
    return files;
}

// The pictures of a window's _NET_WM_ICON, by their side.
std::map<int, QImage> windowIcons(platform::XcbConnection& x, xcb_window_t window) {
    xcb_connection_t* c = x.get();
    const std::string name = "_NET_WM_ICON";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.c_str()), nullptr), &std::free);
    std::map<int, QImage> icons;
    if (!atom) return icons;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1 << 22), nullptr),
        &std::free);
    if (!reply || reply->format != 32) return icons;
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    const std::size_t words = std::size_t(xcb_get_property_value_length(reply.get())) / 4;
    for (std::size_t at = 0; at + 2 <= words;) {
        const int width = int(data[at]), height = int(data[at + 1]);
        if (width <= 0 || width != height || at + 2 + std::size_t(width) * std::size_t(height) > words) break;
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) picture.setPixel(x, y, data[at + 2 + std::size_t(y * width + x)]);
        icons.emplace(width, picture);
        at += 2 + std::size_t(width) * std::size_t(height);
    }
    return icons;
}

// Kobble installed into a prefix of its own, as `cmake --install` and the package put it, started
// from there and met through the desktop's front door: with the desktop told (by xdg-mime, in the
// user's own folders) that its desktop entry opens `kobble:` links, xdg-open hands one to the
// running Kobble, which opens Settings. What it loaded came from the prefix and not from the build
// it was installed from; the icon theme finds its icon by name there, and the Settings window
// carries that icon.
TEST(KobbleInstalled, AKobbleLinkOpensSettingsInTheInstalledProgramWithItsIcon) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    if (std::system("command -v xdg-open xdg-mime > /dev/null") != 0) GTEST_SKIP() << "xdg-utils is not installed";
    desktop->startQt();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const fs::path prefix = fs::path(folder.path().toStdString()) / "prefix";
    Program install({KOBBLE_CMAKE, "--install", KOBBLE_BUILD_DIR, "--prefix", prefix.string(), "--component", "kobble"}, {},
                    fs::path(folder.path().toStdString()) / "install.log");
    ASSERT_EQ(install.waitForExit(answerSeconds), 0) << install.output();
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    // The user's desktop knows the prefix's applications and icons as it knows /usr's.
    Household kobble("Kobble", desktop->display(), {},
                     {"XDG_DATA_DIRS=" + (prefix / "share").string() + ":/usr/share", "PATH=" + (prefix / "bin").string() + ":" + path,
                      "XDG_CURRENT_DESKTOP=", "DESKTOP_SESSION="});
    kobble.runAs(prefix / "bin" / "kobble");
    ASSERT_TRUE(kobble.start());

    ASSERT_EQ(kobble.typed({"xdg-mime", "default", "kobble.desktop", "x-scheme-handler/kobble"}).first, 0) << kobble.log();
    ASSERT_EQ(kobble.typed({"xdg-mime", "query", "default", "x-scheme-handler/kobble"}).second, "kobble.desktop");
    const auto opened = kobble.typed({"xdg-open", "kobble://open?screen=settings"});
    ASSERT_EQ(opened.first, 0) << opened.second;
    EXPECT_TRUE(pollUntil([&] { return isShown(kobble, "settingsTabs"); }, answerSeconds)) << kobble.log();

    const std::set<std::string> mapped = mappedFiles(kobble.pid());
    EXPECT_TRUE(mapped.contains((prefix / "lib" / "kobble" / "libkobble_windows.so").string()));
    for (const std::string& file : mapped) EXPECT_FALSE(file.starts_with(KOBBLE_BUILD_DIR "/")) << file;

    const QStringList searched = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({QString::fromStdString((prefix / "share" / "icons").string()), "/usr/share/icons"});
    QIcon::setThemeName("hicolor");
    const QIcon found = QIcon::fromTheme("kobble");
    EXPECT_FALSE(found.isNull());
    EXPECT_EQ(found.pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(QString::fromStdString((prefix / "share/icons/hicolor/48x48/apps/kobble.png").string()))
                  .convertToFormat(QImage::Format_ARGB32));
    QIcon::setThemeSearchPaths(searched);
    QIcon::setThemeName(theme);

    const QImage drawn(QString::fromStdString((prefix / "share/icons/hicolor/32x32/apps/kobble.png").string()));
    const auto windows = viewableWindowsTitled(desktop->connection(), "Settings");
    ASSERT_EQ(windows.size(), 1u) << kobble.log();
    const auto icons = windowIcons(desktop->connection(), windows.front());
    ASSERT_TRUE(icons.contains(16) && icons.contains(32) && icons.contains(128)) << icons.size() << " sizes";
    EXPECT_EQ(icons.at(32), drawn.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(kobble.terminate(), 0) << kobble.log();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
