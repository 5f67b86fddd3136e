/*
 * Runs the debug verbs as a user would type them and checks the answer, and for a frame also the
 * file it leaves behind. Each test gets its own temporary folder, with the verbs confined to a
 * subfolder of it, so that a file written outside the subfolder can be noticed and everything is
 * removed at the end.
 */
#include "stage/shows/ShowWorld.hpp"
#include "core/fixtures/RemoveFolder.hpp"
#include "stage/shows/debug/ShowDebugVerbs.hpp"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using core::debug::DebugVerbs;

struct ShowDebug : ::testing::Test, test::ShowWorld {
    fs::path base;
    std::unique_ptr<DebugVerbs> verbs;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kobble-show-debug-XXXXXX").string();
        // The call replaces the six X's in place, so it needs the string's own writable buffer,
        // and the finished path is read back from the same string.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
        verbs = std::make_unique<DebugVerbs>(core::debug::DebugFolder(base / "debug"));
        addShowDebugVerbs(*verbs, shows, stage);
    }
    void TearDown() override { kobble::test::removeFolder(base); }
};

TEST_F(ShowDebug, TheStatusTellsTheShowItsProgressAndItsPropsOrWhyNoneStarted) {
    EXPECT_EQ(verbs->run({"show-status"}), "no show");
    stage.setHidden(true, HideReason::call);
    EXPECT_FALSE(shows.playShow(contest(), false, 4));
    EXPECT_EQ(verbs->run({"show-status"}),
              "no show (refused: busy: hidden [call], show false, surprise false, scene false, opp false)");
    stage.setHidden(false, HideReason::call);

    ASSERT_TRUE(shows.playShow(contest(), false, 4));
    // The length is in show seconds and the show plays at speed 4, so a quarter of it is the time
    // on the clock. Half of that brings the show to its middle.
    const double length = shows.run()->length / 4;
    clock.advance(length / 2);
    const auto half = verbs->run({"show-status"});
    ASSERT_TRUE(half);
    // The panel moves on every two show seconds; the judge's table and two stations stand.
    EXPECT_TRUE(half->starts_with("contest.bake 4")) << *half;
    EXPECT_TRUE(half->ends_with("% (3 props)")) << *half;
    EXPECT_FALSE(verbs->run({"show-status", "now"}));
}

TEST_F(ShowDebug, AFrameOfTheStripIsWrittenUnderACheckedNameOnly) {
    EXPECT_EQ(verbs->run({"show-frame", "strip.png"}), std::unexpected(std::string("No show is playing.")));
    ASSERT_TRUE(shows.playShow(contest(), false, 4));
    clock.advance(10);
    const auto written = verbs->run({"show-frame", "strip.png"});
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(fs::path(*written), base / "debug" / "strip.png");
    const QImage frame(QString::fromStdString(*written));
    ASSERT_FALSE(frame.isNull());
    const double pt = stage.pointSize();
    // The image has two pixels to a point, so its size is halved before it is compared with the
    // strip and its margin.
    EXPECT_NEAR(frame.width() / 2.0, shows.run()->right - shows.run()->left + 2.4 * pt, 2);
    EXPECT_NEAR(frame.height() / 2.0, 6.6 * pt, 2);
    EXPECT_EQ((fs::status(base / "debug").permissions() & fs::perms::all), fs::perms::owner_all);

    // The name with a zero byte is given its length of 7, as it would otherwise end after "a". The
    // others climb out of the folder, name a subfolder, run too long or have the wrong extension.
    const std::string refused[] = {"../strip.png", "a/b.png", std::string("a\0b.png", 7), std::string(65, 'a') + ".png",
                                   "strip.jpg"};
    for (const std::string& name : refused) {
        EXPECT_FALSE(verbs->run({"show-frame", name})) << name;
    }
    EXPECT_FALSE(verbs->run({"show-frame"}));
    EXPECT_FALSE(fs::exists(base / "strip.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
