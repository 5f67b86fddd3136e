/*
 * Runs UserFolders and FolderSize on real files in temporary directories, so the results do not
 * depend on the home folder of whoever runs the tests. The folder tests write a user-dirs.dirs
 * file through a small rig, create or leave out the folders it names, and ask a new UserFolders
 * each time. The size test builds one tree of visible, hidden and linked files and measures it
 * with and without a depth limit.
 */
#include "platform/signals/files/FolderSize.hpp"
#include "platform/signals/files/UserFolders.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// Members are initialised in the order they stand: home is built from dir and config from home, so
// moving one up would use a path that does not exist yet.
struct HomeRig {
    QTemporaryDir dir;
    fs::path home{dir.path().toStdString()};
    fs::path config{home / ".config"};

    HomeRig() { fs::create_directories(config); }
    // Opening the stream truncates the file, so a second call replaces the earlier text. The
    // temporary stream closes with the statement, before folders() can read.
    void dirs(const std::string& text) const { std::ofstream(config / "user-dirs.dirs") << text; }
    UserFolders folders() const { return UserFolders(home, config); }
};

TEST(UserFolders, ReadsTheNamedFolderAsXdgUserDirDoes) {
    HomeRig rig;
    fs::create_directories(rig.home / "Téléchargements");
    fs::create_directories(rig.home / "My \"Pics\"");
    fs::create_directories(rig.home / "Downloads");
    rig.dirs("# written by xdg-user-dirs-update\n"
             "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
             "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
             "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n"
             "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n");
    // Both named folders exist, so the order of the lines alone decides.
    EXPECT_EQ(rig.folders().downloads(), rig.home / "Téléchargements") << "the last line wins";
    EXPECT_EQ(rig.folders().pictures(), rig.home / "My \"Pics\"");
}

TEST(UserFolders, FallsBackOnlyWhenNothingIsNamedAndGivesOnlyExistingFolders) {
    HomeRig rig;
    EXPECT_EQ(rig.folders().downloads(), std::nullopt) << "no file, no ~/Downloads";
    fs::create_directories(rig.home / "Downloads");
    EXPECT_EQ(rig.folders().downloads(), rig.home / "Downloads");

    rig.dirs("XDG_DOWNLOAD_DIR=\"$HOME/\"\nXDG_PICTURES_DIR=\"/nonexistent/pictures\"\n");
    // ~/Downloads exists by now, so the empty answer shows that no fallback took place.
    EXPECT_EQ(rig.folders().downloads(), std::nullopt) << "set to home means switched off";
    EXPECT_EQ(rig.folders().pictures(), std::nullopt);

    rig.dirs("XDG_DOWNLOAD_DIR=relative/path\nXDG_DOWNLOAD_DIR=\"unclosed\n");
    EXPECT_EQ(rig.folders().downloads(), rig.home / "Downloads") << "lines xdg-user-dir refuses name nothing";

    std::ofstream(rig.home / "file") << "x";
    EXPECT_EQ(existingFolder(rig.home / "file"), std::nullopt);
    EXPECT_EQ(existingFolder("relative"), std::nullopt);
    EXPECT_EQ(existingFolder(rig.home), rig.home);
}

TEST(FolderSize, CountsRegularFilesAtAnyDepthSkippingHiddenOnesAndLinks) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "sub" / "deeper");
    fs::create_directories(root / ".cache");
    std::ofstream(root / "empty.txt");
    std::ofstream(root / "a.bin") << std::string(10000, 'a');
    std::ofstream(root / "sub" / "deeper" / "b.bin") << std::string(30000, 'b');
    std::ofstream(root / ".cache" / "c.bin") << std::string(50000, 'c');
    fs::create_symlink(root / ".cache" / "c.bin", root / "link.bin");

    const auto size = FolderSize::measure(root);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->files, 3);
    EXPECT_EQ(size->largestName, "b.bin");
    EXPECT_GE(size->largestBytes, 30000);
    // The visible files hold 10000 + 30000 = 40000 bytes. Bounds in place of an exact sum let the
    // measured size exceed the content lengths.
    EXPECT_GE(size->bytes, size->largestBytes + 10000);
    EXPECT_LT(size->bytes, size->largestBytes + 50000) << "the hidden and the linked file count nothing";

    // Depth 0 stays in root itself: empty.txt and a.bin count, b.bin two folders down does not.
    const auto shallow = FolderSize::measure(root, 0);
    ASSERT_TRUE(shallow);
    EXPECT_EQ(shallow->files, 2);
    EXPECT_EQ(FolderSize::measure(root / "missing"), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
