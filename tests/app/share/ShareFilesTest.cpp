/*
 * Checks on real temporary folders how shared files are written and how a copy is saved for the
 * user. ShareFolder::under makes a private folder below a root, or refuses; write and file then
 * place checked names in it, and the folder goes when its owner does. saveCopy puts a finished
 * file at a destination, new or existing, and must leave nothing half done when it fails. The
 * helpers read contents and modes back from disk.
 */
#include "app/share/SaveCopy.hpp"
#include "app/share/ShareFolder.hpp"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so a comparison with real text fails
// rather than throws.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    return read.str();
}

void writeText(const fs::path& file, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file when
    // the function returns.
    std::ofstream(file, std::ios::binary) << text;
}

unsigned mode(const fs::path& path) {
    // lstat describes a link itself, not its target. The struct starts zeroed, so a failed call
    // gives mode 0, which matches no expected value. The mask drops the file type bits.
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(ShareFolder, EachSheetWritesInAPrivateFolderOfItsOwnThatGoesWithIt) {
    QTemporaryDir runtime;
    const fs::path root = runtime.path().toStdString();
    // Outlives the block below, so the path can still be checked after the sheets are gone.
    fs::path first;
    {
        auto sheet = ShareFolder::under(root);
        ASSERT_TRUE(sheet) << sheet.error();
        // The second sheet finds Kobble and share already there and must accept them while getting
        // a folder of its own.
        auto other = ShareFolder::under(root);
        ASSERT_TRUE(other) << other.error();
        EXPECT_NE(sheet->path(), other->path());
        first = sheet->path();
        for (const auto& level : {root / "Kobble", root / "Kobble" / "share", first})
            EXPECT_EQ(mode(level), 0700u);
        EXPECT_EQ(first.parent_path(), root / "Kobble" / "share");

        const std::string png = "picture bytes";
        const auto written = sheet->write("Kobble episode.png", png);
        ASSERT_TRUE(written) << written.error();
        EXPECT_EQ(*written, first / "Kobble episode.png");
        EXPECT_EQ(contents(*written), png);
        EXPECT_EQ(mode(*written), 0600u);
        // Asking again replaces the file: a video writer finds nothing there.
        const auto again = sheet->file("Kobble episode.png");
        ASSERT_TRUE(again);
        EXPECT_FALSE(fs::exists(*again));

        ASSERT_TRUE(sheet->write("Kobble week.png", png));
        // Moving hands over the folder: neither the move nor the end of the emptied sheet may
        // delete it early. It goes when its last owner leaves the block.
        ShareFolder moved = std::move(*sheet);
        EXPECT_TRUE(fs::exists(first / "Kobble week.png"));
    }
    EXPECT_FALSE(fs::exists(first));
    // The shared parent stays, but both sheets' own folders are gone from it.
    EXPECT_TRUE(fs::is_empty(root / "Kobble" / "share"));
}

TEST(ShareFolder, NamesAreChecked) {
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"Kobble episode.png", true},
        {"Kobble moment (square).mp4", true},
        {"Kobble moment story-night-true-false.mp4", true},
        {"../Kobble.png", false},
        {"a/b.png", false},
        {".hidden.png", false},
        {" Kobble.png", false},
        {".png", false},
        {"Kobble.mov", false},
        {"Kobble.png.sh", false},
        {"Kobble\n.png", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShareFolder::isPlainName(c.name), c.plain) << c.name;
    // The limit covers the name without its suffix: 80 letters plus .png pass at 84 characters,
    // and one more letter fails.
    EXPECT_FALSE(ShareFolder::isPlainName(std::string(81, 'a') + ".png"));
    EXPECT_TRUE(ShareFolder::isPlainName(std::string(80, 'a') + ".png"));

    QTemporaryDir runtime;
    auto sheet = ShareFolder::under(runtime.path().toStdString());
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->write("../escape.png", std::string("x")));
    // This is where the name would have landed, one level above the sheet's folder.
    EXPECT_FALSE(fs::exists(sheet->path().parent_path() / "escape.png"));
}

TEST(ShareFolder, APlantedLinkOrAnOpenFolderIsNeverWrittenThrough) {
    // Kobble is made owner-only first, so that a refusal can come only from what is planted at
    // share. The modes are set with chmod because those of new folders are cut by the umask: with
    // 022, a folder meant to be 0777 would end up 0755.
    const auto plant = [](const fs::path& root, const fs::path& elsewhere, bool linkShare, bool openShare) {
        fs::create_directory(root / "Kobble");
        ::chmod((root / "Kobble").c_str(), 0700);
        if (linkShare) fs::create_directory_symlink(elsewhere, root / "Kobble" / "share");
        if (openShare) {
            fs::create_directory(root / "Kobble" / "share");
            ::chmod((root / "Kobble" / "share").c_str(), 0777);
        }
    };
    const struct {
        const char* what;
        bool linkTop, linkShare, openShare;
    } cases[] = {
        {"Kobble is a link", true, false, false},
        {"share is a link", false, true, false},
        {"share is open to everybody", false, false, true},
    };
    for (const auto& c : cases) {
        QTemporaryDir runtime, elsewhere;
        const fs::path root = runtime.path().toStdString();
        const fs::path target = elsewhere.path().toStdString();
        if (c.linkTop)
            fs::create_directory_symlink(target, root / "Kobble");
        else
            plant(root, target, c.linkShare, c.openShare);
        EXPECT_FALSE(ShareFolder::under(root)) << c.what;
        // For the two link cases this shows that nothing was created through the link before the
        // refusal. In the third case nothing points here.
        EXPECT_TRUE(fs::is_empty(target)) << c.what;
    }

    // A link planted where a file goes is removed, and what it pointed at stays as it was.
    QTemporaryDir runtime, elsewhere;
    auto sheet = ShareFolder::under(runtime.path().toStdString());
    ASSERT_TRUE(sheet);
    const fs::path victim = fs::path(elsewhere.path().toStdString()) / "victim.txt";
    writeText(victim, "keep me");
    // Planted after the sheet exists, so the check has to happen at the time of writing.
    fs::create_symlink(victim, sheet->path() / "Kobble week.png");
    ASSERT_TRUE(sheet->write("Kobble week.png", std::string("png")));
    EXPECT_EQ(contents(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(sheet->path() / "Kobble week.png"));
}

TEST(ShareFolder, WithoutARuntimeFolderThereIsNone) {
    const char* kept = std::getenv("XDG_RUNTIME_DIR");
    // Copied, because setenv below may invalidate the pointer that getenv returned.
    const std::string saved = kept ? kept : "";
    for (const char* value : {"", "relative/folder"}) {
        ::setenv("XDG_RUNTIME_DIR", value, 1);
        EXPECT_FALSE(ShareFolder::forUser()) << value;
    }
    // The environment belongs to the whole process, so later tests need the old state back, and
    // unset is not the same as empty.
    if (kept)
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

// Each test gets a new object and so a new folder. The three members build on each other and must
// keep this order.
struct SaveCopyTest : ::testing::Test {
    QTemporaryDir folder;
    fs::path dir = folder.path().toStdString();
    fs::path source = dir / "source.mp4";

    void SetUp() override { writeText(source, "new video"); }
    // The hidden copies saveCopy may leave beside the destination.
    int hiddenCopies() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            count += entry.path().filename().string().ends_with(".kobble-save") ? 1 : 0;
        return count;
    }
};

TEST_F(SaveCopyTest, CopiesToANewPlaceOrReplacesTheOldFileWhole) {
    for (const bool existing : {false, true}) {
        const fs::path destination = dir / (existing ? "old.mp4" : "new.mp4");
        // The old text has 30 bytes and the new one 9, so overwriting without cutting the file
        // would leave a visible tail.
        if (existing) writeText(destination, "an older and longer video file");
        ASSERT_TRUE(saveCopy(source, destination)) << existing;
        EXPECT_EQ(contents(destination), "new video") << existing;
        EXPECT_EQ(contents(source), "new video") << existing;
    }
    EXPECT_EQ(hiddenCopies(), 0);
}

// The clip is made owner-only in the private share folder; the copy the user saves is made as their
// other files are, as the picture saved beside it is.
TEST_F(SaveCopyTest, TheSavedCopyTakesTheUsersModeNotThePrivateSources) {
    fs::permissions(source, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    // New files start from 0666, and a umask of 022 leaves 0644. That is the mode expected below,
    // although the source is 0600.
    const mode_t before = ::umask(022);
    for (const bool existing : {false, true}) {
        const fs::path destination = dir / (existing ? "kept.mp4" : "fresh.mp4");
        if (existing) writeText(destination, "an older video");
        ASSERT_TRUE(saveCopy(source, destination)) << existing;
        EXPECT_EQ(fs::status(destination).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read)
            << existing;
    }
    ::umask(before);
}

TEST_F(SaveCopyTest, AFailedReplacementLeavesNoHiddenCopy) {
    // A folder with something in it cannot be replaced by a file.
    const fs::path destination = dir / "taken.mp4";
    fs::create_directory(destination);
    writeText(destination / "inside.txt", "x");
    EXPECT_FALSE(saveCopy(source, destination));
    // The failure must also clean up any copy already made beside the destination.
    EXPECT_EQ(hiddenCopies(), 0);
    EXPECT_TRUE(fs::is_directory(destination));

    EXPECT_FALSE(saveCopy(dir / "missing.mp4", dir / "elsewhere.mp4"));
    // The missing parent folder is not created; saving there fails.
    EXPECT_FALSE(saveCopy(source, dir / "no such folder" / "x.mp4"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
