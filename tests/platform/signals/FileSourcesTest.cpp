/*
 * Exercises the sources that watch folders, using real files in a temporary home and a clock moved
 * by hand. Files are put in place by arrive, the runUntil helper advances the clock and collects
 * events, and the tests compare those events and the snapshot with what was written. Covered are
 * downloads in progress and finished, a folder chosen by the user with a type filter, screenshots
 * recognised by name, and the measured size of the downloads folder.
 */
#include "platform/signals/files/DownloadsSizeSource.hpp"
#include "platform/signals/files/DownloadsSource.hpp"
#include "platform/signals/files/FolderSource.hpp"
#include "platform/signals/files/ScreenshotsSource.hpp"

#include "platform/signals/fixtures/HubRig.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using signals::SignalEvent;

// A home folder with the usual user folders.
struct Home {
    // Has to stay the first member: the paths below are built from it in declaration order. The
    // folder and its contents are deleted along with this object.
    QTemporaryDir dir;
    fs::path home{dir.path().toStdString()};
    fs::path downloads{home / "Downloads"};
    fs::path shots{home / "Pictures" / "Screenshots"};

    Home() {
        fs::create_directories(downloads);
        fs::create_directories(shots);
    }
    // The .config folder is named but not created, so there are no settings in it and the default
    // folder names have to apply.
    UserFolders folders() const { return UserFolders(home, home / ".config"); }
};

// A file that appears whole in `folder`, by a rename from a hidden name.
void arrive(const fs::path& folder, const std::string& name, std::size_t bytes) {
    // The hidden name is in the same folder, so the rename stays on one file system and the file
    // shows up under its final name with all its bytes.
    const fs::path hidden = folder / (".incoming-" + name);
    // The stream is a temporary, closed at the end of this statement; the bytes are therefore
    // written out before the rename.
    std::ofstream(hidden) << std::string(bytes, 'x');
    fs::rename(hidden, folder / name);
}

// Moves the clock a second at a time (the folder scan waits on inotify) until `done` holds.
template <class Source, class Done>
bool runUntil(test::HubRig& rig, Source& source, std::vector<SignalEvent>& seen, Done done) {
    // The limit is 10 seconds of real time, because file notices come from the kernel and do not
    // follow the manual clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        rig.clock.advance(1);
        source.drain();
        // Taking the events empties the rig's queue, so they are gathered in seen, where done and
        // the later checks can find them.
        for (SignalEvent& event : rig.events.takeAll()) seen.push_back(std::move(event));
        if (done()) return true;
    }
    return false;
}

TEST(DownloadsSource, CountsGrowingDownloadsAndReportsFinishedOnes) {
    Home home;
    test::HubRig rig;
    DownloadsSource downloads(home.folders(), rig.clock);
    downloads.start(rig.hub.handle(), rig.config);
    EXPECT_EQ(rig.snapshot().downloadsAccess, signals::PermissionStatus::granted);

    std::vector<SignalEvent> seen;
    arrive(home.downloads, "film.mkv.part", 10);
    ASSERT_TRUE(runUntil(rig, downloads, seen, [&] { return rig.snapshot().downloadsInProgress == 1; }));
    // Losing the .part ending is what finishes a download. The partial file counted as one in
    // progress but gave no event of its own, so exactly one event is expected after this.
    fs::rename(home.downloads / "film.mkv.part", home.downloads / "film.mkv");
    ASSERT_TRUE(runUntil(rig, downloads, seen, [&] { return !seen.empty(); }));
    ASSERT_EQ(seen.size(), 1u);
    const auto* finished = std::get_if<signals::event::DownloadFinished>(&seen[0]);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->name, "film.mkv");
    EXPECT_EQ(finished->bytes, 10);
    EXPECT_EQ(finished->url, "file://" + (home.downloads / "film.mkv").string());
    EXPECT_EQ(rig.snapshot().downloadsInProgress, 0);

    // Stopped, it reports nothing more.
    downloads.stop();
    arrive(home.downloads, "late.txt", 1);
    // Ten seconds is ample time on the manual clock for a source still running to report late.txt.
    rig.clock.advance(10);
    downloads.drain();
    EXPECT_TRUE(rig.events.takeAll().empty());
}

TEST(DownloadsSource, WithoutADownloadsFolderItStaysQuiet) {
    QTemporaryDir empty;
    test::HubRig rig;
    DownloadsSource downloads(UserFolders(empty.path().toStdString(), empty.path().toStdString()), rig.clock);
    downloads.start(rig.hub.handle(), rig.config);
    downloads.drain();
    // Equal to a default snapshot, so not even the access status was touched. No timer is waiting
    // either, which means the source does not keep looking for the folder.
    EXPECT_EQ(rig.snapshot(), signals::SignalSnapshot());
    EXPECT_EQ(rig.clock.waiting(), 0u);
}

TEST(FolderSource, ReportsTheChosenTypesAndTakesNewSettingsWhole) {
    Home home;
    const fs::path folder = home.home / "Exports";
    fs::create_directories(folder);
    test::HubRig rig;
    rig.config.folderBookmark = FolderSource::bookmark(folder);
    // On this platform the bookmark is simply the folder's path as text.
    ASSERT_EQ(rig.config.folderBookmark, folder.string());
    rig.config.folderFileTypes = {"png"};
    FolderSource source(rig.clock);
    source.start(rig.hub.handle(), rig.config);

    std::vector<SignalEvent> seen;
    arrive(folder, "Shot.PNG", 3);
    arrive(folder, "shot.jpeg", 3);
    ASSERT_TRUE(runUntil(rig, source, seen, [&] { return !seen.empty(); }));
    // The loop above ends at the first event. Another ten seconds give shot.jpeg the chance to
    // turn up, so the count of one really shows that it was filtered out.
    rig.clock.advance(10);
    source.drain();
    for (SignalEvent& event : rig.events.takeAll()) seen.push_back(std::move(event));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(std::get<signals::event::FolderFileReady>(seen[0]).name, "Shot.PNG");

    // Upper-case types match nothing, since extensions are compared lower-cased.
    rig.config.folderFileTypes = {"PNG"};
    source.reconfigure(rig.config);
    arrive(folder, "Other.png", 3);
    // Changes the test's copy alone; the source keeps the PNG setting until reconfigure is called.
    // An empty list lets every type through, which is why new.txt is reported later.
    rig.config.folderFileTypes = {};
    arrive(folder, "any.txt", 3);
    source.reconfigure(rig.config); // both files are already there now: known, never reported
    arrive(folder, "new.txt", 4);
    seen.clear();
    ASSERT_TRUE(runUntil(rig, source, seen, [&] { return !seen.empty(); }));
    rig.clock.advance(10);
    source.drain();
    for (SignalEvent& event : rig.events.takeAll()) seen.push_back(std::move(event));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(std::get<signals::event::FolderFileReady>(seen[0]).name, "new.txt");

    EXPECT_EQ(FolderSource::bookmark(folder / "new.txt"), std::nullopt) << "a file is no folder";
}

TEST(FolderSource, AFolderThatIsNotThereIsNotWatched) {
    Home home;
    test::HubRig rig;
    rig.config.folderBookmark = (home.home / "gone").string();
    FolderSource source(rig.clock);
    source.start(rig.hub.handle(), rig.config);
    source.drain();
    // A missing folder leaves no timer behind, so nothing would pick it up if it were created
    // later.
    EXPECT_EQ(rig.clock.waiting(), 0u);
    EXPECT_EQ(rig.snapshot(), signals::SignalSnapshot());
}

TEST(ScreenshotsSource, OnlyImagesNamedAsScreenshotsCount) {
    // Two conditions must both hold: the word screenshot somewhere in the name, in upper or lower
    // case, and an image extension. The last three names each miss one of them, the final one
    // having no extension at all.
    const std::vector<std::pair<std::string, bool>> names{
        {"Screenshot from 2026-12-18 09-00-00.png", true},
        {"Screenshot_20261218_090000.PNG", true},
        {"my screenshot.jpeg", true},
        {"screenshot.webp", true},
        {"holiday.png", false},
        {"Screenshot notes.txt", false},
        {"Screenshot", false},
    };
    for (const auto& [name, expected] : names) EXPECT_EQ(ScreenshotsSource::isScreenCapture(name), expected) << name;
}

TEST(ScreenshotsSource, WatchesThePicturesScreenshotsFolderUnlessTheSettingsNameOne) {
    Home home;
    test::HubRig rig;
    ScreenshotsSource shots(home.folders(), rig.clock);
    shots.start(rig.hub.handle(), rig.config);
    std::vector<SignalEvent> seen;
    arrive(home.shots, "holiday.png", 5);
    arrive(home.shots, "Screenshot from today.png", 5);
    ASSERT_TRUE(runUntil(rig, shots, seen, [&] { return !seen.empty(); }));
    // The holiday picture arrived first in the same folder, so finding the screenshot at index 0
    // shows that the other was passed over.
    EXPECT_EQ(std::get<signals::event::ScreenshotReady>(seen.at(0)).name, "Screenshot from today.png");

    const fs::path chosen = home.home / "Grabs";
    fs::create_directories(chosen);
    rig.config.screenshotsBookmark = chosen.string();
    // Switches the running source to the folder named in the settings, without a stop and a new
    // start.
    shots.reconfigure(rig.config);
    arrive(chosen, "screenshot-2.png", 6);
    seen.clear();
    ASSERT_TRUE(runUntil(rig, shots, seen, [&] { return !seen.empty(); }));
    // Six bytes mark the file from the chosen folder, as those in the default one had five.
    EXPECT_EQ(std::get<signals::event::ScreenshotReady>(seen.at(0)).bytes, 6);
}

TEST(DownloadsSizeSource, MeasuresTheDownloadsFolder) {
    Home home;
    std::ofstream(home.downloads / "big.iso") << std::string(20000, 'x');
    std::ofstream(home.downloads / "empty.txt");
    test::HubRig rig;
    // The time of measuring comes from this function instead of the system clock, so measuredAt
    // can be compared exactly.
    DownloadsSizeSource size(home.folders(), rig.clock, [] { return core::Date::fromSeconds(1234); });
    size.start(rig.hub.handle(), rig.config);
    // A tenth of a second is enough to set off the first measurement, and the drain lets it finish
    // before the snapshot is read.
    rig.clock.advance(0.1);
    size.drain();
    const auto measured = rig.snapshot().downloadsSize;
    ASSERT_TRUE(measured);
    EXPECT_EQ(measured->files, 2);
    EXPECT_EQ(measured->largestName, "big.iso");
    // A lower bound, so a figure for the disk space taken up, which can exceed the 20000 bytes
    // written, passes as well.
    EXPECT_GE(measured->largestBytes, 20000);
    EXPECT_EQ(measured->measuredAt, core::Date::fromSeconds(1234));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
