/*
 * Opens the settings window and its relatives over fake doors, backups and surroundings, clicks
 * and types in them, and checks both what is shown and what was stored or asked for. show brings a
 * tab forward and makes its window the one that is searched; windows opened through the router are
 * put into screen.window by hand. A fake changed behind an open pane is noticed after the model's
 * refresh or when the tab is shown again. Names that repeat, such as restore or menuButton, are
 * looked up inside their row or card. Some cases also keep pictures in light and dark.
 */
#include "ui/fixtures/SettingsOnScreen.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/settings/UpdatePortrait.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::SettingsOnScreen;

// Each test gets its own window and fakes. These two short forms search the whole window, so they
// suit names that occur once; for a name used in several rows, pass the item to look inside to
// settings.click or settings.screen.find.
struct SettingsWindow : ::testing::Test {
    SettingsOnScreen settings;
    QQuickItem* find(const QString& name) const { return settings.screen.find(name); }
    bool click(const QString& name) { return settings.click(name); }
};

TEST_F(SettingsWindow, SettingsInThePanelOpensTheWindowOnGeneral) {
    // Goes the way the panel's button does, through the panel's model, and not through show as the
    // other tests do.
    settings.screen.model.openSettings();
    QQuickWindow* window = settings.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(900, 760));
    EXPECT_EQ(window->minimumSize(), QSize(860, 700));
    // Searching and settling work on screen.window, which is still the panel's here; without this,
    // pane-general would be looked for in the wrong window.
    settings.screen.window = window;
    settings.screen.settle();
    EXPECT_NE(find("pane-general"), nullptr);
}

TEST_F(SettingsWindow, TabsSwitchThePaneInTheSameWindow) {
    QQuickWindow* window = settings.show(SettingsTab::general);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(click("segment-1"));
    EXPECT_NE(find("pane-integrations"), nullptr);
    // The router's state must follow the click as well, not only the drawn pane.
    EXPECT_EQ(settings.screen.router.state().settingsTab(), SettingsTab::integrations);

    // The same pointer proves that no second window was made.
    EXPECT_EQ(settings.show(SettingsTab::backups), window) << "asked again, the open window comes forward";
    EXPECT_NE(find("pane-backups"), nullptr);
    EXPECT_NE(find("backupNow"), nullptr);
    EXPECT_EQ(window->size(), QSize(900, 760));
}

TEST_F(SettingsWindow, RowsChangeTheSettingsRecord) {
    settings.show(SettingsTab::general);
    ASSERT_TRUE(click("switch-hideInFullScreen"));
    EXPECT_FALSE(settings.doors.settings.hideInFullScreen);
    // One click, one store.
    EXPECT_EQ(settings.doors.settingsStored, 1);

    QQuickItem* sizes = find("choice-petSize");
    ASSERT_NE(sizes, nullptr);
    // The tab bar has a segment-2 too, so the click is kept inside the size control; searched in
    // the whole window, it could turn the tab instead.
    ASSERT_TRUE(settings.click("segment-2", sizes));
    EXPECT_EQ(settings.doors.settings.petSize, stage::PetSize::large);
    EXPECT_EQ(sizes->property("selection").toString(), "large") << "the control shows what is stored";
}

// What the program does when the command line or the panel changes a setting: the open pane
// follows without being opened again.
TEST_F(SettingsWindow, AnOpenPaneFollowsASettingChangedElsewhere) {
    settings.show(SettingsTab::general);
    QQuickItem* sizes = find("choice-petSize");
    ASSERT_NE(sizes, nullptr);
    // Checked before the change, so that the false further down is known to be a turn and not the
    // starting state.
    EXPECT_TRUE(find("switch-showHints")->property("checked").toBool());
    settings.doors.settings.showHints = false;
    settings.doors.settings.petSize = stage::PetSize::small;
    // Writing into the record tells nobody; refresh is what makes the open pane read it again.
    settings.model.refresh();
    settings.screen.settle();
    EXPECT_FALSE(find("switch-showHints")->property("checked").toBool());
    EXPECT_EQ(sizes->property("selection").toString(), "small");

    // The same once more for another pane, whose switch must follow just as the general ones do.
    settings.show(SettingsTab::backups);
    EXPECT_TRUE(find("switch-dailyBackups")->property("checked").toBool());
    settings.doors.settings.dailyBackups = false;
    settings.model.refresh();
    settings.screen.settle();
    EXPECT_FALSE(find("switch-dailyBackups")->property("checked").toBool());
}

TEST_F(SettingsWindow, TheVisitingPetsMenuStoresThePickedMark) {
    settings.show(SettingsTab::general);
    QQuickItem* menu = find("choice-visitorMarks");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(settings.click("menuButton", menu));
    // The open menu's items are looked up in the whole window, not inside the button's own item.
    ASSERT_TRUE(click("menuItem-pin"));
    EXPECT_EQ(settings.doors.settings.visitorMarks, stage::VisitorMarkStyle::pin);
    // Another item than the clicked one is looked for, so the whole menu must be gone.
    EXPECT_EQ(find("menuItem-dots"), nullptr) << "the menu closes";
}

TEST_F(SettingsWindow, AChangedLanguageOffersToStartAgain) {
    settings.show(SettingsTab::general);
    QQuickItem* menu = find("appLanguage");
    ASSERT_NE(menu, nullptr);
    // No restart is offered while the language is the one the program started with.
    EXPECT_EQ(find("restartNow"), nullptr);
    ASSERT_TRUE(settings.click("languageButton", menu));
    // The entry can be clicked but is refused, so neither the choice nor the restart row may
    // appear.
    ASSERT_TRUE(click("languageItem-ak"));
    EXPECT_EQ(settings.around.appChoice, std::nullopt) << "Akan is coming soon";
    EXPECT_EQ(find("restartNow"), nullptr);

    ASSERT_TRUE(settings.click("languageButton", menu));
    ASSERT_TRUE(click("languageItem-de"));
    EXPECT_EQ(settings.around.appChoice, "de");
    // Choosing stores the language at once, but the restart waits for a click of its own.
    EXPECT_EQ(settings.around.relaunches, 0) << "the row waits to be asked";
    settings.screen.keep("settings-language-row");
    ASSERT_TRUE(click("restartNow"));
    EXPECT_EQ(settings.around.relaunches, 1);
}

TEST_F(SettingsWindow, HomeDisplaysShowWithTwoDisplaysAndStoreEveryonesAndEachPetsHome) {
    settings.around.screens = {{"D1", "Built-in screen"}};
    settings.around.namedPets = {{"P1", "Momo"}, {"P2", "Pip"}};
    settings.show(SettingsTab::general);
    EXPECT_EQ(find("homeDisplays"), nullptr) << "one display: nothing to choose";

    // The pane is open already, so it is shown again to make it read the second display.
    settings.around.screens.emplace_back("D2", "Dell U2720");
    settings.show(SettingsTab::general);
    QQuickItem* everyone = find("homeDisplay");
    ASSERT_NE(everyone, nullptr);
    ASSERT_TRUE(settings.click("menuButton", everyone));
    ASSERT_TRUE(click("menuItem-D2"));
    EXPECT_EQ(settings.doors.settings.homeDisplay, "D2");
    ASSERT_TRUE(settings.click("menuButton", everyone));
    // The item with the empty id is the choice for every display; it clears the stored home
    // instead of storing an empty id.
    ASSERT_TRUE(click("menuItem-"));
    EXPECT_EQ(settings.doors.settings.homeDisplay, std::nullopt) << "every display";

    EXPECT_EQ(find("petHome-Pip"), nullptr) << "the list starts folded";
    // The rows for single pets do not exist until this unfolds them, so petHome-Pip can be looked
    // up only afterwards.
    ASSERT_TRUE(click("perPet"));
    QQuickItem* pip = find("petHome-Pip");
    ASSERT_NE(pip, nullptr);
    ASSERT_TRUE(settings.click("menuButton", pip));
    ASSERT_TRUE(click("menuItem-*"));
    // Rows are named after the pet but stored under its id: Pip's choice lands under P2. Momo,
    // left alone, gets no entry.
    EXPECT_EQ(settings.doors.settings.petHomeDisplays, (std::map<std::string, std::string>{{"P2", "*"}}));
    ASSERT_TRUE(settings.click("menuButton", pip));
    ASSERT_TRUE(click("menuItem-"));
    // The empty id takes the pet's entry out of the map, so the pet follows the common choice
    // again.
    EXPECT_TRUE(settings.doors.settings.petHomeDisplays.empty()) << "same as everyone";

    // With only the main display in use there is no home to choose, so the section goes although
    // two displays are connected.
    ASSERT_TRUE(click("switch-onlyMainDisplay"));
    EXPECT_EQ(find("homeDisplays"), nullptr);
}

TEST_F(SettingsWindow, SoundsOffDimsAndDisablesTheSoundRowsBelowIt) {
    settings.show(SettingsTab::general);
    QQuickItem* talking = find("switch-talkingSounds");
    ASSERT_NE(talking, nullptr);
    // The dimming sits on the row and not on the switch, so the test climbs to it. A layer added
    // or removed in the row's layout changes the number of steps.
    QQuickItem* row = talking->parentItem()->parentItem()->parentItem(); // its row, the trailing part, the row
    EXPECT_EQ(row->opacity(), 1.0);

    ASSERT_TRUE(click("switch-soundsOn"));
    EXPECT_EQ(row->opacity(), 0.5);
    EXPECT_FALSE(row->isEnabled());
    // The click finds its item and is delivered, so it counts as made; that the row is disabled is
    // what keeps the setting as it was.
    ASSERT_TRUE(click("switch-talkingSounds"));
    EXPECT_FALSE(settings.doors.settings.talkingSounds) << "a dimmed switch does not flip";

    // Switching the sounds on again must bring the row back, not only dim it once.
    ASSERT_TRUE(click("switch-soundsOn"));
    EXPECT_EQ(row->opacity(), 1.0);
    EXPECT_TRUE(row->isEnabled());
}

TEST_F(SettingsWindow, OpenAtLoginAsksTheSessionAndKeepsNothingInTheSettings) {
    settings.show(SettingsTab::general);
    ASSERT_TRUE(click("switch-openAtLogin"));
    EXPECT_TRUE(settings.around.atLogin);
    // The answer lives with the session alone. A copy in the settings could disagree with it, as
    // the refusal below shows.
    EXPECT_EQ(settings.doors.settingsStored, 0);

    settings.around.atLogin = false; // the session refused: the next pane shows it
    // Going to another tab and back makes the pane ask the session again.
    settings.show(SettingsTab::about);
    settings.show(SettingsTab::general);
    EXPECT_FALSE(find("switch-openAtLogin")->property("checked").toBool());
}

TEST_F(SettingsWindow, ChangeOpensTheHotkeysInTheSameWindow) {
    QQuickWindow* window = settings.show(SettingsTab::general);
    ASSERT_TRUE(click("changeHotkeys"));
    // The hot keys are a tab of this window, so the pointer must not change.
    EXPECT_EQ(settings.window(), window);
    EXPECT_NE(find("hotkeysCard"), nullptr);
}

// The hot keys' card says where the keys work as the desktop last answered, and follows its word.
TEST_F(SettingsWindow, TheHotkeysCardSaysWhereTheKeysWork) {
    settings.show(SettingsTab::general);
    ASSERT_TRUE(click("changeHotkeys"));
    struct Case {
        app::HotkeysReach reach;
        QString says;
    };
    // The last case goes back to keys that work everywhere, so a note from an earlier answer must
    // also disappear.
    const std::vector<Case> cases{
        {app::HotkeysReach::x11Windows, "so they work only while an X11 app has the keyboard"},
        {app::HotkeysReach::nowhere, "so they do not work for now"},
        {app::HotkeysReach::everywhere, "Work from any app."},
    };
    for (const Case& c : cases) {
        settings.around.reach = c.reach;
        settings.model.refresh();
        // Looked up again after each refresh, so the check does not depend on the same item
        // surviving it.
        QQuickItem* card = find("hotkeysCard");
        ASSERT_NE(card, nullptr);
        // Only the part that tells the cases apart is compared; the rest of the subtitle may
        // change.
        EXPECT_TRUE(card->property("subtitle").toString().contains(c.says)) << card->property("subtitle").toString().toStdString();
    }
}

TEST_F(SettingsWindow, ASnippetCopiesExactlyWhatItShows) {
    settings.show(SettingsTab::integrations);
    QQuickItem* shell = find("shellCard");
    ASSERT_NE(shell, nullptr);
    // Searched inside the shell card, so that the text and the button compared below belong
    // together.
    QQuickItem* code = settings.screen.find("code", shell);
    ASSERT_NE(code, nullptr);
    ASSERT_TRUE(settings.click("copy", shell));
    // Compared with the text on screen and not with a fixed one, so the snippet may change without
    // breaking the promise that both are the same.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code->property("text").toString());
    EXPECT_EQ(settings.screen.find("copy", shell)->property("text").toString(), "Copied");
}

TEST(UpdateRequired, ARetiredVersionShowsThePolicysMessageWhenItHasOne) {
    for (const auto look : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        // Each appearance runs with and without a message, which makes four windows.
        for (const auto& message : {std::optional<std::string>(), std::optional<std::string>("Version 1.2 stops working on 1 May.")}) {
            SettingsOnScreen settings(look);
            // Opened by a request through the router's door, with the message carried in the
            // request itself.
            settings.screen.router.door().open(app::windows::UpdateRequired{message});
            QQuickWindow* window = settings.screen.router.window("update");
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->size(), QSize(440, 420));
            // The flags hold many bits, so the one wanted is masked out.
            EXPECT_TRUE(window->flags() & Qt::WindowStaysOnTopHint);
            settings.screen.window = window;
            settings.screen.settle();
            // Both sides are bools, so a message that shows without being given fails just as a
            // missing one does.
            EXPECT_EQ(settings.screen.find("policyMessage") != nullptr, message.has_value());
            EXPECT_NE(settings.screen.find("download"), nullptr);
            QQuickItem* portrait = settings.screen.find("portrait");
            ASSERT_NE(portrait, nullptr);
            // The number is QML's Image.Ready; an image that failed to load has another status
            // although its item exists.
            EXPECT_EQ(portrait->property("status").toInt(), 1) << "the image is ready";
            if (message) {
                settings.screen.keep(std::string("update-required-") + (look == render::AppearanceChoice::dark ? "dark" : "light"));
            }
        }
    }
}

// Transparent pixels are none of the pet.
int drawnPixels(const QImage& image) {
    // Counts each pixel that is not fully transparent, so soft edges count as drawn.
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 0;
    return drawn;
}

TEST(UpdatePortrait, TheFirstPetOutSitsForItElseTheOrangeCat) {
    const render::PetLook cat{.kind = core::Kind::cat, .fur = "#F2994A"};
    // With nobody out the orange cat is the answer; a pet that is out is passed through unchanged,
    // as the dog below shows.
    EXPECT_EQ(UpdatePortrait::sitter(std::nullopt), cat);
    const render::PetLook dog{.kind = core::Kind::dog, .fur = "#5B8DEF"};
    EXPECT_EQ(UpdatePortrait::sitter(dog), dog);

    UpdatePortrait nobodyOut([] { return std::nullopt; });
    QSize size;
    // The provider is called as Qt Quick would call it: it fills `size` and draws at the size
    // requested.
    const QImage alone = nobodyOut.requestImage("1", &size, QSize(88, 88));
    EXPECT_EQ(size, QSize(88, 88));
    EXPECT_EQ(alone, UpdatePortrait::portrait(cat, 88));
    // 88 * 88 / 8 is 968 of the 7744 pixels. An empty picture would equal another empty one in the
    // check above, and this rules that out.
    EXPECT_GT(drawnPixels(alone), 88 * 88 / 8) << "a pet fills a good part of the square";
    UpdatePortrait dogOut([&] { return std::optional(dog); });
    // The lambda refers to `dog`, which outlives the provider. The pictures must differ, or the
    // pet that is out would not be the one drawn.
    EXPECT_NE(dogOut.requestImage("2", &size, QSize(88, 88)), alone);
}

TEST_F(SettingsWindow, PermissionRowsShowWhatTheSourcesSee) {
    using enum signals::PermissionStatus;
    // Three needs get a state and contacts gets none, so the rows below cover granted, denied, not
    // readable and not read yet.
    settings.around.states = {{app::PermissionNeed::calendar, granted}, {app::PermissionNeed::location, denied},
                            {app::PermissionNeed::downloads, denied}};
    settings.show(SettingsTab::privacy);
    const auto row = [&](const char* id) { return find(QString("permission-") + id); };
    ASSERT_NE(row("calendar"), nullptr);
    // A granted need shows the mark, a denied one the button; the four checks make sure that
    // neither row has both.
    EXPECT_NE(settings.screen.find("allowed", row("calendar")), nullptr);
    EXPECT_EQ(settings.screen.find("allowed", row("location")), nullptr);
    EXPECT_NE(settings.screen.find("openSettings", row("location")), nullptr);
    EXPECT_EQ(settings.screen.find("openSettings", row("calendar")), nullptr);
    EXPECT_EQ(settings.screen.find("rowSubtitle", row("location"))->property("text").toString(),
              "Not allowed. Helpers that need it stay off.");
    // What no permission guards here is read, or could not be, rather than asked for.
    EXPECT_EQ(settings.screen.find("rowSubtitle", row("contacts"))->property("text").toString(),
              "Not read yet. Read once a helper that needs it is turned on.");
    EXPECT_EQ(settings.screen.find("allowed", row("contacts")), nullptr) << "not allowed before it was read";
    // Denied like the location, yet worded differently: nothing here can be asked to allow it, so
    // the row speaks of reading.
    EXPECT_EQ(settings.screen.find("rowSubtitle", row("downloads"))->property("text").toString(),
              "Can't be read on this computer. Helpers that need it stay off.");

    ASSERT_TRUE(click("switch-shareUsage"));
    EXPECT_TRUE(settings.doors.settings.shareUsage);
    // This link inside the pane must turn the tab of the open window, not only the click on the
    // tab bar.
    ASSERT_TRUE(click("toBackups"));
    EXPECT_NE(find("pane-backups"), nullptr);
}

// The permission rows as the sources see them, light and dark.
TEST(SettingsPictures, ThePermissionRowsLightAndDark) {
    using enum signals::PermissionStatus;
    // The window is built anew for each appearance, since the look is given when it is made.
    for (const auto look : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        SettingsOnScreen settings(look);
        settings.around.states = {{app::PermissionNeed::location, denied}, {app::PermissionNeed::downloads, granted}};
        settings.show(SettingsTab::privacy);
        QQuickItem* rows = settings.screen.find("permissionRows");
        ASSERT_NE(rows, nullptr);
        // Climbs until it meets the item that scrolls. The class is asked for by name because
        // QQuickFlickable is not part of Qt's public C++ headers.
        QQuickItem* scroll = rows->parentItem();
        while (scroll && !scroll->inherits("QQuickFlickable")) scroll = scroll->parentItem();
        ASSERT_NE(scroll, nullptr);
        // Scrolls to the foot, where the content's height less the visible height is the furthest
        // offset. Content of 1200 in 700 gives 500; content of 400 would give -300, which is
        // raised to 0.
        scroll->setProperty("contentY", std::max<qreal>(0, scroll->property("contentHeight").toReal() - scroll->height()));
        // The new position is drawn before the picture is taken.
        settings.screen.settle();
        settings.screen.keep(std::string("settings-privacy-permissions-") + (look == render::AppearanceChoice::dark ? "dark" : "light"));
    }
}

TEST_F(SettingsWindow, ThePermissionsWindowEmptiesAsPermissionsArePutOff) {
    using enum signals::PermissionStatus;
    // The window lists what is pending, while the states only decide how a row reads. Downloads
    // has no state here and still gets its row.
    settings.around.pending = {app::PermissionNeed::calendar, app::PermissionNeed::downloads};
    settings.around.states = {{app::PermissionNeed::calendar, denied}};
    // Opened by its id through the router, as it is a window of its own and not a tab.
    settings.screen.router.door().open(app::windows::Screen{"permissions"});
    QQuickWindow* window = settings.screen.router.window("permissions");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(520, 440));
    settings.screen.window = window;
    settings.screen.settle();
    EXPECT_EQ(find("allSet"), nullptr);
    QQuickItem* calendar = find("need-calendar");
    ASSERT_NE(calendar, nullptr);
    EXPECT_NE(settings.screen.find("turnedOff", calendar), nullptr);
    EXPECT_EQ(settings.screen.find("allow", calendar)->property("text").toString(), "Open settings");
    // Downloads was never denied here, yet its button also leads to the settings instead of
    // asking.
    EXPECT_EQ(settings.screen.find("allow", find("need-downloads"))->property("text").toString(), "Open settings");
    settings.screen.keep("permissions-window");

    // The request is only recorded by the fake; it grants nothing, so calendar stays pending.
    ASSERT_TRUE(settings.screen.click("allow", Qt::LeftButton, calendar));
    EXPECT_EQ(settings.around.requested, std::vector{app::PermissionNeed::calendar});
    // Putting a need off removes its row without a refresh called by the test.
    ASSERT_TRUE(settings.screen.click("notNow", Qt::LeftButton, find("need-downloads")));
    settings.screen.settle();
    EXPECT_EQ(find("need-downloads"), nullptr);
    // Clears the calendar by hand, as if it had been granted meanwhile; the refresh then lets the
    // window find nothing left to ask.
    settings.around.pending.clear();
    settings.model.refresh();
    settings.screen.settle();
    EXPECT_NE(find("allSet"), nullptr);
}

TEST_F(SettingsWindow, TheAgentTestSaysSentAndSendsAgainAndOptionsOpenTheAgentHelper) {
    settings.show(SettingsTab::integrations);
    // A repeater is itself a child item beside the ones it makes, so ten chips count as 11. One
    // more action changes this number.
    EXPECT_EQ(find("actionChips")->childItems().size(), 11) << "ten chips and their repeater";
    EXPECT_TRUE(find("holdCard")->property("subtitle").toString().contains("Ctrl+Alt+C"));
    // The same button is read after each click, so its text has to change in place.
    QQuickItem* send = find("sendTest");
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->property("text").toString(), "Send a test");
    ASSERT_TRUE(click("sendTest"));
    EXPECT_EQ(send->property("text").toString(), "Sent");
    ASSERT_TRUE(click("sendTest"));
    // The button that says Sent still works: the second click sent a second test.
    EXPECT_EQ(settings.around.agentTests, 2);
    EXPECT_EQ(find("testRefused"), nullptr) << "shown only for a refusal";

    // One that quiet hours hold says until when, on the button itself.
    settings.around.agentTestHeld = "Held until 08:00 (quiet hours)";
    ASSERT_TRUE(click("sendTest"));
    // The whole text of the hold replaces the button's label, and it is no refusal, so no note
    // appears below.
    EXPECT_EQ(send->property("text").toString().toStdString(), *settings.around.agentTestHeld);
    EXPECT_EQ(find("testRefused"), nullptr);
    // Once the hold is lifted the label must go back to Sent, or an old time would stay on the
    // button.
    settings.around.agentTestHeld.reset();
    ASSERT_TRUE(click("sendTest"));
    EXPECT_EQ(send->property("text").toString(), "Sent");

    // A test no pet would show says why, and the button never says it went.
    settings.around.agentTestRefusal = "The helper \u201cCoding agents\u201d is off, so no pet would tell it.";
    ASSERT_TRUE(click("sendTest"));
    // A refusal sets the label back although the click before it had succeeded.
    EXPECT_EQ(send->property("text").toString(), "Send a test");
    ASSERT_NE(find("testRefused"), nullptr);
    EXPECT_EQ(find("testRefused")->property("text").toString().toStdString(), *settings.around.agentTestRefusal);
    settings.screen.keep("settings-agent-test-refused");
    settings.around.agentTestRefusal.reset();

    ASSERT_TRUE(click("agentOptions"));
    // The helper's options are opened through the router's state, away from this tab, so the tab
    // is shown again for the last check.
    EXPECT_EQ(settings.screen.router.state().helperOptions(), "agent");
    settings.show(SettingsTab::integrations);
    // The label belongs to the pane and not to the model's lasting state, so it does not survive
    // leaving the tab.
    EXPECT_EQ(find("sendTest")->property("text").toString(), "Send a test") << "the tab shown again starts over";
}

TEST_F(SettingsWindow, PrivacyClearsTheRecapAndOpensFriends) {
    // Set before the pane is shown, so that its sentence is made with 14 and not with the default.
    settings.doors.settings.recapKeepDays = 14;
    settings.show(SettingsTab::privacy);
    EXPECT_EQ(find("recapKept")->property("text").toString(),
              "When Time recap is on, time per app (app names only) is kept on this computer for 14 days.");
    EXPECT_EQ(find("privacyMessage"), nullptr);
    ASSERT_TRUE(click("clearRecap"));
    // The clearing is counted as well as announced, so a message alone would not pass.
    EXPECT_EQ(settings.around.recapsCleared, 1);
    EXPECT_EQ(find("privacyMessage")->property("text").toString(), "Cleared.");
    // Leaves for another tab and comes back, which is what makes the note go.
    settings.show(SettingsTab::about);
    settings.show(SettingsTab::privacy);
    EXPECT_EQ(find("privacyMessage"), nullptr) << "the note goes with the tab";

    ASSERT_TRUE(click("openFriends"));
    EXPECT_EQ(settings.screen.router.state().panelApp(), PanelApp::friends);
}

TEST_F(SettingsWindow, AboutShowsPacksNoticesAndDiagnosticsOnlyWhenThereIsSomething) {
    // A new set of fakes has no packs, no trail and nothing forged, so each optional part must be
    // absent here.
    settings.show(SettingsTab::about);
    EXPECT_EQ(find("packsSection"), nullptr) << "no packs, none waiting";
    EXPECT_EQ(find("unexpectedEnd"), nullptr);
    EXPECT_EQ(find("licenceText"), nullptr);
    // The same button folds the text out and in; the text does not exist as an item while it is
    // folded.
    ASSERT_TRUE(click("licences"));
    ASSERT_NE(find("licenceText"), nullptr);
    EXPECT_TRUE(find("licenceText")->property("text").toString().startsWith("Qt 6"));
    ASSERT_TRUE(click("licences"));
    EXPECT_EQ(find("licenceText"), nullptr) << "a second press folds it away";
    ASSERT_TRUE(click("exportDiagnostics"));
    EXPECT_EQ(settings.around.diagnosticsExported, 1);
    EXPECT_EQ(find("diagnosticsNote")->property("text").toString(), "Saved “Kobble diagnostics.zip” in Documents.");

    settings.around.packsWaiting = true;
    settings.around.trail = std::vector<std::string>{"07:42:06 chase started"};
    // Shown again so that the pane reads the packs and the trail just set.
    settings.show(SettingsTab::about);
    ASSERT_NE(find("packsSection"), nullptr);
    EXPECT_EQ(find("packsLine"), nullptr) << "only the restart row";
    ASSERT_TRUE(click("packsRestart"));
    EXPECT_EQ(settings.around.relaunches, 1);
    // The time is cut from the entry and a full stop follows, the start of the advice that comes
    // after the event.
    EXPECT_TRUE(find("unexpectedEnd")->property("text").toString().contains(", while: chase started."));
    EXPECT_EQ(find("packsForged"), nullptr) << "none was forged";

    // The waiting packs are taken back first, so only the forged one can account for the section.
    settings.around.packsWaiting = false;
    settings.around.forged = {"winter"};
    settings.show(SettingsTab::about);
    ASSERT_NE(find("packsSection"), nullptr) << "a forged pack alone shows the section";
    ASSERT_NE(find("packsForged"), nullptr);
    EXPECT_EQ(find("packsForged")->property("text").toString(),
              "Not installed because their signature doesn't match: winter");
}

// Back up now shows it is working and cannot be pressed again until its backup is made.
TEST_F(SettingsWindow, BackUpNowIsDisabledWhileItsBackupIsMade) {
    // Makes the fake hold each request until finishBackups, so the test can look at the time in
    // between.
    settings.backupService.backupsWait = true;
    settings.show(SettingsTab::backups);
    ASSERT_TRUE(click("backupNow"));
    settings.screen.settle();
    // Disabled as soon as the request is under way and not only when it is done.
    EXPECT_FALSE(find("backupNow")->isEnabled());
    EXPECT_NE(find("spinner"), nullptr);
    // The result is left unread on purpose: what matters is that the list of waiting backups still
    // has one entry.
    click("backupNow");
    EXPECT_EQ(settings.backupService.waitingBackups.size(), 1u);
    settings.backupService.finishBackups();
    settings.screen.settle();
    // The end of the backup has to undo all of it: the button works, the spinner goes and the
    // message appears.
    EXPECT_TRUE(find("backupNow")->isEnabled());
    EXPECT_EQ(find("spinner"), nullptr);
    EXPECT_EQ(find("backupsMessage")->property("text").toString(), "Backed up.");
}

TEST_F(SettingsWindow, BackupsAreMadeListedAndRestoredAfterAYes) {
    settings.show(SettingsTab::backups);
    // The list starts empty, so backup-0 below can only be the backup made by the click.
    EXPECT_NE(find("noBackups"), nullptr);
    ASSERT_TRUE(click("backupNow"));
    settings.screen.settle();
    EXPECT_EQ(find("noBackups"), nullptr);
    EXPECT_EQ(find("backupsMessage")->property("text").toString(), "Backed up.");
    ASSERT_NE(find("backup-0"), nullptr);

    // Added behind the one just made, which keeps index 0, so the older file becomes backup-1 once
    // the tab is shown again.
    settings.backupService.files.push_back({.url = "/backups/older.sqlite", .bytes = 2048});
    settings.show(SettingsTab::backups);
    EXPECT_EQ(find("backupsMessage"), nullptr) << "shown again, the tab starts over";
    ASSERT_TRUE(settings.click("restore", find("backup-1")));
    settings.screen.settle();
    ASSERT_NE(find("confirmYes"), nullptr) << "asked first";
    // The refusal is tried first on the same row, so the single entry found later must come from
    // the second question.
    ASSERT_TRUE(click("confirmCancel"));
    settings.screen.settle();
    EXPECT_TRUE(settings.backupService.restored.empty());

    ASSERT_TRUE(settings.click("restore", find("backup-1")));
    settings.screen.settle();
    EXPECT_EQ(settings.backups.confirming(), "restore");
    ASSERT_NE(find("confirmYes"), nullptr);
    ASSERT_TRUE(click("confirmYes"));
    settings.screen.settle();
    // The path belongs to row 1, which proves that the question remembered which row had asked.
    EXPECT_EQ(settings.backupService.restored, std::vector<std::filesystem::path>{"/backups/older.sqlite"});
    // A restore that succeeds also starts the program anew, exactly once.
    EXPECT_EQ(settings.backupService.startedAnew, 1);
    // The other row is checked, since the replacing concerns the whole list and not only the row
    // that was used.
    EXPECT_FALSE(settings.screen.find("restore", find("backup-0"))->isEnabled()) << "nothing more while the household is replaced";

    // The switch for daily backups is no restore and keeps working in this state.
    ASSERT_TRUE(click("switch-dailyBackups"));
    EXPECT_FALSE(settings.doors.settings.dailyBackups);
}

TEST_F(SettingsWindow, AnExportFoundInDocumentsIsImportedAfterAYes) {
    settings.show(SettingsTab::backups);
    // No choice is set in the surroundings, so the pane falls back to listing the exports it
    // finds, here none.
    ASSERT_TRUE(click("importHousehold"));
    settings.screen.settle();
    EXPECT_NE(find("noExports"), nullptr);
    // Closes the empty list, so that the next click opens it afresh with the file added below.
    settings.screen.key(Qt::Key_Escape);

    settings.backupService.exports = {"/home/u/Documents/Kobble export 2026-12-19.json"};
    ASSERT_TRUE(click("importHousehold"));
    settings.screen.settle();
    // Picking a file only raises the question; the import waits for confirmYes.
    ASSERT_TRUE(settings.screen.click("exportFile-0"));
    settings.screen.settle();
    ASSERT_TRUE(click("confirmYes"));
    // Equal to the whole list, which holds one file, so it was imported once and under its full
    // path.
    EXPECT_EQ(settings.backupService.imported, settings.backupService.exports);
    EXPECT_EQ(settings.backupService.startedAnew, 1);
}

TEST_F(SettingsWindow, AnExportChosenInTheDesktopsChooserIsImportedAfterAYes) {
    settings.show(SettingsTab::backups);
    // Plays a desktop chooser that was closed without a file. That is an answer, unlike having no
    // chooser, so the pane must not go on to its own list.
    settings.around.chosen = std::nullopt;
    ASSERT_TRUE(click("importHousehold"));
    settings.screen.settle();
    EXPECT_EQ(settings.backups.confirming(), "") << "a cancelled chooser asks nothing";
    EXPECT_EQ(find("noExports"), nullptr) << "nor lists what it finds";

    settings.around.chosen = std::string("/media/usb/Kobble data.json");
    ASSERT_TRUE(click("importHousehold"));
    settings.screen.settle();
    ASSERT_TRUE(click("confirmYes"));
    // The chosen path goes to the import unchanged, blank included, and from outside Documents.
    EXPECT_EQ(settings.backupService.imported, std::vector<std::filesystem::path>{"/media/usb/Kobble data.json"});
}

// A key as the X server reports it: Qt's key, the modifiers held and the keysym.
void press(QQuickWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 keysym) {
    // Built by hand because QTest::keyClick takes no native codes. The keysym goes in as the
    // native virtual key, while scan code and native modifiers stay 0.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, 0, keysym, 0);
    QCoreApplication::sendEvent(window, &event);
    // sendEvent returns after delivery, but events posted in answer to the key still wait, and
    // they run here.
    QCoreApplication::processEvents();
}

TEST_F(SettingsWindow, TheRecorderStoresTypedKeysAndRefusesWhatCannotBeAHotKey) {
    QQuickWindow* window = settings.show(SettingsTab::integrations);
    QQuickItem* brb = find("hotkey-brb");
    ASSERT_NE(brb, nullptr);
    // Kept for the whole run of refusals, since the row is not replaced while nothing is stored.
    QQuickItem* recorder = settings.screen.find("recorder", brb);
    ASSERT_TRUE(settings.click("recorder", brb));
    EXPECT_TRUE(recorder->property("recording").toBool());
    EXPECT_EQ(settings.screen.find("keys", brb)->property("text").toString(), "Type keys…");

    struct Refused {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 keysym;
        const char* why;
    };
    // No modifier and Shift alone are refused with the same words; then comes a key that is not
    // allowed even with Ctrl, and last the built-in keys of another action. The keysym is 0x6b for
    // k and 0x4b for K, as Shift changes it.
    for (const auto& [key, modifiers, keysym, why] :
         {Refused{Qt::Key_K, Qt::NoModifier, 0x6b, "Hold Ctrl, Alt or Super with the key."},
          Refused{Qt::Key_K, Qt::ShiftModifier, 0x4b, "Hold Ctrl, Alt or Super with the key."},
          Refused{Qt::Key_Q, Qt::ControlModifier, 0x71, "That key cannot be a hot key."},
          Refused{Qt::Key_P, Qt::ControlModifier | Qt::AltModifier, 0x70, "Taken by “Put the pets away, or bring them back”"}}) {
        press(window, key, modifiers, keysym);
        // The recorder keeps listening after a refusal, which is why the next combination needs no
        // new click.
        EXPECT_TRUE(recorder->property("recording").toBool()) << why;
        EXPECT_EQ(settings.screen.find("refusal", brb)->property("text").toString(), why);
    }
    // Four refusals, no store.
    EXPECT_EQ(settings.doors.settingsStored, 0);

    // Alt is stored as `option`, and the letter is kept in upper case although the keysym is that
    // of the small one.
    press(window, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, 0x6b);
    EXPECT_FALSE(recorder->property("recording").toBool());
    EXPECT_EQ(settings.doors.settings.hotkeys.at("brb"),
              (app::KeyCombo{40, app::KeyCombo::control | app::KeyCombo::option, "K"}));
    // Looked up again because the store made the model announce new rows, and the old pointer may
    // no longer be the one on screen.
    brb = find("hotkey-brb");
    EXPECT_EQ(settings.screen.find("keys", brb)->property("text").toString(), "Ctrl+Alt+K");

    // Backspace switches it off and keeps the keys; Escape leaves everything as it was.
    ASSERT_TRUE(settings.click("recorder", brb));
    // Ctrl is held, so Backspace must be taken as the off key and not recorded as a combination
    // with Ctrl.
    press(window, Qt::Key_Backspace, Qt::ControlModifier, 0xff08);
    EXPECT_TRUE(settings.doors.settings.hotkeysOff.contains("brb"));
    EXPECT_TRUE(settings.doors.settings.hotkeys.contains("brb"));
    brb = find("hotkey-brb");
    ASSERT_TRUE(settings.click("recorder", brb));
    // Taken after the recorder has started, so the comparison is about Escape alone.
    const int stores = settings.doors.settingsStored;
    press(window, Qt::Key_Escape, Qt::ControlModifier, 0xff1b);
    EXPECT_EQ(settings.doors.settingsStored, stores);
    // Nothing was stored, yet the recording must have ended, or the next key typed would be
    // caught.
    EXPECT_FALSE(settings.screen.find("recorder", brb)->property("recording").toBool());
}

// Pictures of every tab in both appearances, kept for looking at.
TEST(SettingsPictures, EveryTabLightAndDark) {
    for (const auto look : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        SettingsOnScreen settings(look);
        // From here on the fakes are filled with enough to show every optional part: a second
        // display, backups plain and encrypted, packs that wait and a trail.
        settings.around.outNow = 3;
        settings.around.screens = {{"D1", "Built-in screen"}, {"D2", "Dell U2720"}};
        settings.around.states = {{app::PermissionNeed::calendar, signals::PermissionStatus::granted}};
        settings.backupService.files = {{.url = "/b/zida-2026-12-19-0930.sqlite", .date = core::Date::fromSeconds(1797672600), .bytes = 5'400'000},
                                {.url = "/b/zida-2026-12-18.kobblebak", .date = core::Date::fromSeconds(1797552000), .bytes = 5'100'000, .encrypted = true}};
        settings.around.packs = {"Winter coats 2", "Sea pets 1"};
        settings.around.packsWaiting = true;
        settings.around.trail = std::vector<std::string>{"2026-12-18T21:04:11Z chase started"};
        const std::string appearance = look == render::AppearanceChoice::dark ? "-dark" : "-light";
        // Walks the ids of the enum itself, so a tab added later is pictured without a change
        // here.
        for (const auto id : core::EnumIds<SettingsTab>::ids) {
            // The id comes from the enum's own table, so turning it back into a tab gives a value
            // to dereference.
            ASSERT_NE(settings.show(*core::enumFromId<SettingsTab>(id)), nullptr);
            const QImage shot = settings.screen.keep(std::string("settings-") + std::string(id) + appearance);
            EXPECT_EQ(shot.size(), QSize(900, 760));
            // The middle and the foot of the pane as well, with About's notices unfolded.
            if (std::string_view(id) == "about") {
                // Unfolded before the height is read below; the longer text would otherwise lie
                // past the last picture.
                ASSERT_TRUE(settings.click("licences"));
            }
            QQuickItem* scroll = settings.screen.find("settingsScroll");
            // The furthest the pane can scroll, never below 0 for a pane that fits. Content of
            // 1700 in a view of 700 leaves 1000, so the two pictures are taken at 500 and 1000.
            const double room = std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height());
            for (const auto& [part, at] : {std::pair{"-mid", 0.5}, {"-end", 1.0}}) {
                scroll->setProperty("contentY", room * at);
                settings.screen.keep(std::string("settings-") + std::string(id) + part + appearance);
            }
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
