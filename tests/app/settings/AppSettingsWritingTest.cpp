/*
 * Checks that AppSettings is written under the right keys and in the right forms, and that it
 * reads back equal. `listedKeys` takes the key names from `AppSettings::fields()`, and the tests
 * compare them with a fixed list and with the keys really written. `everythingChosen` builds a
 * record full of unusual values, which is encoded to text, decoded and compared as a whole. The
 * last two tests turn to `AppSettings::combo`, which settles the key combination of an action from
 * `hotkeys`, `hotkeysOff` and the built-in combinations.
 */
#include "app/settings/AppSettings.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

std::vector<std::string> listedKeys() {
    std::vector<std::string> keys;
    // `fields()` is a tuple whose elements may differ in type, so `std::apply` unpacks it instead
    // of a loop. The comma fold runs from left to right, which keeps the keys in tuple order; the
    // order test depends on that.
    std::apply([&](const auto&... f) { (keys.emplace_back(f.key), ...); }, AppSettings::fields());
    return keys;
}

// Every field away from its default, so a field the codec forgets to write or read shows.
AppSettings everythingChosen() {
    AppSettings s;
    // With onboarding done, flags such as `starterHidden` would be derived as true if they were
    // missing from the text. They keep their default false here, so the round trip also shows that
    // a false flag is written and wins over the derived value.
    s.onboardingDone = true;
    s.petSize = stage::PetSize::large;
    s.motionQuality = stage::MotionQuality::light;
    s.onlyMainDisplay = true;
    s.activity = brain::ActivityLevel::lively;
    s.homeDisplay = "*";
    s.petHomeDisplays = {{"7C9E6679-7425-40DE-944B-E07FC1F90AE7", "37D2A1E0-0000-4000-8000-00000000ABCD"}};
    s.soundsOn = false;
    // The sum is not the double nearest to 0.3 but 0.30000000000000004. It comes back equal only
    // if the number is written with enough digits.
    s.volume = 0.1 + 0.2;
    s.ambientSounds = true;
    s.talkingSounds = true;
    s.hideDuringCalls = false;
    s.hideInFullScreen = false;
    s.zidaCanTalk = false;
    s.stepInOnDrama = true;
    s.petPhones = false;
    s.buildRate = brain::BuildRate::off;
    s.fetchDownloads = false;
    s.screenshotsFolder = "Screenshots";
    s.sitUp = false;
    s.petWorksAlongside = false;
    s.comfortScarf = false;
    s.comfortMorningAsk = false;
    s.comfortAskedDay = 41;
    s.gentleDay = 42;
    s.comfortSoftNudges = false;
    s.comfortStaysClose = false;
    s.speechLevel = stage::SpeechLevel::low;
    s.visitorMarks = stage::VisitorMarkStyle::pin;
    s.friendBadgeSlots = {{"house-1", 3}};
    s.episodeStyle = AppSettings::EpisodeStyle::card;
    s.showHints = false;
    s.recapKeepDays = 7;
    s.friendsDisplayName = "The Burrow";
    // The fraction .25 is exact in binary, so a writer that cut dates to whole seconds would be
    // noticed.
    s.lastInviteAt = core::Date{1'700'000'000.25};
    s.sentDeliveries = {{"friend-1", core::Date{1'700'000'100}, true}};
    s.nearbyBlocked = {"peer-b", "peer-a"};
    s.lookAroundName = "moss";
    s.lookBlocklist.entries = {{"AAEC", "moss cat", core::Date{1'700'000'200}}};
    s.lookPass = LookPassRecord{"pass-token", core::Date{1'700'000'300}};
    s.ageAnswer = AgeAnswer{1990, 4, core::Date{1'700'000'400}};
    s.lastSeenEpisode = 12;
    s.careAskedDay = "2025-03-01";
    s.tomorrowTop3 = {"write", "call", "rest"};
    s.lateNights = {"2025-02-28"};
    s.dailyBackups = false;
    s.encryptBackups = true;
    // The dereference relies on the literal being a valid UUID. Keep it well formed when changing
    // it.
    s.calendarLinks = {{*core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E"), CalendarFeedKind::canvas,
                        "school.example", core::Date{1'700'000'500}, "Homework"}};
    s.iCloudBackups = true;
    s.cloudBackupFolder = "/home/u/Sync/Kobble backups";
    s.reportsSent = {"week-2025-09"};
    s.onScreenAtOnce = 3;
    s.dropIns = AppSettings::DropInRate::often;
    s.opps = false;
    s.lastOppAt = core::Date{1'700'000'600};
    s.dressForActivity = false;
    s.showtime = AppSettings::ShowtimeRate::onRequest;
    // This has to stay within 0 to 23, since reading limits the hour. A value of 30 would come
    // back as 23 and the records would differ.
    s.showtimeHour = 21;
    s.showLength = AppSettings::ShowLength::short_;
    s.lastShowAt = core::Date{1'700'000'700};
    s.lastShowtimeDay = "2025-03-02";
    s.learnHistory = {{"show-1#2", 1}};
    s.hintsShown = 4;
    s.useNotch = false;
    s.onboardedAt = core::Date{1'600'000'000};
    s.starterDone = {"remind"};
    s.starterRewarded = true;
    s.helperTips = false;
    s.tipsTold = {"water"};
    s.lastTipAt = core::Date{1'700'000'800};
    s.siriTipShown = true;
    s.homeLayout = HomeLayout::folders;
    // An empty list survives reading only because `homeTilesVersion` is written as 3 beside it.
    // With a version below 3, the default tiles would take its place.
    s.pinnedTiles = {};
    s.homeCategory = "fun";
    s.homeTab = "apps";
    s.parcelAllowance = {"2025-03", 2};
    // The two modifiers combine to 768, the number expected in the written text further down.
    s.hotkeys = {{"panel", KeyCombo{35, KeyCombo::command | KeyCombo::shift, "P"}}};
    s.hotkeysOff = {"laser"};
    s.installIDMonth = "2025-03";
    s.shareUsage = true;
    // `firstPingSent` is left false here. If it were not written, reading would derive true from
    // this day and the round trip would fail.
    s.lastUsagePing = "2025-03-02";
    s.networkMode = NetworkMode::offline;
    s.followsSports = false;
    s.permissionsSkipped = {"calendar"};
    s.permissionsDismissed = {"notifications"};
    // This comes back as true only because `offerMomentsMoved` is true by default and is written
    // too. Without that marker, reading turns the offer off.
    s.offerMoments = true;
    s.backdrop = scene::Backdrop::night;
    // Templates carry free-form JSON, so a nested object is included, and an empty array that must
    // come back as an empty array.
    s.deliveryTemplates = {
        {*core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7"), "Hello",
         content::JSONValue::Object{{"mood", "happy"}, {"beats", content::JSONValue::Array{}}}}};
    s.deliveryMode = DeliveryReceiveMode::ask;
    s.mutedDeliveryFriends = {"friend-2"};
    s.messageRoutes = {{"friend-1", "lan"}};
    return s;
}

TEST(AppSettingsWriting, ListsEveryKeyOnceInDeclarationOrder) {
    // The whole list is compared, so a missing, doubled, renamed or moved key fails. A new setting
    // needs its key added here, at the place it has in `fields()`.
    const std::vector<std::string> expected = {"onboardingDone",
                                               "petSize",
                                               "motionQuality",
                                               "onlyMainDisplay",
                                               "activity",
                                               "homeDisplay",
                                               "petHomeDisplays",
                                               "soundsOn",
                                               "volume",
                                               "ambientSounds",
                                               "talkingSounds",
                                               "hideDuringCalls",
                                               "hideInFullScreen",
                                               "zidaCanTalk",
                                               "stepInOnDrama",
                                               "petPhones",
                                               "buildRate",
                                               "fetchDownloads",
                                               "screenshotsFolder",
                                               "sitUp",
                                               "petWorksAlongside",
                                               "comfortScarf",
                                               "comfortMorningAsk",
                                               "comfortAskedDay",
                                               "gentleDay",
                                               "comfortSoftNudges",
                                               "comfortStaysClose",
                                               "speechLevel",
                                               "visitorMarks",
                                               "friendBadgeSlots",
                                               "episodeStyle",
                                               "showHints",
                                               "recapKeepDays",
                                               "friendsDisplayName",
                                               "lastInviteAt",
                                               "sentDeliveries",
                                               "nearbyBlocked",
                                               "nearbyWasOn",
                                               "nearbyRoomWasOpen",
                                               "lookAroundName",
                                               "lookBlocklist",
                                               "lookPass",
                                               "ageAnswer",
                                               "lastSeenEpisode",
                                               "careAskedDay",
                                               "tomorrowTop3",
                                               "lateNights",
                                               "dailyBackups",
                                               "encryptBackups",
                                               "calendarLinks",
                                               "iCloudBackups",
                                               "cloudBackupFolder",
                                               "reportsSent",
                                               "onScreenAtOnce",
                                               "dropIns",
                                               "opps",
                                               "lastOppAt",
                                               "dressForActivity",
                                               "showtime",
                                               "showtimeHour",
                                               "showLength",
                                               "lastShowAt",
                                               "lastShowtimeDay",
                                               "learnHistory",
                                               "hintsShown",
                                               "useNotch",
                                               "onboardedAt",
                                               "starterDone",
                                               "starterHidden",
                                               "starterRewarded",
                                               "helperIntroShown",
                                               "welcomeShown",
                                               "helperTips",
                                               "tipsTold",
                                               "lastTipAt",
                                               "siriTipShown",
                                               "holdIntroShown",
                                               "homeLayout",
                                               "homeLayoutChosen",
                                               "pinnedTiles",
                                               "homeTilesVersion",
                                               "homeCategory",
                                               "homeTab",
                                               "firstSurpriseDone",
                                               "firstEpisodeShown",
                                               "parcelAllowance",
                                               "hotkeys",
                                               "hotkeysOff",
                                               "installID",
                                               "installIDMonth",
                                               "shareUsage",
                                               "lastUsagePing",
                                               "firstPingSent",
                                               "networkMode",
                                               "connectionChosen",
                                               "followsSports",
                                               "permissionsSkipped",
                                               "permissionsDismissed",
                                               "offerMoments",
                                               "offerMomentsMoved",
                                               "backdrop",
                                               "deliveryTemplates",
                                               "deliveryMode",
                                               "mutedDeliveryFriends",
                                               "messageRoutes"};
    EXPECT_EQ(listedKeys(), expected);
}

TEST(AppSettingsWriting, TheDefaultRecordLeavesOutExactlyTheEmptyOptionals) {
    // These are the optionals with no value in a default record; they are left out of the text
    // altogether, not written as null. Of the 105 listed keys these 19 are missing, which leaves
    // 86 to be written.
    const std::set<std::string> leftOut = {
        "homeDisplay",     "screenshotsFolder", "friendsDisplayName", "lastInviteAt", "lookAroundName",
        "lookPass",        "ageAnswer",         "careAskedDay",       "lastOppAt",    "lastShowAt",
        "lastShowtimeDay", "onboardedAt",       "lastTipAt",          "homeCategory", "homeTab",
        "installIDMonth",  "lastUsagePing",     "followsSports",      "cloudBackupFolder"};
    const auto text = core::encodeText(AppSettings{});
    // Stops the test before `text` is dereferenced without a value.
    ASSERT_TRUE(text);
    // The text is parsed as plain JSON and not as AppSettings, because reading it as settings
    // would fill in defaults and hide a key that was not written.
    const auto written = core::Json::parse(*text);
    // Built from the key list, so a new field that always has a value is expected without a change
    // here. A new optional that starts empty has to be added to `leftOut`.
    std::set<std::string> expected;
    for (const auto& key : listedKeys()) {
        if (!leftOut.contains(key)) expected.insert(key);
    }
    // Both sides are sets, so this compares which keys are present and not their order.
    std::set<std::string> keys;
    for (const auto& item : written.items())
        keys.insert(item.key());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(written.at("volume"), 0.35);
    EXPECT_EQ(written.at("showLength"), "full");
    // Written even when nothing was chosen, so that reading the text later does not treat the
    // record as one from before the move.
    EXPECT_EQ(written.at("offerMomentsMoved"), true);
}

TEST(AppSettingsWriting, ARecordReadsBackAsWritten) {
    // The default record is tried as well, since it covers the case of empty optionals that are
    // left out. Its install id is random, so equality also proves that the id is stored.
    for (const auto& original : {everythingChosen(), AppSettings{}}) {
        const auto text = core::encodeText(original);
        ASSERT_TRUE(text);
        const auto back = core::decodeText<AppSettings>(*text);
        ASSERT_TRUE(back) << back.error().describe();
        EXPECT_EQ(*back, original) << *text;
    }
}

TEST(AppSettingsWriting, WritesChoicesAndNestedRecordsInTheirStoredForms) {
    const auto written = core::Json::parse(core::encodeText(everythingChosen()).value());
    // The enumerator is `short_` because `short` is a C++ keyword. The stored text has no
    // underscore, and `read` in the reading tests expects the same spelling.
    EXPECT_EQ(written.at("showLength"), "short");
    EXPECT_EQ(written.at("sentDeliveries")[0].at("friend"), "friend-1");
    EXPECT_EQ(written.at("hotkeys").at("panel"),
              core::Json::parse(R"({"keyCode": 35, "modifiers": 768, "key": "P"})"));
    // A date is stored as a bare number, the same one it was built from, with its fraction.
    EXPECT_EQ(written.at("lastInviteAt"), 1'700'000'000.25);
    EXPECT_EQ(written.at("calendarLinks")[0].at("kind"), "canvas");
}

TEST(AppSettingsCombo, AnActionSwitchedOffHasNoCombinationWhateverIsStored) {
    const KeyCombo stored{45, KeyCombo::command, "N"};
    AppSettings s;
    // All three actions store the same combination, so a difference in the results can come only
    // from `hotkeysOff`.
    s.hotkeys = {{"pause", stored}, {"laser", stored}, {"panel", stored}};
    s.hotkeysOff = {"laser", "surprise", "focus"};
    // `std::nullopt` means the action has no combination. "laser" is stored but switched off, so
    // being off wins. "focus" is switched off with nothing stored, so its built-in combination
    // does not come through either. "brb" appears in neither collection and gets its built-in one,
    // key code 11 with control and option.
    struct Case {
        HotkeyAction action;
        std::optional<KeyCombo> combo;
    };
    const Case cases[] = {
        {HotkeyAction::laser, std::nullopt},
        {HotkeyAction::focus, std::nullopt},
        {HotkeyAction::pause, stored},
        {HotkeyAction::panel, stored},
        {HotkeyAction::surprise, std::nullopt},
        {HotkeyAction::brb, KeyCombo{11, KeyCombo::control | KeyCombo::option, "B"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.combo(c.action), c.combo) << core::enumId(c.action);
}

TEST(AppSettingsCombo, WithEmptySettingsNineActionsHaveAControlOptionCombination) {
    const AppSettings s;
    int bound = 0;
    // Going through every case means a newly added action is checked too, and one with a built-in
    // combination changes the count below.
    for (const auto action : core::allCases<HotkeyAction>()) {
        const auto combo = s.combo(action);
        if (!combo) continue;
        ++bound;
        // 6144 is control and option together. A built-in combination with other modifiers fails
        // here, and the message names its action.
        EXPECT_EQ(combo->modifiers, 6144u) << core::enumId(action);
    }
    EXPECT_EQ(bound, 9);
    // The count alone would not show which actions are unbound, so the two that must have no
    // built-in combination are named.
    EXPECT_FALSE(s.combo(HotkeyAction::panel));
    EXPECT_FALSE(s.combo(HotkeyAction::surprise));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
