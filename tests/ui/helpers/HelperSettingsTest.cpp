/*
 * Tests what the helper screens show and store, first as plain data from the settings model and
 * then as windows driven by clicks and keys. Each test builds a HelperWorld, whose catalogue,
 * preferences, pets, events and online flag it changes directly; the pages are then fetched again
 * and compared. Requests that leave the screens, such as opening options or picking a folder, are
 * collected in w.asked in the order they were made. The window tests share one fixture and run
 * once in light and once in dark.
 */
#include "ui/fixtures/HelperWorld.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/text/Localization.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/helpers/HelperViews.hpp"
#include "ui/settings/Snippets.hpp"

#include <QCoreApplication>
#include <QFont>
#include <QTest>

#include <gtest/gtest.h>

namespace kobble::ui::KOBBLE_TEST_UNIT {

using test::at;
using test::HelperWorld;
using test::uuid;

using Pet = HelperSettingsModel::Pet;

// Takes one value out of each map in a list, keeping the order. A map without the key gives an
// empty string, so the lengths still match.
QStringList names(const QVariantList& list, const char* key = "name") {
    QStringList out;
    for (const auto& item : list) out.append(item.toMap().value(key).toString());
    return out;
}

TEST(HelperWho, TheFirstFivePetsNotOnVacationAndTheOneThatWouldComeShowsChosen) {
    HelperWorld w;
    // B is on vacation and is skipped without using up a place, so the five are A, C, D, E and F,
    // and G is cut off.
    w.pets = {{uuid(1), "A"}, {uuid(2), "B", "", true}, {uuid(3), "C"}, {uuid(4), "D"}, {uuid(5), "E"},
              {uuid(6), "F"}, {uuid(7), "G"}};
    const auto who = [&] { return w.page("batt").value("who").toMap(); };
    EXPECT_EQ(names(who().value("pets").toList()), (QStringList{"A", "C", "D", "E", "F"}));
    EXPECT_EQ(who().value("title").toString(), "Who tells you");
    EXPECT_TRUE(who().value("isDefault").toBool());
    w.preview = uuid(3);
    // Returns the names of all the pets marked as selected, so a second mark by mistake would fail
    // the comparison as well.
    const auto selected = [&] {
        QStringList out;
        for (const auto& pet : who().value("pets").toList())
            if (pet.toMap().value("selected").toBool()) out.append(pet.toMap().value("name").toString());
        return out;
    };
    EXPECT_EQ(selected(), QStringList{"C"}) << "no choice: the pet that would come now";

    w.model.choosePet("batt", QString::fromStdString(uuid(3)));
    EXPECT_FALSE(who().value("isDefault").toBool()) << "choosing the preview pet still stores it";
    // No pet in the household has this id, so none is marked. The preview pet C does not step in
    // either, because a choice is stored.
    w.model.choosePet("batt", "pockets");
    EXPECT_EQ(selected(), QStringList()) << "a stored template id is no household pet";
    // Dropping the stored choice brings the preview pet back.
    w.model.resetChoice("batt", "pet");
    EXPECT_EQ(selected(), QStringList{"C"});
    EXPECT_EQ(w.page("time").value("who").toMap().value("title").toString(), "Who flies it");
}

TEST(HelperPreview, OneSentenceOfWhatTheHelperWillDo) {
    HelperWorld w;
    w.preview.reset(); // no pet could bring it now: the helper's own pet is named
    auto& time = w.helper("time");
    time.pet = "sparkle";
    const auto sentence = [&](const char* id) { return w.page(id).value("preview").toString().toStdString(); };
    // An option with several values is stored as one text holding a JSON list, while a single
    // value is stored as it is.
    w.prefs.update("time", [](auto& s) { s.options = {{"at", R"(["1 min", "END"])"}, {"min", "30 min"}}; });
    const auto event = [](const char* title, core::Date start, core::Date end, bool allDay = false) {
        return signals::CalendarEvent{.title = title, .start = start, .end = end, .isAllDay = allDay};
    };
    // Only Planning qualifies. Started lasts 70 minutes but has already begun, Holiday is an
    // all-day event, and Exactly lasts 30 minutes, which is not longer than 30. Later would do,
    // but comes after Planning.
    w.events = {event("Started", at(11, 50), at(13)), event("Holiday", at(13), at(20), true),
                event("Exactly", at(13), at(13, 30)), event("Planning", at(14), at(15)), event("Later", at(16), at(17))};
    EXPECT_EQ(sentence("time"), "Next: Planning, 14:00 to 15:00. Sparkle flies by at 1 min and end.");
    // Keeps the first three events, none of which qualifies, so the sentence falls back to the
    // general rule instead of naming a meeting.
    w.events.resize(3);
    EXPECT_EQ(sentence("time"), "Sparkle flies a banner by at 1 min and end in meetings longer than 30 min.");

    w.prefs.update("session", [](auto& s) { s.options = {{"after", "45 min"}, {"repeat", "false"}}; });
    w.helper("session").pet = "nobody";
    EXPECT_EQ(sentence("session"), "Nobody checks in after 45 min of play.");
    // Changes one key and keeps "after", so 45 min is used for both the first check and the
    // interval.
    w.prefs.update("session", [](auto& s) { s.options["repeat"] = "true"; });
    EXPECT_EQ(sentence("session"), "Nobody checks in after 45 min of play, then every 45 min.");

    w.helper("batt").pet = "yuzu";
    // The stored choice names a pet that is not in the household, and the household is then
    // emptied, so only the catalogue's pet is left to name.
    w.prefs.update("batt", [](auto& s) { s.options = {{"first", "30%"}, {"second", "true"}}; s.pet = "pockets"; });
    w.pets.clear();
    EXPECT_EQ(sentence("batt"), "Yuzu speaks up at 30%, and again at 5%.") << "a pet gone falls back to the catalogue's";
    w.prefs.update("batt", [](auto& s) { s.pet.reset(); });
    // The third field ties a household pet to the catalogue's id: Mochi is the household's yuzu,
    // so the name given by the user replaces Yuzu.
    w.pets = {{uuid(8), "Mochi", "yuzu"}};
    EXPECT_EQ(sentence("batt"), "Mochi speaks up at 30%, and again at 5%.")
        << "the helper's own pet, as it was named";

    auto& news = w.helper("news");
    // The sentence ends in one full stop whether or not the description brings its own, so an
    // empty description leaves just the stop.
    news.what = "";
    news.pet = "sparkle";
    EXPECT_EQ(sentence("news"), "Sparkle: .");
    news.what = "Reads the news.";
    EXPECT_EQ(sentence("news"), "Sparkle: Reads the news.") << "one full stop";
}

// The sentence names the pet that would bring the alert, as "Who tells you" shows it chosen: the
// helper's own pet when it is not in the household names nobody who comes.
TEST(HelperPreview, NamesThePetThatWouldBringTheAlert) {
    HelperWorld w;
    w.helper("class").pet = "nightshift";
    w.prefs.update("class", [](auto& s) { s.options = {{"before", "10 min"}}; });
    w.pets = {{uuid(1), "Biscuit", "pockets"}, {uuid(2), "Tabs", "tabs"}};
    // Tabs would come now, which counts for more than the catalogue's nightshift. The choice of
    // Biscuit further down then counts for more than Tabs, although the preview stays the same.
    w.preview = uuid(2);
    EXPECT_EQ(w.page("class").value("preview").toString().toStdString(), "Tabs tells you 10 min before it starts.");
    w.model.choosePet("class", QString::fromStdString(uuid(1)));
    EXPECT_EQ(w.page("class").value("preview").toString().toStdString(), "Biscuit tells you 10 min before it starts.")
        << "the pet the user chose";
}

// A user who reads German sees the option's label, its choices and its switch in German; the
// choice stored stays the English value the helpers read.
TEST(HelperOptionsPage, OptionLabelsChoicesAndSwitchesSpeakTheChosenLanguage) {
    // Set before the world is built, so the pages are made with German in force.
    const content::test::ShippedLanguage german("de");
    HelperWorld w;
    const auto editor = [&](const char* id) {
        for (const auto& option : w.page("batt").value("options").toList())
            if (option.toMap().value("id").toString() == id) return option.toMap();
        return QVariantMap{};
    };
    const auto warnAt = editor("first");
    EXPECT_EQ(warnAt.value("label").toString(), "Warnen bei");
    QStringList chips;
    // Joins what is shown with what is stored, so one comparison covers both: the label reads "10
    // %" in the German way while the value stays "10%".
    for (const auto& chip : warnAt.value("chips").toList())
        chips.append(chip.toMap().value("label").toString() + "=" + chip.toMap().value("value").toString());
    EXPECT_EQ(chips, (QStringList{"10 %=10%", "15 %=15%", "20 %=20%", "30 %=30%"}));
    EXPECT_EQ(editor("second").value("title").toString(), "Bei 5 % erneut warnen");
}

// The battery report's "how often" row is a report to read, not the report-and-block button.
TEST(HelperOptionsPage, TheBatteryReportRowIsNotTheReportButton) {
    HelperWorld w;
    const auto rowLabel = [&] {
        for (const auto& option : w.page("battHealth").value("options").toList())
            if (option.toMap().value("id").toString() == "every") return option.toMap().value("label").toString();
        return QString();
    };
    EXPECT_EQ(rowLabel(), "Report") << "English shows the word without its context";
    // The language changes halfway through with the same world. The label follows because rowLabel
    // fetches the page anew, so texts are translated when a page is made.
    const content::test::ShippedLanguage german("de");
    EXPECT_EQ(rowLabel(), "Bericht");
    // The same English word has two translations, told apart by context. Looked up without one, it
    // gives the button's verb, so dropping the row's context would make it read "Melden".
    EXPECT_EQ(content::L("Report"), "Melden") << "the button keeps its word";
}

// The preview's sentence names the chosen values as the option editor shows them, and joins a list
// of times and a span of quiet hours as the language does.
TEST(HelperPreview, TheSentenceSpeaksTheChosenLanguageThroughout) {
    const content::test::ShippedLanguage german("de");
    HelperWorld w;
    const auto sentence = [&](const char* id) { return w.page(id).value("preview").toString().toStdString(); };
    w.helper("batt").pet = "yuzu";
    w.prefs.update("batt", [](auto& s) { s.options = {{"first", "30%"}, {"second", "true"}}; });
    w.pets = {{uuid(8), "Mochi", "yuzu"}};
    // Both checks are needed: the first finds the German spelling, the second makes sure the
    // stored English one does not appear beside it.
    EXPECT_NE(sentence("batt").find("30 %"), std::string::npos) << sentence("batt");
    EXPECT_EQ(sentence("batt").find("30%"), std::string::npos) << sentence("batt");
    w.prefs.update("session", [](auto& s) { s.options = {{"after", "2 hours"}, {"repeat", "false"}}; });
    EXPECT_NE(sentence("session").find("2 Stunden"), std::string::npos) << sentence("session");
    // Three times are needed to see both joints of a list: a comma after the first, and "und"
    // before the last.
    w.prefs.update("time", [](auto& s) { s.options = {{"at", R"(["1 min", "END", "5 min"])"}, {"min", "30 min"}}; });
    EXPECT_NE(sentence("time").find(", end und 5 min"), std::string::npos) << sentence("time");
}

TEST(HelperOptionsPage, WhatThePageShowsFollowsTheHelper) {
    HelperWorld w;
    auto& flight = w.helper("flight");
    // A helper still to come shows no options at all, so the flag is cleared before looking for
    // single ones.
    flight.comingSoon = false;
    const auto optionIds = [&](const char* id) { return names(w.page(id).value("options").toList(), "id"); };
    EXPECT_FALSE(optionIds("flight").contains("trips"));
    EXPECT_FALSE(optionIds("flight").contains("flights")) << "typed flights only while some are stored";
    w.prefs.update("flight", [](auto& s) { s.options["flights"] = "LX 123"; });
    EXPECT_TRUE(optionIds("flight").contains("flights"));

    auto& batt = w.helper("batt");
    batt.comingSoon = true;
    // Kept as one copy, so the checks below describe the same page. Options, pet and sound are
    // hidden, but the preview sentence stays to tell what the helper will do.
    const QVariantMap soon = w.page("batt");
    EXPECT_TRUE(soon.value("comingSoon").toBool());
    EXPECT_TRUE(soon.value("options").toList().isEmpty());
    EXPECT_FALSE(soon.value("showWho").toBool());
    EXPECT_FALSE(soon.value("showSound").toBool());
    EXPECT_FALSE(soon.value("preview").toString().isEmpty());

    batt.comingSoon.reset();
    // With an option of its own called "sound", the page leaves out its general sound row, which
    // would otherwise show sound twice.
    batt.options.push_back({.id = "sound", .label = "Sound", .kind = content::HelperOptionDefinition::Kind::toggle});
    EXPECT_FALSE(w.page("batt").value("showSound").toBool()) << "its own sound option stands in the list";
    EXPECT_TRUE(w.page("batt").value("showHow").toBool());

    EXPECT_FALSE(w.page("batt").value("changed").toBool());
    w.model.setSound("batt", false);
    EXPECT_TRUE(w.page("batt").value("changed").toBool()) << "a stored choice counts, whatever its value";
    EXPECT_FALSE(w.page("batt").value("sound").toMap().value("on").toBool());
    // Flips whatever the switch shows now, so an on or off choice is stored beside the sound one.
    // The reset has to clear both for "changed" to be false again.
    w.model.setHelper("batt", !w.page("batt").value("on").toBool());
    w.model.resetHelper("batt");
    EXPECT_FALSE(w.page("batt").value("changed").toBool()) << "the on or off choice goes too";
    // An unknown id gives a page that says it was not found, so a caller can check that key first.
    EXPECT_FALSE(w.page("nothing").value("found").toBool());
    EXPECT_EQ(w.page("cmd").value("snippets").toList().size(), static_cast<qsizetype>(shellSnippets().size()));
    EXPECT_TRUE(w.page("batt").value("snippets").toList().isEmpty());
}

TEST(HelperCatalogue, CardsShowTheCataloguesDefaultsAndNeeds) {
    HelperWorld w;
    // The lead counts the helpers of all groups that are ready: B, C and D make 3, while A is
    // still to come. The cards show only the requested group but do include A.
    w.catalog.helpers = {{.id = "a", .group = "everyone", .name = "A", .what = "Does a.", .defaultOn = true, .comingSoon = true},
                         {.id = "b", .group = "everyone", .name = "B", .what = "Does b.", .defaultOn = true, .needs = "Calendar"},
                         {.id = "c", .group = "everyone", .name = "C", .what = "Does c.", .boardWhat = "C, shorter."},
                         {.id = "d", .group = "work", .name = "D", .what = "Does d."}};
    w.catalog.groups = {{.id = "work", .name = "Work", .summary = "For the desk", .count = 12}};
    const QVariantMap board = w.model.catalogue("everyone");
    EXPECT_TRUE(board.value("lead").toString().startsWith("3 ways pets help.")) << "coming soon is not counted";
    EXPECT_EQ(board.value("summary").toString(), "On for everyone, whatever they pick") << "without a group of that id";
    const QVariantList cards = board.value("cards").toList();
    EXPECT_EQ(names(cards), (QStringList{"A", "B", "C"}));
    const auto chip = [&](int card, const char* which) { return cards[card].toMap().value(which).toMap().value("text").toString(); };
    // Coming soon wins over the default: A is also on by default, but its card does not say so.
    EXPECT_EQ(chip(0, "status"), "Coming soon");
    EXPECT_EQ(chip(1, "status"), "On by default");
    EXPECT_EQ(chip(2, "status"), "Off by default");
    EXPECT_EQ(chip(1, "need"), "Needs: Calendar");
    EXPECT_EQ(chip(0, "need"), "No permission");
    // The shorter board text takes the place of the description where a helper has one.
    EXPECT_EQ(cards[2].toMap().value("text").toString(), "C, shorter.");

    const QVariantMap work = w.model.catalogue("work");
    EXPECT_EQ(work.value("summary").toString(), "For the desk");
    EXPECT_EQ(work.value("groups").toList()[0].toMap().value("count").toInt(), 12) << "the catalogue's count, not counted";
    EXPECT_TRUE(work.value("groups").toList()[0].toMap().value("selected").toBool());
}

// The helper windows as a user meets them: opened through the router, clicked through Qt Quick.
struct HelperWindows : ::testing::TestWithParam<render::AppearanceChoice> {
    // Members are destroyed in reverse order, so the world is still there while the windows that
    // show it are taken down.
    HelperWorld w;
    test::PanelOnScreen screen{GetParam()};
    HelperWindows() {
        w.registerWith(screen.router);
    }
    ~HelperWindows() override {
        // The screen may still point at the fixture's own window or at one about to close, so the
        // pointer is cleared first. Closed windows are deleted through posted events, which no
        // event loop handles at this point; they are sent by hand so that the deletion happens
        // while the world and router still exist.
        screen.window = nullptr;
        screen.router.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string look() const { return GetParam() == render::AppearanceChoice::dark ? "dark" : "light"; }
    // A harness of tests/ui/helpers/ in a window of its own, `width` wide and as tall as it is.
    QQuickItem* harness(const std::string& file, int width) {
        // The file name doubles as the name of the view. Null is returned when the view cannot be
        // made, so callers assert on the result before using the screen.
        screen.router.registerView(file, QUrl::fromLocalFile(QString::fromStdString(KOBBLE_SOURCE_DIR "/tests/ui/helpers/" + file + ".qml")));
        QQuickItem* made = screen.router.makeView(file);
        if (!made) return nullptr;
        own.resize(width, static_cast<int>(made->height()));
        fillWith(*made, own);
        own.show();
        // From here on, finding and clicking on the screen act on this window, which has to be
        // shown and settled first.
        screen.window = &own;
        screen.settle();
        return made;
    }
    QQuickWindow own;
    // Opens the options as the application does, through the router's door, and finds the window
    // by "helper-" and the helper's id. The result is null if none opened.
    QQuickWindow* options(const std::string& helper) {
        screen.router.door().open(app::windows::HelperOptions{helper});
        screen.window = screen.router.window("helper-" + helper);
        if (screen.window) screen.settle();
        return screen.window;
    }
    bool click(const char* name) {
        // A control scrolled out of view cannot be hit, so it is brought into view first. The
        // screen settles even after a miss, and the result of the click is what is returned.
        screen.reveal(name);
        const bool clicked = screen.click(name);
        screen.settle();
        return clicked;
    }
};

TEST_P(HelperWindows, WeatherOptionsStoreAChoiceAndResetIt) {
    ASSERT_TRUE(options("weather"));
    // The header of an option carries a "default" mark until something is stored for it, and a
    // "reset" control afterwards.
    EXPECT_NE(screen.find("default", screen.find("header:units")), nullptr);
    screen.keep("helper-options-weather-" + look());
    ASSERT_TRUE(click("chip:units:°C"));
    EXPECT_EQ(w.prefs.setting("weather").options.at("units"), "°C");
    EXPECT_NE(screen.find("reset", screen.find("header:units")), nullptr);
    ASSERT_TRUE(click("chip:units:Automatic"));
    EXPECT_FALSE(w.prefs.setting("weather").options.contains("units")) << "the default's own chip drops the entry";
    ASSERT_TRUE(click("text:place"));
    // Each key changes the preferences, and with them the page. If that rebuilt the field, it
    // would lose focus and the later keys would be lost, so the full text proves that it stays.
    for (const char typed : std::string_view("52.5, 13.4")) QTest::keyClick(screen.window, typed);
    screen.settle();
    EXPECT_EQ(w.prefs.setting("weather").options.at("place"), "52.5, 13.4") << "each key stored, the field kept";
    ASSERT_TRUE(click("style:runIn"));
    EXPECT_EQ(w.prefs.setting("weather").delivery, helpers::DeliveryStyle::runIn);
    ASSERT_TRUE(click("resetHelper"));
    EXPECT_TRUE(w.prefs.setting("weather").isEmpty());
    ASSERT_TRUE(click("done"));
    // Done asks for the window to be closed. The request is the last one in the log, whatever was
    // asked before.
    EXPECT_EQ(w.asked.back(), "close helper-weather");
}

TEST_P(HelperWindows, TheExportFolderIsChosenByTheModel) {
    ASSERT_TRUE(options("export"));
    const QQuickItem* folder = screen.find("folder:folder");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->property("text").toString(), "Not set");
    ASSERT_TRUE(click("chooseFolder"));
    // The world answers with no folder until one is set below, which stands for a cancelled
    // dialog.
    EXPECT_EQ(w.asked, std::vector<std::string>{"pick folder"}) << "cancelled: nothing changes";
    w.pickedFolder = "Renders";
    ASSERT_TRUE(click("chooseFolder"));
    // Looked up again, because the row may have been rebuilt after the choice and the earlier
    // pointer need not be valid.
    EXPECT_EQ(screen.find("folder:folder")->property("text").toString(), "Renders");
    screen.keep("helper-options-export-" + look());
}

TEST_P(HelperWindows, TheFinishedCommandsHelperShowsTheLinesThatLoadTheShellHook) {
    ASSERT_TRUE(options("cmd"));
    // Searched inside the first snippet, since the name "code" alone does not say which snippet is
    // meant.
    const QQuickItem* code = screen.find("code", screen.find("snippet0"));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->property("text").toString().toStdString(), shellSnippets().front().text);
    EXPECT_NE(code->property("text").toString().indexOf("kobble shell-hook"), -1);
    screen.reveal("snippet1");
    screen.keep("helper-options-cmd-" + look());
}

TEST_P(HelperWindows, CalendarsAreChosenOneByOneAndAppsAdded) {
    // The calendars the sources read are those of the snapshot's events.
    for (const auto& [id, title] : {std::pair{"a", "Work"}, {"b", "Home"}, {"c", "Football"}, {"d", "Birthdays"}, {"e", "School"}})
        w.events.push_back({.calendarID = id, .calendarTitle = title});
    ASSERT_TRUE(options("time"));
    // Without an entry all calendars count as chosen, so the first click takes c out and stores
    // the other four. The second click makes the list complete again, and the entry is dropped
    // instead of listing all five.
    ASSERT_TRUE(click("source:c"));
    EXPECT_EQ(w.prefs.setting("time").options.at("calendars"), R"(["a","b","d","e"])");
    screen.keep("helper-options-calendars-" + look());
    ASSERT_TRUE(click("source:c"));
    EXPECT_FALSE(w.prefs.setting("time").options.contains("calendars")) << "all five again: the entry goes";
    screen.router.close("helper-time");

    ASSERT_TRUE(options("session"));
    // The apps are picked in this order but stored sorted, so the text does not depend on the
    // order of picking.
    w.chosenApps = {"steam", "org.gnome.Chess"};
    ASSERT_TRUE(click("addApp"));
    EXPECT_EQ(w.prefs.setting("session").options.at("games"), R"(["org.gnome.Chess","steam"])");
    screen.settle();
    const QQuickItem* chess = screen.find("app:org.gnome.Chess");
    ASSERT_NE(chess, nullptr);
    EXPECT_NE(screen.find("removeApp", screen.find("app:steam")), nullptr);
    // Each app row has a remove button of the same name, so the search is limited to the row for
    // steam.
    ASSERT_TRUE(screen.click("removeApp", Qt::LeftButton, screen.find("app:steam")));
    EXPECT_EQ(w.prefs.setting("session").options.at("games"), R"(["org.gnome.Chess"])");
}

TEST_P(HelperWindows, TheCatalogueOpensOnEveryoneAndACardOpensItsOptions) {
    screen.router.door().open(app::windows::HelperCatalog{});
    screen.window = screen.router.window("catalog");
    ASSERT_TRUE(screen.window);
    screen.settle();
    const QQuickItem* summary = screen.find("summary");
    EXPECT_EQ(summary->property("text").toString(), "On for everyone, whatever they pick");
    // Compares vertical centres: beside the chips, the summary sits level with the middle of a
    // chip. In the narrow window below, its top has to lie lower than a chip is high.
    EXPECT_EQ(summary->y() + summary->height() / 2, screen.find("group:everyone")->height() / 2 + 2) << "beside the chips";
    screen.keep("helper-catalogue-" + look());
    screen.window->resize(860, 780);
    screen.settle();
    EXPECT_GT(summary->y(), screen.find("group:everyone")->height()) << "narrow: under the chips";
    screen.keep("helper-catalogue-narrow-" + look());
    // Made wide again, so the clicks that follow meet the usual layout.
    screen.window->resize(1240, 780);
    screen.settle();
    ASSERT_TRUE(click("group:work"));
    EXPECT_NE(screen.find("card:heads"), nullptr);
    ASSERT_TRUE(click("card:heads"));
    // The whole log is compared, so this also shows that picking a group asks for nothing outside
    // the window.
    EXPECT_EQ(w.asked, std::vector<std::string>{"options heads"});
}

TEST(HelperRows, TheStateLineTellsWhatHoldsAHelperBackFirstThingFirst) {
    HelperWorld w;
    // Stays set through the test, so each later state shows which reason comes first: off, then
    // coming soon, then offline, then the missing permission.
    w.missing = {{"weather", "Needs rough location"}};
    const auto state = [&](const char* id) {
        const QVariantMap line = w.model.row(id).value("state").toMap();
        return (line.value("kind").toString() + " " + line.value("text").toString()).trimmed().toStdString();
    };
    EXPECT_EQ(state("weather"), "") << "off: what it needs is not even asked";
    w.model.setHelper("weather", true);
    w.online = false;
    EXPECT_EQ(state("weather"), "offline Waits for Online mode") << "the weather is fetched";
    w.online = true;
    EXPECT_EQ(state("weather"), "need Needs rough location");
    // Granting only passes the request on; the row keeps naming the permission after its
    // description.
    w.model.grantNeed("weather");
    EXPECT_EQ(w.asked, std::vector<std::string>{"grant weather"});
    EXPECT_EQ(w.model.row("weather").value("what").toString(), "Warns about rain, heat or frost. · Rough location");
    EXPECT_TRUE(w.model.row("weather").value("changed").toBool());

    // Set while the helper is on and its permission still missing, and it hides both. The switch's
    // name says so too, for users who hear it instead of seeing it.
    w.helper("weather").comingSoon = true;
    EXPECT_EQ(state("weather"), "soon Coming soon");
    EXPECT_EQ(w.model.row("weather").value("switchName").toString(), "Weather heads-up, coming soon");
}

TEST(HelperSetupCard, TheResetCountsTheChangesAndTheEveryoneGroupHasNoButton) {
    HelperWorld w;
    const auto card = [&] { return w.model.setupCard(); };
    EXPECT_EQ(card().value("resetTitle").toString(), "Using defaults");
    EXPECT_FALSE(names(card().value("groups").toList(), "id").contains("everyone"));
    // One stored choice is one change, worded in the singular.
    w.model.setHelper("batt", false);
    EXPECT_EQ(card().value("resetTitle").toString(), "Reset 1 change");
    // Picked before the reset to show that a group is not a change: the count falls to 0 while the
    // group stays selected.
    w.model.pickGroup("work");
    w.model.resetChanges();
    EXPECT_EQ(card().value("changes").toInt(), 0);
    EXPECT_TRUE(card().value("groups").toList()[0].toMap().value("selected").toBool()) << "the groups stay picked";
}

TEST(HelperDelivery, OneRowIsChosenAndTheQuietHoursShowTheirTimes) {
    HelperWorld w;
    const auto chosen = [&] {
        QStringList out;
        for (const auto& row : w.model.delivery().value("rows").toList())
            if (row.toMap().value("selected").toBool()) out.append(row.toMap().value("id").toString());
        return out;
    };
    EXPECT_EQ(chosen(), QStringList{"mixed"});
    w.model.chooseDelivery("runIn");
    EXPECT_EQ(chosen(), QStringList{"runIn"});
    // Choosing one style also turns mixing off. Choosing "mixed" afterwards only sets that flag,
    // and while it is set it decides which row is selected.
    EXPECT_FALSE(w.prefs.mixedDelivery);
    w.model.chooseDelivery("mixed");
    EXPECT_EQ(w.prefs.delivery, helpers::DeliveryStyle::runIn) << "the one style is kept for later";
    // Set directly, because the screen has no row for this style. No row is marked then, rather
    // than a wrong one.
    w.prefs.mixedDelivery = false;
    w.prefs.delivery = helpers::DeliveryStyle::banner;
    EXPECT_EQ(chosen(), QStringList()) << "a style this screen does not offer";

    // Only the end is unreadable; the start keeps its 22:00, so the line still shows both times.
    w.prefs.quietTo = "no number";
    const QVariantList quiet = w.model.delivery().value("quiet").toList();
    EXPECT_EQ(quiet[3].toMap().value("sub").toString(), "22:00 to 00:00") << "a time without a number is midnight";
    w.model.setQuietTime("from", 7, 5);
    // Hour and minute are padded to two digits: 7 and 5 become "07:05".
    EXPECT_EQ(w.prefs.quietFrom, "07:05");
    w.model.setQuiet("helperTips", false);
    EXPECT_FALSE(w.tips) << "the tips are a setting, not a helper preference";
    w.model.setQuiet("quietMacFocus", true);
    EXPECT_TRUE(w.prefs.quietMacFocus);
}

TEST_P(HelperWindows, TheHubsPiecesAnswerClicks) {
    w.missing = {{"weather", "Needs rough location"}};
    // A helper that is off does not show what it lacks, so the weather is turned on to get its
    // "allow" button.
    w.prefs.update("weather", [](auto& s) { s.on = true; });
    QQuickItem* hub = harness("HubHarness", 520);
    ASSERT_TRUE(hub);
    screen.keep("helper-hub-pieces-" + look());

    // The rows use the same names for their controls, so each click is limited to one row.
    ASSERT_TRUE(screen.click("allow", Qt::LeftButton, screen.find("row:weather")));
    EXPECT_EQ(w.asked, std::vector<std::string>{"grant weather"});
    ASSERT_TRUE(screen.click("rowOptions", Qt::LeftButton, screen.find("row:batt")));
    EXPECT_EQ(w.asked.back(), "options batt");
    ASSERT_TRUE(screen.click("rowSwitch", Qt::LeftButton, screen.find("row:batt")));
    // The battery helper starts on without an entry, so one click stores false, and the dot marks
    // the row as changed.
    EXPECT_EQ(w.prefs.setting("batt").on, false);
    screen.settle();
    EXPECT_NE(screen.find("changedDot", screen.find("row:batt")), nullptr);

    ASSERT_TRUE(screen.click("setupGroup:work"));
    EXPECT_EQ(hub->property("outcome").toMap().value("title").toString(), "Set up for work");
    ASSERT_TRUE(screen.click("delivery:call"));
    EXPECT_EQ(w.prefs.delivery, helpers::DeliveryStyle::call);
    // The quiet hours start switched on, so this click turns them off.
    ASSERT_TRUE(screen.click("quiet:quietHours"));
    screen.settle();
    EXPECT_EQ(screen.find("quietTimes"), nullptr) << "off: the times hide and stay stored";
    EXPECT_EQ(w.prefs.quietFrom, "22:00");
}

TEST_P(HelperWindows, EmbeddedInAnAppThePageIsSmallerAndResetsAtItsEnd) {
    ASSERT_TRUE(harness("InAppHarness", 440));
    EXPECT_EQ(screen.find("avatar")->width(), 44);
    EXPECT_EQ(screen.find("name")->property("font").value<QFont>().pixelSize(), 17);
    QQuickItem* reset = screen.find("resetInApp");
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(reset->isEnabled());
    // Storing a sound choice enables the reset, whatever the value: a change is the presence of an
    // entry, not a difference from the default.
    w.model.setSound("batt", true);
    screen.settle();
    EXPECT_TRUE(reset->isEnabled());
    ASSERT_TRUE(screen.click("resetInApp"));
    EXPECT_TRUE(w.prefs.setting("batt").isEmpty());
    screen.keep("helper-options-in-app-" + look());
}

// Runs each window test once per appearance. The generated names use the same two words as look(),
// and GoogleTest requires them to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Looks, HelperWindows,
                         ::testing::Values(render::AppearanceChoice::light, render::AppearanceChoice::dark),
                         [](const auto& info) { return info.param == render::AppearanceChoice::dark ? "dark" : "light"; });

} // namespace kobble::ui::KOBBLE_TEST_UNIT
