/*
 * Checks how JSON text becomes an AppSettings record, including what happens to missing, damaged,
 * outdated and out-of-range values. The table-driven tests pass each JSON text to `read`, which
 * decodes it and falls back to a default record if that fails. `defaultsLike` allows comparison of
 * whole records although the install id differs from one record to the next. Where log lines
 * matter, a LogCapture is opened before the read, so its lines belong to that one case. The last
 * test goes through `AppSettings::readStored`, which returns a record even for text that is not a
 * JSON object.
 */
#include "app/fixtures/LogCapture.hpp"
#include "app/settings/AppSettings.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

AppSettings read(const std::string& text) {
    auto settings = core::decodeText<AppSettings>(text);
    // The message is built only when the check fails, so `error()` is reached only when there is
    // an error to describe. A failure is recorded here and the caller still gets a record to work
    // with.
    EXPECT_TRUE(settings) << text << ": " << settings.error().describe();
    return settings.value_or(AppSettings{});
}

// The default record, with the random install id of `read` so the two can be compared whole.
AppSettings defaultsLike(const AppSettings& read) {
    AppSettings defaults;
    defaults.installID = read.installID;
    return defaults;
}

TEST(AppSettingsReading, AnEmptyObjectReadsAsTheDefaults) {
    const auto settings = read("{}");
    EXPECT_EQ(settings, defaultsLike(settings));
    EXPECT_EQ(settings.homeTilesVersion, 3);
    EXPECT_EQ(settings.pinnedTiles, AppSettings::defaultPinnedTiles());
    EXPECT_FALSE(settings.offerMoments);
    // The flag is already true after this read, so a choice for `offerMoments` made from here on
    // survives the next write and read.
    EXPECT_TRUE(settings.offerMomentsMoved);
    // The same text read twice must give two ids, which shows that a missing id is generated per
    // read and is not a fixed default.
    EXPECT_NE(read("{}").installID, settings.installID);
    EXPECT_NE(settings.installID, core::Uuid{});
}

TEST(AppSettingsReading, FlagsAddedAfterOnboardingFollowItWhenNotStored) {
    // Pointers to members let one loop check all these flags. With none of them stored,
    // `"onboardingDone": true` turns every one on and `false` leaves them off.
    const std::vector<bool AppSettings::*> derived = {
        &AppSettings::starterHidden,     &AppSettings::helperIntroShown, &AppSettings::welcomeShown,
        &AppSettings::holdIntroShown,    &AppSettings::homeLayoutChosen, &AppSettings::firstSurpriseDone,
        &AppSettings::firstEpisodeShown, &AppSettings::connectionChosen,
    };
    // `derivedFlags` is the value expected of the seven listed flags that no row stores.
    // `welcomeShown` has its own column because some rows store it: a stored true or false wins
    // over onboarding, while null counts as not stored.
    struct Case {
        std::string json;
        bool derivedFlags;
        bool welcomeShown;
    };
    const Case cases[] = {
        {R"({"onboardingDone": true})", true, true},
        {R"({"onboardingDone": false})", false, false},
        {R"({})", false, false},
        {R"({"onboardingDone": true, "welcomeShown": false})", true, false},
        {R"({"onboardingDone": false, "welcomeShown": true})", false, true},
        {R"({"onboardingDone": true, "welcomeShown": null})", true, true},
        // A damaged flag falls back to what onboarding implies, not to false.
        {R"({"onboardingDone": true, "welcomeShown": "yes"})", true, true},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        const auto settings = read(c.json);
        for (auto flag : derived) {
            // This flag may differ from the other seven, as in the row with onboarding done and
            // `"welcomeShown": false`, so it is compared separately below.
            if (flag == &AppSettings::welcomeShown) continue;
            EXPECT_EQ(settings.*flag, c.derivedFlags) << c.json;
        }
        EXPECT_EQ(settings.welcomeShown, c.welcomeShown) << c.json;
        // These two flags stay false even when onboarding is done, so they must not join the
        // derived ones.
        EXPECT_FALSE(settings.starterRewarded) << c.json;
        EXPECT_FALSE(settings.siriTipShown) << c.json;
    }
}

TEST(AppSettingsReading, AFirstPingCountsAsSentWhenALastPingIsStored) {
    // A missing `firstPingSent` is worked out from `lastUsagePing`: a stored day means true, null
    // or no key means false. An explicit false is kept even beside a stored day.
    struct Case {
        std::string json;
        bool firstPingSent;
    };
    const Case cases[] = {
        {R"({"lastUsagePing": "2025-03-01"})", true},
        {R"({"lastUsagePing": "2025-03-01", "firstPingSent": false})", false},
        {R"({"lastUsagePing": null})", false},
        {R"({"firstPingSent": true})", true},
        {R"({})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.json).firstPingSent, c.firstPingSent) << c.json;
}

TEST(AppSettingsReading, ReplayMomentsAreTurnedOffOnceForRecordsFromBeforeTheMove) {
    // `offerMoments` stays on only if `offerMomentsMoved` is stored as true as well. A missing,
    // false or wrong-typed marker counts as not moved yet and switches the offer off.
    struct Case {
        std::string json;
        bool offerMoments;
    };
    const Case cases[] = {
        {R"({"offerMoments": true})", false},
        {R"({"offerMoments": true, "offerMomentsMoved": true})", true},
        {R"({"offerMoments": true, "offerMomentsMoved": false})", false},
        {R"({"offerMoments": false, "offerMomentsMoved": true})", false},
        {R"({"offerMoments": true, "offerMomentsMoved": "yes"})", false},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        const auto settings = read(c.json);
        EXPECT_EQ(settings.offerMoments, c.offerMoments) << c.json;
        // The marker comes out true whatever was stored. That is what makes the switch-off happen
        // once: after the next write, a new choice is read as in the second row.
        EXPECT_TRUE(settings.offerMomentsMoved) << c.json;
    }
}

TEST(AppSettingsReading, PinnedTilesMigrateByTheirVersion) {
    using Tiles = std::vector<std::string>;
    // `version` is the number expected after reading. Below version 2, or with tiles but no
    // version, "app-household" becomes "app-petSettings" and other tiles stay as they are. Below
    // version 3 an empty list becomes the default tiles; at 3 it is kept as the user's empty
    // choice. A newer number such as 7 is neither migrated nor lowered to 3.
    struct Case {
        std::string json;
        Tiles tiles;
        std::int64_t version;
    };
    const Case cases[] = {
        {R"({"pinnedTiles": ["app-household", "app-pets"]})", {"app-petSettings", "app-pets"}, 3},
        {R"({"pinnedTiles": ["app-household"], "homeTilesVersion": 1})", {"app-petSettings"}, 3},
        {R"({"pinnedTiles": [], "homeTilesVersion": 1})", AppSettings::defaultPinnedTiles(), 3},
        {R"({"pinnedTiles": [], "homeTilesVersion": 2})", AppSettings::defaultPinnedTiles(), 3},
        {R"({"pinnedTiles": ["app-household"], "homeTilesVersion": 2})", {"app-household"}, 3},
        {R"({"pinnedTiles": [], "homeTilesVersion": 3})", {}, 3},
        {R"({"pinnedTiles": ["app-household"], "homeTilesVersion": 7})", {"app-household"}, 7},
        {R"({"homeTilesVersion": 2})", AppSettings::defaultPinnedTiles(), 3},
    };
    for (const auto& c : cases) {
        const auto settings = read(c.json);
        EXPECT_EQ(settings.pinnedTiles, c.tiles) << c.json;
        EXPECT_EQ(settings.homeTilesVersion, c.version) << c.json;
    }
}

TEST(AppSettingsReading, TheShowHourIsLimitedToTheDay) {
    // Numbers outside 0 to 23 move to the nearest end, so 30 gives 23 and -4 gives 0. The text "7"
    // and the fraction 2.5 are not converted or rounded; both give the default, 19.
    struct Case {
        std::string json;
        std::int64_t hour;
    };
    const Case cases[] = {
        {R"({"showtimeHour": 30})", 23}, {R"({"showtimeHour": -4})", 0}, {R"({"showtimeHour": "7"})", 19},
        {R"({"showtimeHour": 0})", 0},   {R"({"showtimeHour": 8})", 8},  {R"({"showtimeHour": 2.5})", 19},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.json).showtimeHour, c.hour) << c.json;
}

TEST(AppSettingsReading, TheVolumeIsLimitedToTheSlider) {
    // Limits are 0.0 and 1.0, and values inside them pass unchanged. The comparison is exact, so
    // 0.8 must come back as the same double. Text gives the default 0.35 instead of a limit.
    struct Case {
        std::string json;
        double volume;
    };
    const Case cases[] = {
        {R"({"volume": 1e308})", 1.0}, {R"({"volume": -1e308})", 0.0}, {R"({"volume": 1.5})", 1.0},
        {R"({"volume": 0.8})", 0.8},   {R"({"volume": "loud"})", 0.35},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.json).volume, c.volume) << c.json;
}

TEST(AppSettingsReading, UnreadableChoicesQuietlyKeepTheirDefaults) {
    // Each row has its own predicate because the rows look at different fields. The lambdas
    // capture nothing, which lets them convert to a plain function pointer.
    struct Case {
        std::string json;
        bool (*holds)(const AppSettings&);
    };
    // One bad element discards its whole container: "brb" lacks `modifiers` and `key`, so the
    // complete "pause" entry goes too. Optional records with a missing member read as absent. A
    // bad install id is replaced by a generated one, and an unknown key changes nothing.
    const Case cases[] = {
        {R"({"showtime": "weekly"})",
         [](const auto& s) { return s.showtime == AppSettings::ShowtimeRate::daily; }},
        {R"({"showtime": 2})", [](const auto& s) { return s.showtime == AppSettings::ShowtimeRate::daily; }},
        {R"({"showtime": "fewAWeek"})",
         [](const auto& s) { return s.showtime == AppSettings::ShowtimeRate::fewAWeek; }},
        {R"({"showLength": "short"})",
         [](const auto& s) { return s.showLength == AppSettings::ShowLength::short_; }},
        {R"({"petSize": "huge"})", [](const auto& s) { return s.petSize == stage::PetSize::medium; }},
        {R"({"petSize": "large"})", [](const auto& s) { return s.petSize == stage::PetSize::large; }},
        {R"({"backdrop": "space"})", [](const auto& s) { return s.backdrop == scene::Backdrop::meadow; }},
        {R"({"networkMode": "offline"})",
         [](const auto& s) { return s.networkMode == NetworkMode::offline; }},
        {R"({"networkMode": "lan"})", [](const auto& s) { return s.networkMode == NetworkMode::online; }},
        {R"({"hotkeys": {"pause": {"keyCode": 35, "modifiers": 6144, "key": "P"}, "brb": {"keyCode": 11}}})",
         [](const auto& s) { return s.hotkeys.empty(); }},
        {R"({"hotkeys": {"panel": {"keyCode": 35, "modifiers": 256, "key": "P"}}})",
         [](const auto& s) {
             return s.hotkeys.at("panel") == KeyCombo{35, 256, "P"};
         }},
        {R"({"lookPass": {"token": "abc"}})", [](const auto& s) { return !s.lookPass.has_value(); }},
        {R"({"lookPass": {"token": "abc", "until": 100}})",
         [](const auto& s) {
             return s.lookPass == LookPassRecord{"abc", core::Date{100}};
         }},
        {R"({"ageAnswer": {"birthYear": 2001}})", [](const auto& s) { return !s.ageAnswer.has_value(); }},
        {R"({"calendarLinks": [{"id": "nope", "kind": "calendar", "host": "h"}]})",
         [](const auto& s) { return s.calendarLinks.empty(); }},
        {R"({"installID": "not a uuid"})", [](const auto& s) { return s.installID != core::Uuid{}; }},
        {R"({"installID": "0f8fad5b-d9cb-469f-a165-70867728950e"})",
         [](const auto& s) { return s.installID.text() == "0F8FAD5B-D9CB-469F-A165-70867728950E"; }},
        {R"({"followsSports": "yes"})", [](const auto& s) { return !s.followsSports.has_value(); }},
        {R"({"futureSetting": {"deep": [1, 2]}})", [](const auto& s) { return s == defaultsLike(s); }},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        EXPECT_TRUE(c.holds(read(c.json))) << c.json;
        // Silence is part of the rule for these keys, unlike the wrong-typed values in the next
        // test.
        EXPECT_TRUE(log.lines.empty()) << c.json;
    }
}

// A wrong-typed value of any other key keeps that key's default and says so; the rest of the
// record still reads, so damaged settings never cost the household its start.
TEST(AppSettingsReading, WrongTypedValuesKeepTheirDefaultsWithALogLine) {
    struct Case {
        std::string json;
        // `key` is the text the log line has to contain. For a list it includes the index of the
        // bad element: `sentDeliveries[1]` is reported, and the good element 0 is dropped along
        // with it.
        std::string key;
        bool (*holds)(const AppSettings&);
    };
    const Case cases[] = {
        {R"({"volume": "loud", "soundsOn": false})", "volume",
         [](const auto& s) { return s.volume == 0.35 && !s.soundsOn; }},
        {R"({"dailyBackups": 1, "encryptBackups": true})", "dailyBackups",
         [](const auto& s) { return s.dailyBackups && s.encryptBackups; }},
        {R"({"onboardingDone": "yes"})", "onboardingDone",
         [](const auto& s) { return !s.onboardingDone && !s.welcomeShown; }},
        {R"({"sentDeliveries": [{"friend": "F1", "at": 5, "sure": true}, {"friend": "F2"}]})",
         "sentDeliveries[1]", [](const auto& s) { return s.sentDeliveries.empty(); }},
        {R"({"lastInviteAt": "yesterday"})", "lastInviteAt", [](const auto& s) { return !s.lastInviteAt; }},
        {R"({"pinnedTiles": "app-pets", "homeTilesVersion": 3})", "pinnedTiles",
         [](const auto& s) { return s.pinnedTiles == AppSettings::defaultPinnedTiles(); }},
        {R"({"recapKeepDays": 1e30})", "recapKeepDays", [](const auto& s) { return s.recapKeepDays == 30; }},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        EXPECT_TRUE(c.holds(read(c.json))) << c.json;
        // This has to be an ASSERT, because the next line reads `lines[0]`. It also demands a
        // single line per damaged record.
        ASSERT_EQ(log.lines.size(), 1u) << c.json;
        EXPECT_NE(log.lines[0].find(c.key), std::string::npos) << log.lines[0];
    }
}

TEST(AppSettingsReading, StoredTextThatIsNoObjectGivesTheDefaultsWithALogLine) {
    // Some of these texts are valid JSON and some are not, but they must all end in the same
    // result: the defaults and one log line.
    for (const std::string text : {"", "not json", "[1, 2]", "null", R"({"volume": )"}) {
        test::LogCapture log;
        const auto settings = AppSettings::readStored(text);
        EXPECT_EQ(settings, defaultsLike(settings)) << text;
        EXPECT_EQ(log.lines.size(), 1u) << text;
    }
    // Readable text takes the usual path here too, including the flags derived from onboarding.
    EXPECT_TRUE(AppSettings::readStored(R"({"onboardingDone": true})").welcomeShown);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
