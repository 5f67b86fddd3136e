/*
 * Checks how finished downloads and new screenshots end up with a pet: who catches them, when they
 * wait in a queue, and when they are let go again. Each test has one pet and a folder of its own,
 * sends arrival events, and reads back the held item, the queue and what the stage recorded.
 * fetchTick hands out waiting arrivals and fetchedTick drops fetched files. Both take the time as
 * an argument, so a test can ask about a later moment without moving the clock.
 */
#include "app/fixtures/HeldRig.hpp"
#include "signals/SignalEvent.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using namespace heldtest;

// Member order matters: the pet is added before start() builds the held items, and held is
// destroyed before the rig it was started from. The random UUID in the folder name keeps runs at
// the same time out of each other's files.
struct Fetching {
    Rig rig;
    core::Uuid miso = rig.f.add("Miso");
    std::unique_ptr<LiveHeldItems> held = rig.start();
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kobble-fetch-" + core::Uuid::random().text());

    Fetching() { std::filesystem::create_directories(folder); }
    ~Fetching() {
        // The error_code overload is used because a throw from a destructor would end the whole
        // test run.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string file(const std::string& name) {
        const auto path = (folder / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the file is complete before its path is returned.
        std::ofstream(path) << "contents of " << name;
        return path;
    }
    void download(const std::string& name) {
        // file() runs while the event is being built, so the file exists by the time fetchIfWanted
        // sees it.
        held->fetchIfWanted(signals::event::DownloadFinished{.name = name, .url = "file://" + file(name), .bytes = 20});
    }
    core::Date now() const { return rig.f.clock->now(); }
    const HeldItem* item() const { return held->heldItem(miso); }
};

TEST(HeldFetching, AFreePetCatchesADownloadAndItsCardIsClaimed) {
    Fetching t;
    // The space goes into the URL unescaped, and the path held must still be the one on disk.
    t.download("report final.pdf");
    ASSERT_NE(t.item(), nullptr);
    const auto path = (t.folder / "report final.pdf").string();
    EXPECT_EQ(t.item()->paths, std::vector{path});
    EXPECT_EQ(t.item()->source, HeldSource::download);
    EXPECT_EQ(t.item()->expiresAt, t.now().adding(1800));
    EXPECT_EQ(t.rig.stage.lastLine(), "fetch.download");
    EXPECT_TRUE(t.rig.stage.props.contains(t.miso));

    EXPECT_TRUE(t.held->takeFetchClaim("dl-" + path)) << "the downloads helper's card for it is not shown";
    EXPECT_FALSE(t.held->takeFetchClaim("dl-" + path)) << "the claim is spent once";
}

TEST(HeldFetching, AFileFliesToItsPetWhoHoldsItOnceCaughtAndIsThrownNoOtherMeanwhile) {
    Fetching t;
    // With catchesFly set, the stage keeps each landing callback in inFlight, and the catch
    // happens only when the test calls it.
    t.rig.stage.catchesFly = true;
    t.download("first.pdf");
    ASSERT_EQ(t.rig.stage.thrown.size(), 1u);
    EXPECT_EQ(t.rig.stage.thrown[0].first, t.miso);
    EXPECT_EQ(t.rig.stage.thrown[0].second.kind, stage::HeldProp::Kind::file);
    EXPECT_EQ(t.item(), nullptr) << "still in the air";
    EXPECT_TRUE(t.rig.stage.said.empty());
    EXPECT_TRUE(t.held->takeFetchClaim("dl-" + (t.folder / "first.pdf").string()))
        << "claimed at the throw, before the downloads helper sees it";

    t.download("second.pdf");
    EXPECT_EQ(t.rig.stage.thrown.size(), 1u) << "the only pet is busy catching";
    EXPECT_EQ(t.held->fetchQueue().size(), 1u);

    // Running the stored callback is the landing, and only now does the pet hold the file and
    // speak.
    t.rig.stage.inFlight[0]();
    ASSERT_NE(t.item(), nullptr);
    EXPECT_EQ(t.item()->paths, std::vector{(t.folder / "first.pdf").string()});
    EXPECT_EQ(t.rig.stage.lastLine(), "fetch.download");
}

TEST(HeldFetching, ACatchLandingAfterTheItemsAreGoneDoesNothing) {
    Fetching t;
    t.rig.stage.catchesFly = true;
    t.download("late.pdf");
    // The held items are destroyed while the stage still keeps their landing callback, so that
    // callback must notice its owner is gone before it touches anything.
    t.held.reset();
    t.rig.stage.inFlight[0]();
    EXPECT_TRUE(t.rig.stage.said.empty());
    EXPECT_TRUE(t.rig.stage.props.empty());
}

TEST(HeldFetching, WhatIsNotWantedOrAlreadyGoneIsNotFetched) {
    Fetching t;
    t.held->fetchIfWanted(signals::event::ScreenshotReady{.name = "shot.png", .url = "file://" + t.file("shot.png")});
    EXPECT_EQ(t.item(), nullptr) << "no screenshots folder chosen";
    t.rig.fetchDownloads = false;
    t.download("a.zip");
    EXPECT_EQ(t.item(), nullptr) << "fetching downloads is off";
    t.rig.fetchDownloads = true;
    // The URL is built by hand because download() would create the file first.
    t.held->fetchIfWanted(signals::event::DownloadFinished{.name = "gone.zip", .url = "file://" + (t.folder / "gone.zip").string()});
    EXPECT_EQ(t.item(), nullptr);
    EXPECT_TRUE(t.held->fetchQueue().empty()) << "a file already gone is dropped without a word";
    EXPECT_TRUE(t.rig.stage.said.empty());

    t.rig.doors.settings.screenshotsFolder = t.folder.string();
    t.held->fetchIfWanted(signals::event::ScreenshotReady{.name = "shot.png", .url = "file://" + t.file("shot.png")});
    ASSERT_NE(t.item(), nullptr);
    EXPECT_EQ(t.item()->source, HeldSource::screenshot);
    EXPECT_EQ(t.rig.stage.lastLine(), "fetch.screenshot");
}

TEST(HeldFetching, ArrivalsWaitWhileQuietKeepingTheNewestFourForFifteenMinutes) {
    Fetching t;
    t.rig.quiet = true;
    for (const auto* name : {"1.zip", "2.zip", "3.zip", "4.zip", "5.zip"}) {
        // Spacing the arrivals gives each its own age: after the loop 1.zip is 50 s old, 3.zip 30
        // s and 5.zip 10 s.
        t.download(name);
        t.rig.f.advance(10);
    }
    ASSERT_EQ(t.held->fetchQueue().size(), 4u);
    EXPECT_EQ(t.held->fetchQueue().front().name, "2.zip");
    t.held->fetchTick(t.now());
    EXPECT_EQ(t.item(), nullptr) << "nothing is caught while the pets keep quiet";

    t.rig.quiet = false;
    t.rig.stage.hidden = true;
    t.held->fetchTick(t.now());
    EXPECT_EQ(t.item(), nullptr) << "nor while the stage is hidden";
    t.rig.stage.hidden = false;
    t.held->fetchTick(t.now());
    ASSERT_NE(t.item(), nullptr);
    EXPECT_EQ(t.item()->title, "2.zip") << "the oldest waiting comes first";
    EXPECT_EQ(t.held->fetchQueue().size(), 3u) << "the one pet is busy now; the rest wait";
    EXPECT_FALSE(t.held->takeFetchClaim("dl-" + (t.folder / "3.zip").string())) << "claimed only once caught";

    t.rig.f.advance(900 - 30); // 3.zip arrived 900 s ago, 4.zip and 5.zip later
    t.held->fetchTick(t.now());
    EXPECT_EQ(t.held->fetchQueue().size(), 3u);
    // An age of exactly 900 s was still kept. At 901 s 3.zip is dropped, while 4.zip is at 891 s
    // and stays. The pet is still busy with 2.zip, so the queue can shrink here only through age.
    t.rig.f.advance(1);
    t.held->fetchTick(t.now());
    ASSERT_EQ(t.held->fetchQueue().size(), 2u);
    EXPECT_EQ(t.held->fetchQueue().front().name, "4.zip");
}

TEST(HeldFetching, FetchedFilesAreLetGoWhenGoneOrOldUnlessPromisedBack) {
    Fetching t;
    t.download("old.zip");
    // One second short of the 1800 s expiry keeps the file, and the expiry second itself lets it
    // go.
    t.held->fetchedTick(t.now().adding(1799));
    EXPECT_NE(t.item(), nullptr);
    t.rig.quiet = true;
    t.rig.stage.said.clear();
    t.held->fetchedTick(t.now().adding(1800));
    EXPECT_EQ(t.item(), nullptr) << "let go while quiet too";
    EXPECT_TRUE(t.rig.stage.said.empty()) << "but without a word";
    EXPECT_FALSE(t.rig.stage.props.contains(t.miso));

    t.rig.quiet = false;
    t.download("promised.zip");
    const auto promised = t.item()->id;
    t.held->scheduleBringBack(promised, t.now().adding(7200), std::nullopt);
    t.held->fetchedTick(t.now().adding(1800));
    EXPECT_NE(t.item(), nullptr) << "a promise to bring it back outlives the half hour";
    t.held->letGo(promised);

    t.rig.quiet = false;
    t.download("moved.zip");
    std::filesystem::remove(t.folder / "moved.zip");
    t.rig.stage.effects.clear();
    // The tick uses the present time, so it is the missing file and not its age that ends the
    // hold. That case is spoken about, unlike the expiry during quiet above.
    t.held->fetchedTick(t.now());
    EXPECT_EQ(t.item(), nullptr);
    EXPECT_EQ(t.rig.stage.lastLine(), "fetch.gone");
    EXPECT_EQ(t.rig.stage.effects, std::vector{brain::StageEffect::hearts});

    // This item comes from the clipboard and was not fetched, so neither its missing file nor two
    // hours of age may end the hold.
    t.rig.clipboard->content = {.files = {t.file("mine.txt")}};
    ASSERT_TRUE(t.held->holdCopied(t.miso));
    std::filesystem::remove(t.folder / "mine.txt");
    t.held->fetchedTick(t.now().adding(7200));
    EXPECT_NE(t.item(), nullptr) << "the user's own things are never let go here";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
