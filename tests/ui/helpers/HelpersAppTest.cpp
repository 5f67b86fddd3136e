/*
 * Checks the search over helpers, the wording of a focus session, and the helpers app as it is
 * clicked through in a panel on screen. The first tests call static functions with plain values.
 * The parameterised ones share the HelpersApp fixture, which joins a HelperWorld, an AppDesk of
 * fakes and a PanelOnScreen, and they run once for each look. A click or key goes through Qt Quick
 * to the model, and the checks then read the items on screen, the shared settings or the log in
 * desk.apps.asked. A test that changes recent items, service switches or the focus session
 * directly while the panel is open calls model.refresh() and then screen.settle() before it looks.
 */
#include "app/settings/AppSettings.hpp"
#include "app/version/ServiceVerdicts.hpp"
#include "helpers/centre/RecentItem.hpp"
#include "ui/fixtures/FakeHelperWindows.hpp"
#include "ui/fixtures/FakeWindowHousehold.hpp"
#include "ui/fixtures/HelperWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/helpers/HelperSearch.hpp"
#include "ui/helpers/HelperViews.hpp"
#include "ui/helpers/HelpersAppViews.hpp"
#include "ui/home/HelperTiles.hpp"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kobble::ui::KOBBLE_TEST_UNIT {

using test::HelperWorld;

// The group is fixed to "lost", a word that stands in none of the texts the search test passes, so
// a query for it can match only if the group itself is searched.
content::HelperDefinition helper(std::string id, std::string name, std::string what, std::string trigger) {
    content::HelperDefinition made;
    made.id = std::move(id);
    made.group = "lost";
    made.name = std::move(name);
    made.what = std::move(what);
    made.trigger = std::move(trigger);
    return made;
}

// Each word of the query has to be a part of the searched text once case and accents are set
// aside. "ours wor" passes because "hours" holds "ours" and "work" holds "wor", so a match need
// not begin where a word begins.
TEST(HelperSearch, EveryWordIsFoundInTheNameWhatOrTriggerWhateverItsCaseAndAccents) {
    const content::HelperDefinition cafe = helper("brk", "Café break", "Sends you out for a coffee", "After two hours of work");
    struct Case {
        const char* query;
        bool matches;
    };
    for (const auto& [query, matches] : std::initializer_list<Case>{
             {"CAFÉ", true},          // capitals
             {"cafe", true},          // no accents
             {"COFFEE hours", true},  // two words, found in what and trigger
             {"coffee tea", false},   // every word must be found
             {"ours wor", true},      // parts of words
             {"break sends", true},   // across the name and what, joined by a space
             {"  \t ", true},         // no words: everything
             {"", true},
             {"brk", false},          // the id is not searched
             {"lost", false},         // nor the group
             {"coffee\nwork", true},  // any white space splits
         })
        EXPECT_EQ(HelperSearch::matches(cafe, query), matches) << '"' << query << '"';
    // U+3000 is the ideographic space and takes three bytes in UTF-8, so a split on ASCII white
    // space alone would leave it glued to its neighbours. The spaces at both ends must not yield
    // empty words.
    EXPECT_EQ(HelperSearch::words(" a\u3000b\tc "), (std::vector<std::string>{"a", "b", "c"})) << "wide spaces split too";
}

// Seconds round to the nearest, while minutes are cut down: 59.5 rounds to 60 and reads as 1 min,
// but 3599 is 59 minutes and 59 seconds and reads as 59 min. 3660 is one hour and one minute. A
// session past its end reads 0 s instead of a negative time.
TEST(FocusCard, TheTimeLeftReadsInWholeUnitsAndStandsStillWhilePaused) {
    const core::Date now = core::Date::fromSeconds(1'750'000'000);
    struct Case {
        double left;
        const char* shown;
    };
    for (const auto& [left, shown] : std::initializer_list<Case>{{59.5, "1 min left"},
                                                                 {60, "1 min left"},
                                                                 {3599, "59 min left"},
                                                                 {3600, "1 h left"},
                                                                 {3660, "1 h 1 min left"},
                                                                 {29.4, "29 s left"},
                                                                 {-12, "0 s left"}}) {
        const helpers::HelperState::Focus focus{.task = "Essay", .endsAt = now.adding(left)};
        EXPECT_EQ(HelpersAppModel::timeLine(focus, now), shown) << left;
    }
    // The pause came at 60 s and the end stands at 100 s, so 40 s are left whatever the clock
    // says. The checks ask at 50 and at 90, on either side of the pause, and both must give 40.
    const helpers::HelperState::Focus paused{.endsAt = now.adding(100), .pausedAt = now.adding(60)};
    EXPECT_EQ(HelpersAppModel::timeLine(paused, now.adding(50)), "40 s left · paused");
    EXPECT_EQ(HelpersAppModel::timeLine(paused, now.adding(90)), "40 s left · paused") << "still while paused";

    EXPECT_EQ(HelpersAppModel::sessionLine({.task = "Essay"}), "Focus: Essay");
    // A study session is worded by its round and needs no task. The break mark follows only while
    // onBreak is set, as the next check without it shows.
    EXPECT_EQ(HelpersAppModel::sessionLine({.isStudy = true, .round = 2, .rounds = 4, .onBreak = true}),
              "Study: round 2 of 4 · break");
    EXPECT_EQ(HelpersAppModel::sessionLine({.isStudy = true, .round = 1, .rounds = 3}), "Study: round 1 of 3");
}

// The paused and the break marks belong to the line, so a translation words the line whole.
TEST(FocusCard, TheLinesSpeakTheChosenLanguageWithTheirMarks) {
    // The language has to be switched before the lines are asked for, because both functions
    // return finished text that is worded at the moment of the call.
    const content::test::ShippedLanguage german("de");
    const core::Date now = core::Date::fromSeconds(1'750'000'000);
    const helpers::HelperState::Focus paused{.endsAt = now.adding(100), .pausedAt = now.adding(60)};
    EXPECT_EQ(HelpersAppModel::timeLine(paused, now), "Noch 40 s · pausiert");
    EXPECT_EQ(HelpersAppModel::sessionLine({.isStudy = true, .round = 2, .rounds = 4, .onBreak = true}),
              "Lernen: Runde 2 von 4 · Pause");
    EXPECT_EQ(HelpersAppModel::sessionLine({.isStudy = true, .round = 1, .rounds = 3}), "Lernen: Runde 1 von 3");
}

// What the helpers app reads besides the helper settings, held by the test.
struct AppDesk {
    // Members are initialised in the order they are declared, and apps comes last, so the
    // references settings and now are already bound when it takes them. Moving apps further up
    // would hand it references that do not exist yet.
    explicit AppDesk(HelperWorld& w) : apps({w.catalog, w.prefs, settings, focus, now}) {}

    // The windows' household door at noon, with no brain; the settings are its.
    test::FakeWindowHousehold door{nullptr, test::at(12)};
    // This reference, like switches and now, points into door, so a test that writes through it
    // changes what the door itself holds.
    app::AppSettings& settings = door.heldSettings;
    app::ServiceSwitches& switches = door.services;
    // Empty while no session runs. The fake windows work on this same value: ending a session on
    // screen empties it, which the home page test checks.
    std::optional<helpers::HelperState::Focus> focus;
    core::Date& now = door.at;
    test::FakeHelperWindows apps;
};

// The number n gives both the title and the last two digits of the id, padded with a zero: 3 ends
// in 03 and 11 in 11. It must stay between 0 and 99, as a third digit would make the text too long
// for an id. The items share one time, so only their place in a list tells them apart by age.
helpers::RecentItem recentItem(int n, std::string helperId, bool badge = false, std::string body = "") {
    helpers::RecentItem item;
    item.alert.id = *core::Uuid::parse("00000000-0000-0000-0000-0000000000" + std::string(n < 10 ? "0" : "") + std::to_string(n));
    item.alert.helper = std::move(helperId);
    item.alert.card.title = "Item " + std::to_string(n);
    item.alert.card.body = std::move(body);
    item.at = test::at(21, 5);
    item.badge = badge;
    return item;
}

// The helpers app in the real panel, clicked through Qt Quick's events.
struct HelpersApp : ::testing::TestWithParam<test::ScreenLook> {
    // The order of the members matters: desk takes w, and model takes desk and the screen's
    // router. Each is built after what it uses and destroyed before it.
    HelperWorld w;
    AppDesk desk{w};
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    HelpersAppModel model{desk.door, desk.apps, screen.router};

    HelpersApp() {
        // Both registrations are done before a test opens the panel, so the router knows the
        // screens of w and of model by then.
        w.registerWith(screen.router);
        HelpersAppViews::registerWith(screen.router, model, w.model);
        screen.world.settings.homeLayoutChosen = true;
    }
    // The body of a destructor runs before the members go. Closing the windows here takes the
    // items off the screen while model, which is destroyed ahead of screen, is still alive for
    // them to read.
    ~HelpersApp() override {
        screen.closeWindows();
    }
    // Adds the name of the look, so that what a test keeps under one look does not share its name
    // with another.
    std::string name(const std::string& what) const { return what + "-" + GetParam().name; }
    QString text(const char* item, QQuickItem* under = nullptr) const { return screen.text(item, under); }
    QString backLabel() const { return text("backLabel"); }
    void openHub() {
        screen.open();
        screen.router.openApp(PanelApp::helpers);
        screen.settle();
    }
    // The field needs the focus first, because QTest sends keys to the window, which passes them
    // on to the focused item. ASSERT_NE leaves only this method: if the field is missing, the
    // failure is recorded and the calling test goes on.
    void type(const QString& typed) {
        QQuickItem* input = screen.find("searchInput");
        ASSERT_NE(input, nullptr);
        input->forceActiveFocus();
        keys(typed);
    }
    // toLatin1 gives 0 for a character outside Latin-1, so the tests type plain ASCII here and
    // press Return as a key of its own.
    void keys(const QString& typed) {
        for (const QChar c : typed) QTest::keyClick(screen.window, c.toLatin1());
        screen.settle();
    }
    // Without a parent the item is first brought into view. With one, the click goes straight to
    // the item found under it, which therefore has to be visible already. The result is taken
    // before settling, since the click may remove the very item it hit.
    bool click(const char* item, QQuickItem* under = nullptr) {
        if (!under) screen.reveal(item);
        const bool clicked = screen.click(item, Qt::LeftButton, under);
        screen.settle();
        return clicked;
    }
};

TEST_P(HelpersApp, TheSearchFollowsEveryKeyAndAResultLeadsToItsTileAndBackToAnEmptyHub) {
    openHub();
    ASSERT_TRUE(screen.find("helpersHub"));
    const int available = w.catalog.availableCount();
    EXPECT_EQ(text("browseAll"), QString("Browse all %1 helpers").arg(available));
    EXPECT_EQ(text("pageTrailing"), QString("%1 on").arg(screen.world.helpersOn.size()));
    screen.keep(name("helpers-hub"));

    // Two conditions differ here: the hub gives way to results only when the text holds a word,
    // while the clear button depends on the raw text, which is not empty.
    type("   ");
    EXPECT_NE(screen.find("setupCard"), nullptr) << "spaces only: the hub as it was";
    EXPECT_NE(screen.find("clearSearch"), nullptr) << "the clear button shows all the same";
    ASSERT_TRUE(click("clearSearch"));
    EXPECT_EQ(text("searchInput"), "");

    type("BATTERY");
    EXPECT_EQ(screen.find("setupCard"), nullptr);
    ASSERT_NE(screen.find("result:batt"), nullptr);
    screen.keep(name("helpers-search"));
    // The lookup is limited to the batt result, so a link of the same name inside another result
    // cannot answer for it.
    QQuickItem* link = screen.find("inTile", screen.find("result:batt"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->property("text").toString().toStdString(),
              "In " + helperTiles::title(helperTiles::tileFor(*w.catalog.helper("batt")), w.catalog));

    ASSERT_TRUE(click("inTile", screen.find("result:batt")));
    EXPECT_NE(screen.find("tileScreen"), nullptr);
    EXPECT_EQ(backLabel(), "Helpers") << "opened from the hub";
    ASSERT_TRUE(click("back"));
    ASSERT_NE(screen.find("helpersHub"), nullptr);
    EXPECT_EQ(text("searchInput"), "") << "the hub comes back with an empty search";

    // The two spaces at the end show that the message quotes the text as typed, although the
    // search itself drops them when it splits the words.
    type("zzqx  ");
    EXPECT_EQ(text("noMatch"), "No helper matches \"zzqx  \". Try a word like battery, meeting or build.");
    EXPECT_EQ(screen.find("resultsTitle")->property("trailing").toString(), "0 helpers");
}

TEST_P(HelpersApp, ATileOpenedFromHomeGoesBackHomeAndItsResetPutsOnlyItsHelpersBack) {
    const HelperTile tile = HelperTile::mac;
    const auto ofTile = helperTiles::helpers(tile, w.catalog);
    ASSERT_GE(ofTile.size(), 3u);
    // One changed setting in each of three helpers makes the "Reset 3 changes" expected below. The
    // change to news must stay out of that number.
    for (std::size_t i = 0; i < 3; ++i) w.prefs.update(ofTile[i]->id, [](auto& s) { s.sound = true; });
    w.prefs.update("news", [](auto& s) { s.sound = true; }); // another tile's
    // Guards the premise of the test: were news in this tile, the label would count 4 and the
    // check that other tiles keep their settings would prove nothing.
    ASSERT_NE(helperTiles::tileFor(*w.catalog.helper("news")), tile);

    screen.open();
    // The router opens the tile while no app is showing, so there is no hub to return to. The
    // search test reaches a tile from the hub and gets "Helpers" on the same button.
    screen.router.showHelperScreen(HelperScreen::ofTile(tile));
    screen.settle();
    EXPECT_EQ(backLabel(), "Home") << "opened from outside the app";
    EXPECT_EQ(text("resetTile"), "Reset 3 changes");
    screen.keep(name("helpers-tile"));

    ASSERT_TRUE(click("resetTile"));
    // A reset removes the helper's whole entry instead of writing the default values into it, so
    // the map must no longer hold the id.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(w.prefs.helpers.contains(ofTile[i]->id)) << ofTile[i]->id;
    EXPECT_TRUE(w.prefs.helpers.contains("news")) << "other tiles keep their settings";
    EXPECT_EQ(std::ranges::count(desk.apps.asked, "store"), 3) << "stored once per helper";
    const QVariantMap banner = screen.find("tileBanner")->property("outcome").toMap();
    EXPECT_EQ(banner.value("title").toString().toStdString(), helperTiles::title(tile, w.catalog) + " is back to its defaults");
    EXPECT_EQ(banner.value("detail").toString(), "3 changes undone. Other helpers are untouched.");
    EXPECT_EQ(text("resetTile"), "Using defaults");
    EXPECT_FALSE(screen.find("resetTile")->isEnabled());
    EXPECT_EQ(screen.find("changedDot", screen.find(QString::fromStdString("row:" + ofTile[0]->id))), nullptr);
    screen.keep(name("helpers-tile-reset"));

    ASSERT_TRUE(click("back"));
    EXPECT_EQ(screen.router.state().panelApp(), std::nullopt) << "back home, not to the hub";
}

TEST_P(HelpersApp, TileCardsCountTheirHelpersOnAndOpenTheirScreen) {
    openHub();
    const auto list = helperTiles::helpers(HelperTile::care, w.catalog);
    // Every helper of the tile is switched off first, so the count starts from 0 whatever the
    // defaults are.
    for (const auto* each : list) w.prefs.update(each->id, [](auto& s) { s.on = false; });
    screen.settle();
    // The grid is made again at each change: its cards are looked up afresh.
    const auto count = [&] { return screen.find("tileCount", screen.find("tile:care")); };
    ASSERT_NE(count(), nullptr);
    EXPECT_EQ(count()->property("text").toString(), QString("0 of %1 on").arg(list.size()));
    // The colour tells none on from some on, and changes with the first helper switched on. The
    // same two values are expected in every look.
    EXPECT_EQ(count()->property("color").value<QColor>(), QColor("#F1EEF4"));
    // The total on the card is the size of the whole list, helpers that are coming soon included,
    // but the one to switch on is picked among those already available.
    const auto available = std::ranges::find_if(list, [](const auto* each) { return !each->isComingSoon(); });
    ASSERT_NE(available, list.end());
    w.model.setHelper(QString::fromStdString((*available)->id), true);
    screen.settle();
    EXPECT_EQ(count()->property("text").toString(), QString("1 of %1 on").arg(list.size()));
    EXPECT_EQ(count()->property("color").value<QColor>(), QColor("#DDF4F1"));

    ASSERT_TRUE(click("tile:care"));
    EXPECT_EQ(screen.router.state().helperScreen(), HelperScreen::ofTile(HelperTile::care));
    EXPECT_EQ(backLabel(), "Helpers");
}

TEST_P(HelpersApp, RecentShowsTheTenNewestAndMarksWhatWasNotShown) {
    openHub();
    EXPECT_EQ(screen.find("screen:recent"), nullptr) << "nothing yet: the row hides";
    // With nothing to list, the hub has no row to click, so the router opens the screen directly.
    // It must still stand on its own and say that it is empty.
    screen.router.showHelperScreen(HelperScreen{HelperScreen::Kind::recent});
    screen.settle();
    EXPECT_NE(screen.find("recentEmpty"), nullptr);

    // The list is taken as newest first, so items 1 to 10 are shown and 11 to 14 are cut. The
    // special cases are items 1 (a helper that is not in the catalogue), 2 (the badge) and 3 (a
    // body), all within the ten that show.
    for (int n = 1; n <= 14; ++n) desk.apps.brought.push_back(recentItem(n, n == 1 ? "no-such-helper" : "batt", n == 2, n == 3 ? "Plug in soon" : ""));
    model.refresh();
    screen.settle();
    EXPECT_EQ(screen.find("recent:00000000-0000-0000-0000-000000000011"), nullptr) << "the 11th is not shown";
    QQuickItem* first = screen.find("recent:00000000-0000-0000-0000-000000000001");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(screen.find("recentIcon", first)->property("name").toString(), "bell") << "a helper without an icon";
    EXPECT_EQ(screen.find("notShown", first), nullptr);
    EXPECT_NE(screen.find("notShown", screen.find("recent:00000000-0000-0000-0000-000000000002")), nullptr);
    EXPECT_EQ(screen.find("recentBody", first), nullptr) << "an empty body shows no line";
    EXPECT_EQ(text("recentBody", screen.find("recent:00000000-0000-0000-0000-000000000003")), "Plug in soon");
    EXPECT_EQ(text("recentTime", first), "21:05") << "a time of day, never a date";
    EXPECT_EQ(backLabel(), "Helpers") << "opened while the hub showed";
    screen.keep(name("helpers-recent"));
}

TEST_P(HelpersApp, TheFilesScreenWatchesOneFolderUntilStopped) {
    openHub();
    ASSERT_TRUE(click("screen:files"));
    EXPECT_EQ(backLabel(), "Helpers");
    EXPECT_EQ(text("chooseFolder"), "Choose folder…");
    EXPECT_EQ(screen.find("stopFolder"), nullptr);
    ASSERT_TRUE(click("chooseFolder"));
    EXPECT_EQ(desk.apps.asked, std::vector<std::string>{"pick folder"});
    EXPECT_EQ(desk.settings.screenshotsFolder, std::nullopt) << "cancelled: as it was";

    // The fake answers the folder picker with this value. While it was unset, the choice above
    // counted as cancelled.
    desk.apps.pickedFolder = "Pictures";
    ASSERT_TRUE(click("chooseFolder"));
    EXPECT_EQ(desk.settings.screenshotsFolder, "Pictures");
    EXPECT_EQ(text("rowSubtitle", screen.find("fetchScreenshots")),
              "Watching Pictures for new screenshots and screen recordings.");
    EXPECT_EQ(text("chooseFolder"), "Change…");
    screen.keep(name("helpers-files"));
    ASSERT_TRUE(click("stopFolder"));
    EXPECT_EQ(screen.find("stopFolder"), nullptr);
    EXPECT_EQ(text("chooseFolder"), "Choose folder…");

    // Both switches start on, so a single click turns each off. Looking under the row tells the
    // toggles apart, as they share one name.
    ASSERT_TRUE(click("toggleTrack", screen.find("fetchDownloads")));
    EXPECT_FALSE(desk.settings.fetchDownloads);
    ASSERT_TRUE(click("toggleTrack", screen.find("sitUp")));
    EXPECT_FALSE(desk.settings.sitUp);
}

TEST_P(HelpersApp, TheFlightsNoticeWatchesTheFlightsServiceAlone) {
    desk.switches.services["flight"] = {.enabled = false};
    screen.open();
    screen.router.openApp(PanelApp::flights);
    screen.settle();
    ASSERT_NE(screen.find("flightsApp"), nullptr);
    EXPECT_EQ(screen.find("serviceNotice"), nullptr) << "a switch named flight is another service's";

    // No message is set yet, so the notice falls back on its own words. A message given by the
    // service replaces them in the next step.
    desk.switches.services["flights"] = {.enabled = false};
    model.refresh();
    screen.settle();
    EXPECT_EQ(text("noticeMessage"), "It's paused while the provider is sorted out. It will be back soon.");
    desk.switches.services["flights"].message = "Back on Monday.";
    model.refresh();
    screen.settle();
    EXPECT_EQ(text("noticeMessage"), "Back on Monday.");
    screen.keep(name("flights-app"));
    // The message is still there, yet the notice must go: whether it shows depends on enabled and
    // not on the message.
    desk.switches.services["flights"].enabled = true;
    model.refresh();
    screen.settle();
    EXPECT_EQ(screen.find("serviceNotice"), nullptr);
}

TEST_P(HelpersApp, FocusStartsFromTheFormAndTheCardPausesAndEnds) {
    screen.open();
    screen.router.openApp(PanelApp::focus);
    screen.settle();
    ASSERT_NE(screen.find("focusStart"), nullptr);
    QQuickItem* field = screen.find("focusTaskInput");
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    keys("Essay");
    QTest::keyClick(screen.window, Qt::Key_Return);
    screen.settle();
    EXPECT_EQ(desk.apps.asked, std::vector<std::string>{"focus Essay"});
    EXPECT_EQ(screen.find("focusStart"), nullptr);
    EXPECT_EQ(text("sessionLine"), "Focus: Essay");
    // The desk's clock stands still unless a test moves it, so the line shows the full 25 minutes
    // and cannot drift while the test runs.
    EXPECT_EQ(text("timeLine"), "25 min left");
    EXPECT_NE(screen.find("workBeside"), nullptr) << "the settings stay in both states";
    screen.keep(name("focus-app"));

    ASSERT_TRUE(click("pauseFocus"));
    EXPECT_EQ(text("pauseFocus"), "Resume");
    EXPECT_EQ(text("timeLine"), "25 min left · paused");
    ASSERT_TRUE(click("endFocus"));
    // The form was off the screen while the session ran, so its field is looked up by name again
    // instead of through the earlier pointer.
    ASSERT_NE(screen.find("focusStart"), nullptr);
    EXPECT_EQ(text("focusTaskInput"), "") << "emptied after the start";

    ASSERT_TRUE(click("startFocus"));
    EXPECT_EQ(desk.apps.asked.back(), "focus ") << "an empty task goes as typed; the model names it";
    // The first word is the line's own prefix, the second the name given to a session that was
    // started without a task.
    EXPECT_EQ(text("sessionLine"), "Focus: Focus");
}

TEST_P(HelpersApp, TheHomePageShowsTheRunningSessionsCardUntilItEnds) {
    screen.open();
    screen.settle();
    EXPECT_EQ(screen.find("homeFocusCard"), nullptr) << "nothing runs: no card";
    // The end lies 25 minutes ahead, counted in seconds. The session is put into the desk without
    // the form, so the model learns of it only through the refresh that follows.
    desk.focus = helpers::HelperState::Focus{.task = "Essay", .endsAt = desk.now.adding(25 * 60)};
    model.refresh();
    screen.settle();
    QQuickItem* card = screen.find("homeFocusCard");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(text("sessionLine", card), "Focus: Essay");
    screen.keep(name("home-focus-card"));
    ASSERT_TRUE(click("endFocus", card));
    // Ending the session on the card empties the very value the test filled, and the card goes
    // without another refresh.
    EXPECT_EQ(desk.focus, std::nullopt);
    EXPECT_EQ(screen.find("homeFocusCard"), nullptr);
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so each
// look's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Looks, HelpersApp, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace kobble::ui::KOBBLE_TEST_UNIT
