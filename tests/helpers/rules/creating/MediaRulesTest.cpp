/*
 * Feeds memory, exported-file and disk-space situations to three rules and checks which alerts
 * come back and when. A RuleFixture takes over a rule; a test then sets its snapshot and options
 * and calls pass with a time and, for exports, the events of that moment. The rule lives on
 * between passes, so the order of calls within a test matters: an earlier alert or look can decide
 * whether a later pass stays silent. Table cases build a fresh fixture, so nothing told in one
 * case can silence the next.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/creating/ExportRule.hpp"
#include "helpers/rules/creating/MemoryRule.hpp"
#include "helpers/rules/creating/RecordingRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

TEST(MemoryRule, WaitsOutAWarningButNotCriticalPressureAndSpeaksOnceAnHour) {
    RuleFixture memory(std::make_unique<MemoryRule>());
    memory.snapshot.memoryPressure = signals::MemoryPressure::warning;
    // Without memoryPressureSince there is no age to measure, so a warning stays silent until its
    // start is known.
    EXPECT_TRUE(memory.pass(at()).empty()) << "no start of the pressure";
    memory.snapshot.memoryPressureSince = at();
    // The wait runs from the start of the pressure and includes its end: 299 s is too short, 300 s
    // is enough.
    EXPECT_TRUE(memory.pass(at(299)).empty());
    const auto alerts = memory.pass(at(300));
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].dedupeKey, "mem-" + hoursStamp(at(300)));
    EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 1800);

    memory.snapshot.memoryPressure = signals::MemoryPressure::critical;
    memory.snapshot.memoryPressureSince = at(3000);
    // The last alert came at 300, so this pass is 2999 s after it, while the one at 3900 is
    // exactly 3600 s after it and may speak again.
    EXPECT_TRUE(memory.pass(at(3000 + 299)).empty()) << "within the hour";
    EXPECT_EQ(memory.pass(at(3900)).size(), 1U) << "critical counts at once";
    memory.snapshot.memoryPressure = signals::MemoryPressure::normal;
    EXPECT_TRUE(memory.pass(at(9000)).empty());
}

TEST(ExportRule, BringsFilesOfTheChosenType) {
    const signals::SignalEvent movie =
        signals::event::FolderFileReady{"Cut.MOV", "file:///home/u/Out/Cut.MOV", 1'500'000'000};
    const signals::SignalEvent photo =
        signals::event::FolderFileReady{"a b.png", "file:///home/u/Out/a%20b.png", 2'000};
    const signals::SignalEvent bare =
        signals::event::FolderFileReady{"notes", "file:///home/u/Out/notes", 10};
    // Keys hold the decoded path, so %20 in the URL becomes a space. Cut.MOV counts as video
    // despite its capitals, and the file without an extension passes with Any or an empty choice
    // but not with a named type.
    const struct {
        std::string types;
        std::vector<std::string> keys;
    } cases[] = {
        {"Images", {"export-/home/u/Out/a b.png"}},
        {"Video", {"export-/home/u/Out/Cut.MOV"}},
        {"Audio", {}},
        {"Any", {"export-/home/u/Out/Cut.MOV", "export-/home/u/Out/a b.png", "export-/home/u/Out/notes"}},
        {"", {"export-/home/u/Out/Cut.MOV", "export-/home/u/Out/a b.png", "export-/home/u/Out/notes"}},
    };
    for (const auto& c : cases) {
        RuleFixture exports(std::make_unique<ExportRule>());
        exports.options = {{"types", c.types}};
        // This is a different event type: by its name x.mov would suit Video, yet no expected list
        // holds it.
        const signals::SignalEvent download = signals::event::DownloadFinished{"x.mov", "file:///x.mov", 1};
        EXPECT_EQ(keysOf(exports.pass(at(), {movie, download, photo, bare})), c.keys) << c.types;
    }

    RuleFixture exports(std::make_unique<ExportRule>());
    const auto alerts = exports.pass(at(), {movie});
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].params.at("fileName"), "Cut.MOV");
    EXPECT_EQ(alerts[0].card.title, "Cut.MOV is ready");
    ASSERT_EQ(alerts[0].card.actions.size(), 2U);
    EXPECT_EQ(alerts[0].card.actions[0].url, "file:///home/u/Out/Cut.MOV");
    EXPECT_EQ(alerts[0].card.actions[1].url, "file:///home/u/Out/Cut.MOV");
    EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 3600);
}

TEST(RecordingRule, MinutesLeftDependOnTheQuality) {
    // 166 minutes from 10 GB comes to about 60 MB a minute. "ProRes 4K" contains the text "4K" but
    // must not get its rate: 1 minute against 29.
    EXPECT_EQ(RecordingRule::minutesLeft(10'000'000'000, "1080p"), 166);
    EXPECT_EQ(RecordingRule::minutesLeft(10'000'000'000, "ProRes 4K"), 1);
    EXPECT_EQ(RecordingRule::minutesLeft(10'000'000'000, "4K"), 29);
    EXPECT_EQ(RecordingRule::minutesLeft(0, "1080p"), 0);
}

TEST(RecordingRule, WarnsOncePerSessionWhenTheDiskHoldsLessThanTheLimit) {
    // 10 GB at 1080p lasts 166 minutes, which is under 3 hours (180) but not under 2 hours (120).
    // An empty limit gives no warning.
    const struct {
        std::string under;
        bool warned;
    } limits[] = {{"3 hours", true}, {"2 hours", false}, {"", false}};
    for (const auto& c : limits) {
        RuleFixture rec(std::make_unique<RecordingRule>());
        rec.options = {{"apps", "OBS"}, {"quality", "1080p"}, {"under", c.under}};
        rec.snapshot.runningApps = {"obs"};
        rec.snapshot.appLaunchTimes = {{"obs", at(-60)}};
        rec.snapshot.diskFreeBytes = 10'000'000'000;
        const auto alerts = rec.pass(at());
        ASSERT_EQ(alerts.size(), c.warned ? 1U : 0U) << c.under;
        if (!c.warned) continue;
        // The launch time in the key identifies the session, so the same app started again gets a
        // different key.
        EXPECT_EQ(alerts[0].dedupeKey, "rec-" + secondsStamp(at(-60)));
        EXPECT_EQ(alerts[0].params, (TextMap{{"minutes", "166"}, {"quality", "1080p"}}));
        EXPECT_EQ(alerts[0].card.body, "At 1080p. Free up space soon.");
        EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 600);
    }
}

TEST(RecordingRule, LooksEveryTwoMinutesAndANewLaunchIsANewSession) {
    RuleFixture rec(std::make_unique<RecordingRule>());
    rec.options = {{"apps", "OBS"}, {"quality", "1080p"}, {"under", "3 hours"}};
    EXPECT_TRUE(rec.pass(at()).empty()) << "nothing records";
    rec.snapshot.runningApps = {"obs"};
    rec.snapshot.appLaunchTimes = {{"obs", at(-60)}};
    EXPECT_TRUE(rec.pass(at()).empty()) << "no disk size yet; the check still counts";
    rec.snapshot.diskFreeBytes = 10'000'000'000;
    // The disk size is known by now, so this silence shows that the look at 0 was counted although
    // it had nothing to judge.
    EXPECT_TRUE(rec.pass(at(119)).empty()) << "within two minutes of the last check";
    EXPECT_EQ(rec.pass(at(120)).size(), 1U);
    EXPECT_TRUE(rec.pass(at(240)).empty()) << "this session was warned";

    rec.snapshot.runningApps = {};
    // A pass with nothing running must not count as a look: if it did, the pass at 360 would come
    // only 60 s after it and be held back.
    EXPECT_TRUE(rec.pass(at(300)).empty());
    rec.snapshot.runningApps = {"obs"};
    rec.snapshot.appLaunchTimes = {{"obs", at(310)}};
    EXPECT_EQ(keysOf(rec.pass(at(360))), std::vector<std::string>{"rec-" + secondsStamp(at(310))});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
