/*
 * Tests four rules through RuleFixture: low disk space, an external drive to eject, finished
 * downloads and a long uptime. Each test of a rule's timing or choice sets the options and the
 * snapshot, runs passes and compares the alerts. Clock times lie on 18 December 2026 unless a day
 * offset is given, and the dated keys are built on that. Rules that speak once a day or look at
 * intervals remember earlier passes, so the order of passes counts; the last test checks only the
 * wording of a title in other languages.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/device/DiskRule.hpp"
#include "helpers/rules/device/DownloadsRule.hpp"
#include "helpers/rules/device/DriveRule.hpp"
#include "helpers/rules/device/RestartRule.hpp"
#include "content/fixtures/ShippedLanguage.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

// 52.4 GB free of 500 GB is 89.52% used, and both figures are given as whole numbers, 52 and 89.
// 9:29 falls within the half hour begun at 9:00, while 15:00 is past it and quiet only because the
// day's warning is out.
TEST(DiskRule, LooksEveryHalfHourAndWarnsOnceADay) {
    RuleFixture disk(std::make_unique<DiskRule>());
    disk.options = {{"below", "100 GB"}};
    EXPECT_TRUE(disk.pass(clock(8, 59)).empty()) << "not measured yet";

    disk.snapshot.diskFreeBytes = 52'400'000'000;
    disk.snapshot.diskTotalBytes = 500'000'000'000;
    const auto warned = disk.pass(clock(9, 0));
    ASSERT_EQ(warned.size(), 1U) << "a pass without sizes does not start the half hour";
    EXPECT_EQ(warned[0].dedupeKey, "disk-2026-12-18");
    EXPECT_EQ(warned[0].params, (TextMap{{"free", "52"}, {"percent", "89"}}));
    EXPECT_EQ(warned[0].card.title, "Only 52 GB free");
    EXPECT_EQ(warned[0].card.body, "Your disk is 89% full.");

    EXPECT_TRUE(disk.pass(clock(9, 29)).empty()) << "not looked at within the half hour";
    EXPECT_TRUE(disk.pass(clock(15, 0)).empty()) << "warned today";
    EXPECT_EQ(keysOf(disk.pass(clock(9, 0, 0, 1))), std::vector<std::string>{"disk-2026-12-19"});

    disk.snapshot.diskFreeBytes = 100'000'000'000;
    EXPECT_TRUE(disk.pass(clock(9, 0, 0, 2)).empty()) << "at the limit is enough";
    disk.snapshot.diskFreeBytes = 1;
    disk.snapshot.diskTotalBytes = 0;
    EXPECT_TRUE(disk.pass(clock(12, 0, 0, 2)).empty()) << "no total";
}

// Nothing is free here, so a limit above 0 would warn. Empty text and 0 GB leave nothing to fall
// below, and inf does not count as a limit.
TEST(DiskRule, ALimitOfNothingOrNotANumberNeverWarns) {
    for (const char* below : {"", "0 GB", "inf GB"}) {
        RuleFixture disk(std::make_unique<DiskRule>());
        disk.options = {{"below", below}};
        disk.snapshot.diskFreeBytes = 0;
        disk.snapshot.diskTotalBytes = 500'000'000'000;
        EXPECT_TRUE(disk.pass(clock(9, 0)).empty()) << below;
    }
}

signals::VolumeInfo volume(std::string name, bool external) {
    return {.name = std::move(name), .url = "file:///media/u/x/", .isExternal = external};
}

// The internal volume is passed over, and Backup comes before Stick in the list, so it is the one
// named. The key ends in whole minutes since 1970, which is why the event at 17:01:30 is compared
// with 17:01.
TEST(DriveRule, NamesTheFirstExternalDriveWhenTheChargerGoes) {
    RuleFixture drive(std::make_unique<DriveRule>());
    drive.options = {{"quietHours", "false"}};
    drive.snapshot.power.hasBattery = true;
    drive.snapshot.volumes = {volume("Internal", false), volume("Backup", true), volume("Stick", true)};
    drive.snapshot.volumes[1].url = "file:///media/u/Backup/";
    const signals::SignalEvent unplug = signals::event::ChargerUnplugged{};

    EXPECT_TRUE(drive.pass(clock(17, 0)).empty()) << "nothing happened";
    const auto alerts = drive.pass(clock(17, 1, 30), {unplug});
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].dedupeKey,
              "drive-Backup-" + std::to_string(static_cast<long long>(clock(17, 1).secondsSince1970 / 60)));
    EXPECT_EQ(alerts[0].params, (TextMap{{"volume", "Backup"}}));
    EXPECT_EQ(alerts[0].card.title, "Eject Backup?");
    ASSERT_EQ(alerts[0].card.actions.size(), 2U);
    EXPECT_EQ(alerts[0].card.actions[0].url, "file:///media/u/Backup/");
    EXPECT_EQ(alerts[0].card.actions[1].url, std::nullopt);
    EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 600);

    drive.snapshot.power.hasBattery = false;
    EXPECT_TRUE(drive.pass(clock(17, 5), {unplug}).empty()) << "a desktop has no battery to leave on";
    drive.snapshot.power.hasBattery = true;
    drive.snapshot.volumes = {volume("Internal", false)};
    EXPECT_TRUE(drive.pass(clock(17, 6), {unplug}).empty()) << "no drive";
    // Neither volume is marked external: being removable is enough for Card, which is first in the
    // list.
    drive.snapshot.volumes = {{.name = "Card", .isRemovable = true}, {.name = "Disc", .isEjectable = true}};
    EXPECT_EQ(drive.pass(clock(17, 7), {unplug}).at(0).params.at("volume"), "Card");
}

// Quiet hours start at a minute of the day. From 22:00 (1320) the reminder may come from 21:50 up
// to the end of the 22:00 minute; from 00:05 (5) the ten minutes reach back over midnight to 23:55
// of the day before.
TEST(DriveRule, RemindsOnceADayInTheTenMinutesBeforeQuietHours) {
    const struct {
        int quietFrom;
        core::Date quiet;              // a pass that gives nothing
        std::vector<core::Date> fires; // passes that give the day's one reminder, each on its own
    } cases[] = {
        {22 * 60, clock(21, 49, 59), {clock(21, 50), clock(21, 55), clock(22, 0, 59)}},
        {5, clock(23, 54, 59), {clock(23, 55), clock(0, 5, 0, 1)}},
    };
    for (const auto& c : cases) {
        for (core::Date fire : c.fires) {
            RuleFixture drive(std::make_unique<DriveRule>());
            drive.options = {{"quietHours", "true"}};
            drive.state.quietHours = {.from = c.quietFrom, .to = 7 * 60};
            drive.snapshot.volumes = {volume("Backup", true)};
            EXPECT_TRUE(drive.pass(c.quiet).empty()) << c.quietFrom;
            EXPECT_EQ(drive.pass(fire).size(), 1U) << c.quietFrom << " " << fire.secondsSince1970;
            EXPECT_TRUE(drive.pass(fire.adding(30)).empty()) << "once a day";
        }
    }
    // Two switches can silence the reminder: the user's quiet hours as a whole and this helper's
    // own option. Each is turned off in turn with the other on.
    RuleFixture off(std::make_unique<DriveRule>());
    off.options = {{"quietHours", "true"}};
    off.state.quietHoursOn = false;
    off.snapshot.volumes = {volume("Backup", true)};
    EXPECT_TRUE(off.pass(clock(21, 55)).empty()) << "the user keeps no quiet hours";
    off.state.quietHoursOn = true;
    off.options["quietHours"] = "false";
    EXPECT_TRUE(off.pass(clock(21, 56)).empty()) << "the option is off";
}

signals::SignalEvent download(std::string name, std::string url, std::int64_t bytes) {
    return signals::event::DownloadFinished{std::move(name), std::move(url), bytes};
}

// Sizes count in millions of bytes: 1,000,000 meets the 1 MB limit and 999,999 does not. The Wake
// event in between is skipped without upsetting the order. The key uses the decoded path, with a
// space, while the actions keep the url as it came, with %20.
TEST(DownloadsRule, BringsEachFinishedDownloadOfTheSizeInOrder) {
    RuleFixture dl(std::make_unique<DownloadsRule>());
    dl.options = {{"minSize", "1 MB"}};
    const auto alerts = dl.pass(at(), {download("a b.zip", "file:///home/u/Downloads/a%20b.zip", 2'500'000),
                                       signals::event::Wake{},
                                       download("tiny.txt", "file:///home/u/Downloads/tiny.txt", 999'999),
                                       download("c.iso", "file:///home/u/Downloads/c.iso", 1'000'000),
                                       download("d.png", "file:///home/u/Downloads/d.png", 4'000'000'000)});
    EXPECT_EQ(keysOf(alerts),
              (std::vector<std::string>{"dl-/home/u/Downloads/a b.zip", "dl-/home/u/Downloads/c.iso",
                                        "dl-/home/u/Downloads/d.png"}));
    ASSERT_EQ(alerts.size(), 3U);
    EXPECT_EQ(alerts[0].params, (TextMap{{"fileName", "a b.zip"}, {"size", "2.5 MB"}}));
    EXPECT_EQ(alerts[0].card.title, "a b.zip is here");
    EXPECT_EQ(alerts[0].urgency, Urgency::low);
    for (const auto& action : alerts[0].card.actions)
        EXPECT_EQ(action.url, "file:///home/u/Downloads/a%20b.zip") << action.id;
    EXPECT_EQ(alerts[2].params.at("size"), "4 GB");

    dl.options = {{"minSize", "0 MB"}};
    EXPECT_EQ(dl.pass(at(5), {download("empty", "file:///e", 0)}).size(), 1U) << "0 lets every file through";
    dl.options = {{"minSize", "inf MB"}};
    EXPECT_TRUE(dl.pass(at(10), {download("big", "file:///b", 1'000'000'000)}).empty());
}

// The window runs from 12:00 up to but not including 18:00, and 120 s idle counts as away where
// 119 s does not. An uptime of 8.5 days reads as 8. On the second day the only pass comes at
// 18:00, so nothing is suggested until 17:59:59 on the third.
TEST(RestartRule, SuggestsOnceADayInTheAfternoonWhileTheUserIsThere) {
    RuleFixture restart(std::make_unique<RestartRule>());
    restart.options = {{"after", "7 days"}};
    restart.snapshot.uptime = 8.5 * 86400;
    const struct {
        core::Date now;
        double idle;
        bool fires;
    } steps[] = {
        {clock(11, 59, 59), 0, false}, {clock(12, 0), 120, false},     {clock(12, 0, 5), 119, true},
        {clock(13, 0), 0, false},      {clock(18, 0, 0, 1), 0, false}, {clock(17, 59, 59, 2), 0, true},
    };
    for (const auto& step : steps) {
        restart.snapshot.idleSeconds = step.idle;
        const auto alerts = restart.pass(step.now);
        ASSERT_EQ(alerts.size(), step.fires ? 1U : 0U) << step.now.secondsSince1970;
        if (!step.fires) continue;
        EXPECT_EQ(alerts[0].params, (TextMap{{"days", "8"}}));
        EXPECT_EQ(alerts[0].card.title, "Up for 8 days");
        EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 14400);
    }
    EXPECT_EQ(restart.pass(clock(12, 0, 0, 3)).at(0).dedupeKey, "restart-2026-12-21");

    restart.snapshot.uptime = 6 * 86400;
    EXPECT_TRUE(restart.pass(clock(12, 0, 0, 4)).empty()) << "not up long enough";
}

// The card counts the days up in the language's forms, as the app shows it translated.
TEST(RestartRule, TheDaysUpReadInTheLanguagesForms) {
    // Russian uses one form for 3 and another for 8, and Arabic has a dual, so its title for 2
    // holds no digit.
    const struct {
        const char* language;
        const char* days;
        const char* title;
    } cases[] = {{"ru", "3", "Без перезагрузки 3 дня"}, {"ru", "8", "Без перезагрузки 8 дней"}, {"ar", "2", "يعمل منذ يومين"}};
    const RuleFixture restart(std::make_unique<RestartRule>());
    for (const auto& c : cases) {
        // Must be in place before the title is looked up, since the lookup goes through the
        // current localizer; the day count is filled in after that and picks the form.
        const content::test::ShippedLanguage shown(c.language);
        const std::string title = (*content::Localizer::current())(restart.definition.card.title);
        EXPECT_EQ(HelperContext::fill(title, {{"days", c.days}}), c.title) << c.days << " days, in " << c.language;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
