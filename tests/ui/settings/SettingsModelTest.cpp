/*
 * Checks the settings model on its own, with no window drawn: rows are written and read by field
 * name, and the effects are looked up in the fake doors and surroundings. The fixture exposes the
 * fakes' fields as references, so a test arranges the desktop and reads the results through the
 * same short names. The count of stores shows whether a call changed the record or was refused.
 * GoogleTest builds a new fixture for each test, so counts, settings and lists do not carry over.
 */
#include "ui/settings/SettingsModel.hpp"

#include "app/settings/AppSettings.hpp"
#include "render/fixtures/Canvas.hpp"
#include "ui/fixtures/FakeSettingsSurroundings.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The window's rows over the fake doors and surroundings: three pets out, sounds allowed.
struct Rows : ::testing::Test {
    Rows() {
        around.outNow = 3;
        around.allowed = true;
    }
    // Members are initialised in the order they are declared, so this comes first to have the
    // application running before the fakes and the model are built. The comma drops the call's
    // result and yields true.
    bool applicationReady = (render::test::ensureGuiApplication(), true);
    app::test::FakeDoors doors;
    // Takes the doors by reference and must therefore stay below them.
    test::FakeSettingsSurroundings around{doors};
    // The references from here on alias the fakes and are no copies: writing to `settings` changes
    // the very record the model reads, and `stores` moves by itself. They must follow the objects
    // they refer to.
    app::AppSettings& settings = doors.settings;
    int& stores = doors.settingsStored;
    bool& lowPower = around.lowPowerOn;
    std::optional<std::string>& appLanguage = around.appChoice;
    std::optional<std::string>& petLanguage = around.petChoice;
    int& languageWrites = around.languageWrites;
    std::set<std::string>& taken = around.taken;
    bool& allowed = around.allowed;
    std::optional<SettingsSurroundings::SamplePet>& pet = around.pet;
    std::vector<audio::PetTalk>& talks = around.talks;
    std::vector<std::string>& effects = around.effects; // "played pop", "recorded pop"
    std::vector<std::string>& packs = around.packs;
    std::vector<std::string>& forged = around.forged;
    std::optional<std::vector<std::string>>& trail = around.trail;
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    // Declared last since it is built from the doors, the surroundings and the router; it is also
    // destroyed first, while they still exist.
    SettingsModel model{doors.doors(), around, router};
};

TEST_F(Rows, EachRowWritesItsFieldOnceAndReadsItBack) {
    struct Case {
        const char* field;
        QVariant value;
        std::function<bool(const app::AppSettings&)> stored;
    };
    // Each value must differ from the one a new record holds, or the first write would be no
    // change and the count would stay. A new field needs such a value too.
    const std::vector<Case> cases{
        {"petSize", QStringLiteral("large"), [](const auto& s) { return s.petSize == stage::PetSize::large; }},
        {"motionQuality", QStringLiteral("light"), [](const auto& s) { return s.motionQuality == stage::MotionQuality::light; }},
        {"activity", QStringLiteral("lively"), [](const auto& s) { return s.activity == brain::ActivityLevel::lively; }},
        {"speechLevel", QStringLiteral("none"), [](const auto& s) { return s.speechLevel == stage::SpeechLevel::none; }},
        {"visitorMarks", QStringLiteral("pin"), [](const auto& s) { return s.visitorMarks == stage::VisitorMarkStyle::pin; }},
        {"onlyMainDisplay", true, [](const auto& s) { return s.onlyMainDisplay; }},
        {"soundsOn", false, [](const auto& s) { return !s.soundsOn; }},
        {"talkingSounds", true, [](const auto& s) { return s.talkingSounds; }},
        {"ambientSounds", true, [](const auto& s) { return s.ambientSounds; }},
        {"hideDuringCalls", false, [](const auto& s) { return !s.hideDuringCalls; }},
        {"hideInFullScreen", false, [](const auto& s) { return !s.hideInFullScreen; }},
        {"zidaCanTalk", false, [](const auto& s) { return !s.zidaCanTalk; }},
        {"showHints", false, [](const auto& s) { return !s.showHints; }},
        {"volume", 0.8, [](const auto& s) { return s.volume == 0.8; }},
    };
    for (const auto& row : cases) {
        // All rows share one model, so the count is compared with the one before this row and not
        // with a fixed number.
        const int before = stores;
        model.set(row.field, row.value);
        EXPECT_EQ(stores, before + 1) << row.field;
        EXPECT_TRUE(row.stored(settings)) << row.field;
        // An enum comes back as the same id text that was written, a switch as a bool and the
        // volume as a number.
        EXPECT_EQ(model.value(row.field), row.value) << row.field;
        model.set(row.field, row.value);
        EXPECT_EQ(stores, before + 1) << row.field << ": writing the same value again is no change";
    }
}

TEST_F(Rows, AValueOfTheWrongKindOrOutOfRangeChangesNothing) {
    // One value for each way to be refused: an unknown choice, text for a switch, a volume past
    // either end, text for a number, and a field that is no row. NaN needs its own entry because
    // each ordered comparison with it is false, so a test such as v < 0 || v > 1 would let it in.
    const std::vector<std::pair<const char*, QVariant>> refused{
        {"petSize", QStringLiteral("huge")},
        {"soundsOn", QStringLiteral("yes")},
        {"volume", 1.5},
        {"volume", -0.1},
        {"volume", std::numeric_limits<double>::quiet_NaN()},
        {"volume", QStringLiteral("loud")},
        {"installID", QStringLiteral("x")},
    };
    for (const auto& [field, value] : refused) model.set(field, value);
    EXPECT_EQ(stores, 0);
    // The installID is taken over from the record, so the comparison is about all the other fields
    // still having their defaults.
    EXPECT_EQ(settings, app::AppSettings{.installID = settings.installID});
    EXPECT_FALSE(model.value("installID").isValid()) << "the window reads only its own rows";
}

TEST_F(Rows, ChoicesOfferEveryCaseInOrderWithTheirLabels) {
    const auto sizes = model.options("petSize");
    ASSERT_EQ(sizes.size(), 3);
    // Each choice is a map with the stored id under "value" and the shown text under "label".
    EXPECT_EQ(sizes[0].toMap()["value"], "small");
    EXPECT_EQ(sizes[2].toMap()["value"], "large");
    const auto speech = model.options("speechLevel");
    ASSERT_EQ(speech.size(), 3);
    EXPECT_EQ(speech[2].toMap()["label"], "Default");
    EXPECT_EQ(model.options("visitorMarks").size(), 5);
    // A switch has no list to choose from, so it answers with an empty one.
    EXPECT_TRUE(model.options("soundsOn").isEmpty());
}

TEST_F(Rows, TheHotkeySummaryListsEveryCombinationInActionOrder) {
    // Nothing is stored yet, so these nine are the built-in combinations. The tray panel is left
    // out because it has none.
    EXPECT_EQ(model.hotkeySummary().toStdString(),
              "Ctrl+Alt+P Put the pets away, or bring them back · Ctrl+Alt+B brb · Ctrl+Alt+O Start or end a focus session · "
              "Ctrl+Alt+R Remind me… · Ctrl+Alt+H Hide the pets for 30 minutes · Ctrl+Alt+S Studio mode · "
              "Ctrl+Alt+J Laser pointer · Ctrl+Alt+C Hold what I copied · Ctrl+Alt+N Hold a note…");

    settings.hotkeys["panel"] = app::KeyCombo{46, app::KeyCombo::control | app::KeyCombo::shift, "M"};
    // The panel is the fifth action, so its keys appear between the fourth and the next one,
    // although they were stored last.
    EXPECT_NE(model.hotkeySummary().toStdString().find("Remind me… · Ctrl+Shift+M Open the tray panel · Ctrl+Alt+H"),
              std::string::npos);

    // With every action off the line is empty, with no separators left behind.
    for (const auto id : core::EnumIds<app::HotkeyAction>::ids) settings.hotkeysOff.insert(std::string(id));
    EXPECT_EQ(model.hotkeySummary(), "");
}

// The recorder names the space bar as a key, not as outer space or a disk's room.
TEST_F(Rows, ARecordedSpaceBarIsNamedAsAKeyInTheLanguage) {
    // Gives the fake keyboard a key for the keysym 0x20, the one passed to recordHotkey below.
    around.keys[0x20] = 65;
    const struct {
        const char* language;
        const char* key;
    } rows[] = {{"de", "Leertaste"}, {"ru", "Пробел"}, {"ja", "スペース"}};
    for (const auto& row : rows) {
        // Named so that it lives until the end of this turn; an unnamed temporary would be gone
        // before the key is recorded.
        const content::test::ShippedLanguage shipped(row.language);
        // An empty answer means the key was taken; a refusal comes back as text.
        EXPECT_EQ(model.recordHotkey("brb", 0x20, Qt::Key_Space, Qt::ControlModifier), "") << row.language;
        EXPECT_EQ(settings.hotkeys["brb"].key, row.key) << row.language;
    }
}

TEST_F(Rows, ResettingAHotkeyRestoresItsDefaultAndSwitchesItOnInTwoChanges) {
    settings.hotkeys["brb"] = app::KeyCombo{40, app::KeyCombo::control, "K"};
    settings.hotkeysOff = {"brb"};
    // Off wins over the stored combination, which would otherwise read as keys here. Index 1 is
    // brb.
    EXPECT_EQ(model.hotkeys()[1].toMap()["keys"], "Off");

    model.resetHotkey("brb");
    // One store drops the combination and one clears the off mark.
    EXPECT_EQ(stores, 2);
    EXPECT_TRUE(settings.hotkeys.empty());
    EXPECT_TRUE(settings.hotkeysOff.empty());
    EXPECT_EQ(model.hotkeys()[1].toMap()["keys"], "Ctrl+Alt+B");

    taken = {"focus"};
    EXPECT_TRUE(model.hotkeys()[2].toMap()["taken"].toBool()) << "another program holds them";
    EXPECT_FALSE(model.hotkeys()[1].toMap()["taken"].toBool());

    model.resetHotkey("panel");
    // Still the 2 from before: the panel had neither a combination nor an off mark to remove.
    EXPECT_EQ(stores, 2) << "a key with nothing to reset stores nothing";
    EXPECT_EQ(model.hotkeys()[4].toMap()["keys"], "Off") << "the panel has no built-in keys";
}

TEST_F(Rows, LinesUnderTheRowsFollowTheirValuesAndTheDesktop) {
    model.set("motionQuality", QStringLiteral("light"));
    const QString light = model.detail("motionQuality");
    EXPECT_FALSE(light.isEmpty());
    lowPower = true;
    // The note on low power is added behind the row's own line, which is why that line is read
    // before the switch.
    EXPECT_EQ(model.detail("motionQuality"), light + " Low Power Mode is on, so pets move lightly for now.");
    // The 3 is outNow, set by the fixture.
    EXPECT_EQ(model.detail("petsOut"),
              "Out on the desktop now: 3 of 10. Click pets in the panel to bring them out or send them home.");
    EXPECT_NE(model.detail("activity"), model.detail("speechLevel"));
}

TEST_F(Rows, HearItBabblesTheSamplePetsVoiceOnlyWhileSoundsMayPlay) {
    model.hearIt();
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].voice, audio::PetVoice::fromCall(core::Kind::cat, audio::VoiceCall::happy, 1.0)) << "no pets: a cat";
    EXPECT_EQ(talks[0].text, "hi there! it's me, your pet!");

    // The size 1.0449 is expected to sound like 1.04, so the voice is compared at two decimals.
    pet = SettingsSurroundings::SamplePet{core::Kind::dog, 1.0449};
    settings.talkingSounds = false; // the preview plays whatever that says
    model.hearIt();
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[1].voice, audio::PetVoice::fromCall(core::Kind::dog, audio::VoiceCall::happy, 1.04));

    allowed = false; // a call, say
    model.hearIt();
    // Still 2: a preview asked for while sounds are not allowed is dropped and not kept for later.
    EXPECT_EQ(talks.size(), 2u);
}

TEST_F(Rows, LettingGoOfTheVolumePopsOnceAndTheReplayKeepsIt) {
    model.volumeReleased();
    allowed = false;
    model.volumeReleased();
    settings.soundsOn = false;
    model.volumeReleased();
    // Three releases leave three entries, two recorded and one played: first with sounds allowed,
    // then not allowed, then with the sounds switched off as well.
    EXPECT_EQ(effects, (std::vector<std::string>{"recorded pop", "played pop", "recorded pop"}));
}

TEST_F(Rows, ALanguageComingSoonCannotBeTheAppsButCanBeThePets) {
    // The flag picks the list: false for the app's languages, true for the pets'. The first entry
    // of each is the one that follows something else.
    const auto app = model.languages(false);
    EXPECT_EQ(app.front().toMap()["label"], "System default");
    const auto akan = std::ranges::find_if(app, [](const QVariant& v) { return v.toMap()["value"] == "ak"; });
    ASSERT_NE(akan, app.end());
    EXPECT_TRUE(akan->toMap()["label"].toString().endsWith(" · Coming soon"));
    const auto pets = model.languages(true);
    EXPECT_EQ(pets.front().toMap()["label"], "Same as the app");
    const auto petAkan = std::ranges::find_if(pets, [](const QVariant& v) { return v.toMap()["value"] == "ak"; });
    EXPECT_TRUE(petAkan->toMap()["label"].toString().endsWith(" · Beta"));

    // A language still to come and an unknown id are both refused before anything is written, as
    // the count below shows.
    EXPECT_FALSE(model.chooseLanguage(false, "ak"));
    EXPECT_FALSE(model.chooseLanguage(false, "xx"));
    EXPECT_EQ(languageWrites, 0);
    EXPECT_TRUE(model.chooseLanguage(false, "pcm"));
    EXPECT_EQ(appLanguage, "pcm");
    EXPECT_EQ(model.language(false), "pcm");
    EXPECT_TRUE(model.chooseLanguage(true, "ak"));
    EXPECT_EQ(petLanguage, "ak");
    // The empty id is how the first entry is chosen; it clears the stored choice instead of
    // storing an empty text.
    EXPECT_TRUE(model.chooseLanguage(true, ""));
    EXPECT_EQ(petLanguage, std::nullopt) << "the pets speak the app's language again";
}

TEST(AboutTrail, TheEventIsWhatFollowsTheFirstBlank) {
    // Only the first blank splits the line, so the two blanks inside "hi  there" survive. A line
    // without a blank comes back whole, and an empty one stays empty.
    for (const auto& [line, event] : {std::pair{"2026-12-19T07:42:06Z chase started", "chase started"},
                                      {"2026-12-19T07:42:06Z", "2026-12-19T07:42:06Z"},
                                      {"12:00 said \"hi  there\"", "said \"hi  there\""},
                                      {"", ""}}) {
        EXPECT_EQ(SettingsModel::trailEvent(line), event) << line;
    }
}

TEST_F(Rows, AboutJoinsThePacksAndTellsOfAnUnexpectedEnd) {
    EXPECT_EQ(model.packsLine(), "");
    packs = {"Winter coats 2", "Sea pets 1"};
    EXPECT_EQ(model.packsLine(), "Winter coats 2 · Sea pets 1");
    EXPECT_EQ(model.forgedPacksLine(), "");
    forged = {"winter", "sea"};
    EXPECT_EQ(model.forgedPacksLine(), "Not installed because their signature doesn't match: winter, sea");

    EXPECT_EQ(model.unexpectedNotice(), "") << "the last run quit";
    // Starts with the full stop because it closes both sentences, the one with an event and the
    // one without.
    const QString advice = ". Export diagnostics and attach the file to an email to support if it keeps happening.";
    // A trail that exists but is empty means the last run ended unexpectedly with nothing noted,
    // unlike no trail at all, which means it quit.
    trail = std::vector<std::string>{};
    EXPECT_EQ(model.unexpectedNotice(), "Kobble closed unexpectedly last time" + advice);
    // The last entry is the one named, with its time cut off: "07:42:06 chase started" gives
    // "chase started".
    trail = std::vector<std::string>{"07:40:01 woke", "07:42:06 chase started"};
    EXPECT_EQ(model.unexpectedNotice(), "Kobble closed unexpectedly last time, while: chase started" + advice);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
